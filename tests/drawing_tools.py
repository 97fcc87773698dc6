"""The drawings as real tools read them.

usage: drawing_tools.py QUORVEL

Each scenario writes a design's table, SVG and DXF with the program and holds
them to what a user relies on: positions exact to 6 decimals (each rounded
once from its exact value, never a sum of rounded steps), the same in every
file, the SVG well formed and drawn at its true size by a real renderer, the
DXF clean to ezdxf's audit, the PDF clean to qpdf and measured on poppler's
pixels at 0.1 mm each.
"""
import csv
import math
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from decimal import Decimal
from fractions import Fraction

import ezdxf
from ezdxf import recover

from checks import expect, failures, rounded6
from pixels import band, dark_columns, png_rows

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dxf_grammar  # noqa: E402 (beside this script)

SVG = "{http://www.w3.org/2000/svg}"
# The laser's colours: cut red, engrave black, leave the notes (blue) alone.
LAYERS = {"CUT": 1, "MAIN": 7, "VERNIER": 7, "NOTES": 5}
COLOURS = {"cut": "#FF0000", "main": "#000000", "vernier": "#000000", "main-numbers": "#000000",
           "vernier-numbers": "#000000", "title": "#0000FF", "calibration-bar": "#0000FF",
           "calibration-words": "#0000FF"}
PROGRAM = sys.argv[1]


def draw(folder, name, answers, options=()):
    paths = {k: os.path.join(folder, name + "." + k) for k in ("csv", "svg", "dxf")}
    run = subprocess.run([PROGRAM, *options, "--table", paths["csv"], "--svg", paths["svg"],
                          "--dxf", paths["dxf"], "--", *answers], capture_output=True, text=True,
                         stdin=subprocess.DEVNULL)
    expect(run.returncode == 0, f"{name}: status {run.returncode}: {run.stderr}")
    if run.returncode == 0:
        for fault in dxf_grammar.faults(paths["dxf"]):
            expect(False, f"{name}: DXF grammar: {fault}")
    return paths


def svg_lines(path, group):
    root = ET.parse(path).getroot()
    g = root.find(f".//{SVG}g[@id='{group}']")
    return [(Decimal(l.get("x1")), Decimal(l.get("y1")), Decimal(l.get("x2")), Decimal(l.get("y2")))
            for l in g.iter(SVG + "line")]


def svg_texts(path, group):
    g = ET.parse(path).getroot().find(f".//{SVG}g[@id='{group}']")
    return [t.text for t in g.iter(SVG + "text")]


def table(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    return rows


def check_positions(name, paths, span, n):
    """Vernier line i at i * span / n, to 6 decimals, in all three files."""
    vernier = svg_lines(paths["svg"], "vernier")
    expect(len(vernier) == n + 1, f"{name}: {len(vernier)} vernier lines, not {n + 1}")
    x0 = vernier[0][0]
    for i, line in enumerate(vernier):
        want = rounded6(Fraction(i) * span / n)
        expect(line[0] - x0 == want, f"{name}: x({i}) - x(0) = {line[0] - x0}, not {want}")
        expect(line[0] == line[2], f"{name}: vernier line {i} is upright")
    rows = [r for r in table(paths["csv"]) if r["scale"] == "vernier"]
    expect([int(r["index"]) for r in rows] == list(range(n + 1)), f"{name}: table indices")
    for i, r in enumerate(rows):
        exact = Fraction(r["exact"])
        expect(exact == Fraction(i) * span / n, f"{name}: table exact {r['exact']} at {i}")
        expect(Decimal(r["position"]) == rounded6(exact), f"{name}: table position at {i}")
        expect(Decimal(r["position"]) == vernier[i][0] - x0, f"{name}: table and SVG at {i}")
    doc, auditor = recover.readfile(paths["dxf"])
    expect(not auditor.has_errors, f"{name}: ezdxf audit: {[str(e) for e in auditor.errors]}")
    expect(doc.header.get("$INSUNITS") == 4, f"{name}: $INSUNITS {doc.header.get('$INSUNITS')}")
    xs = [e.dxf.start.x for e in doc.modelspace().query('LINE[layer=="VERNIER"]')]
    expect(len(xs) == n + 1, f"{name}: {len(xs)} DXF vernier lines")
    expect(all(abs(Decimal(repr(x)) - v[0]) < Decimal("1e-9") for x, v in zip(xs, vernier)),
           f"{name}: DXF and SVG x")
    return vernier


def column_of(svg, folder, left_mm, height_mm):
    """One column of pixels at 100 per mm, left_mm from the sheet's left."""
    png = os.path.join(folder, "column.png")
    subprocess.run(["rsvg-convert", "-d", "2540", "-p", "2540", "-b", "white",
                    f"--left=-{left_mm}mm", f"--page-height={height_mm}mm", "--page-width=0.1mm",
                    "-o", png, svg], check=True)
    _, _, rows = png_rows(png)
    return [r[len(r) // 2] for r in rows]


def caliper(folder):
    name = "caliper 10 / 10 / 0.02"
    paths = draw(folder, "caliper", ["10", "10", "0.02"])
    vernier = check_positions(name, paths, Fraction(49), 50)
    expect(vernier[50][0] - vernier[0][0] == Decimal("49.000000"), f"{name}: x(50) - x(0)")
    main = svg_lines(paths["svg"], "main")
    expect(len(main) == 71, f"{name}: {len(main)} main lines, not -10..60")
    expect(main[10 + 49][0] == vernier[50][0], f"{name}: main line 49 at vernier line 50")
    labels = svg_texts(paths["svg"], "labels")
    expect(labels == ["0", "10", "20", "30", "40", "50", "60", "0", "0.1", "0.2", "0.3", "0.4",
                      "0.5", "0.6", "0.7", "0.8", "0.9", "1"], f"{name}: labels {labels}")
    run = subprocess.run(["xmllint", "--noout", paths["svg"]], capture_output=True, text=True)
    expect(run.returncode == 0, f"{name}: xmllint: {run.stderr}")
    root = ET.parse(paths["svg"]).getroot()
    width_mm = Decimal(root.get("width").removesuffix("mm"))
    height_mm = Decimal(root.get("height").removesuffix("mm"))
    # The whole sheet at 100 pixels per mm, and as PDF at its size in points.
    png = os.path.join(folder, "caliper.png")
    subprocess.run(["rsvg-convert", "-d", "2540", "-p", "2540", "-o", png, paths["svg"]], check=True)
    head = open(png, "rb").read(24)
    size = (int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big"))
    expect(size == (int(width_mm * 100), int(height_mm * 100)), f"{name}: PNG size {size}")
    # The calibration L: 100 mm across (its upright leg and the end tick, a
    # little above the bar), 50 mm down (the top tick and the bar, a little
    # right of the upright leg).
    bar = svg_lines(paths["svg"], "calibration-bar")
    across = next(l for l in bar if l[1] == l[3] and l[2] - l[0] == 100)
    down = next(l for l in bar if l[0] == l[2] and l[1] - l[3] == 50)
    ticks = dark_columns(band(paths["svg"], folder, "bar", across[1] - Decimal("0.5"), width_mm))
    expect(len(ticks) == 2 and abs(ticks[1] - ticks[0] - 10000) <= 2,
           f"{name}: calibration ticks across at {ticks}")
    column = column_of(paths["svg"], folder, down[0] + Decimal("0.5"), height_mm)
    rows = [r for r in dark_columns(column) if down[3] * 100 - 100 <= r <= down[1] * 100 + 100]
    expect(len(rows) == 2 and abs(rows[1] - rows[0] - 5000) <= 2,
           f"{name}: calibration ticks down at {rows}")
    # Vernier line 50 in the column of main line 49: rows just above and
    # below the shared edge (the L's upright leg, left of the scales, aside).
    edge = main[0][3]
    leg = float(down[0] * 100)
    above = [c for c in dark_columns(band(paths["svg"], folder, "main", edge - Decimal("0.5"),
                                          width_mm)) if abs(c - leg) > 50]
    below = [c for c in dark_columns(band(paths["svg"], folder, "vernier", edge + Decimal("0.5"),
                                          width_mm)) if abs(c - leg) > 50]
    expect(len(above) == 71 and len(below) == 51, f"{name}: {len(above)} and {len(below)} columns")
    if len(above) == 71 and len(below) == 51:
        expect(above[59] == below[50], f"{name}: main 49 at {above[59]}, vernier 50 at {below[50]}")
        expect(abs(below[50] - below[0] - 4900) <= 1, f"{name}: vernier 50 px from 0")
    pdf = os.path.join(folder, "caliper.pdf")
    subprocess.run(["rsvg-convert", "-f", "pdf", "-o", pdf, paths["svg"]], check=True)
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    page = next(l for l in info.splitlines() if l.startswith("Page size:")).split()
    points = (Decimal(page[2]), Decimal(page[4]))
    want = (width_mm * 72 / Decimal("25.4"), height_mm * 72 / Decimal("25.4"))
    expect(all(abs(p - w) < Decimal("0.01") for p, w in zip(points, want)),
           f"{name}: PDF page {points} points, not {want}")


def degrees(folder):
    name = "degree vernier 1 / 3 / 1/180, span 19.666666667"
    paths = draw(folder, "degrees", ["1", "3", "1/180", "19.666666667"])
    vernier = check_positions(name, paths, Fraction("19.666666667"), 60)
    expect(vernier[60][0] - vernier[0][0] == Decimal("19.666667"), f"{name}: x(60) - x(0)")
    title = ET.parse(paths["svg"]).getroot().find(SVG + "title").text
    expect("does not measure" not in title, f"{name}: a span right to its places: {title}")
    # A span that makes no working vernier is drawn as typed, warned about.
    name = "degree vernier 1 / 3 / 1/180, span 19.67"
    paths = draw(folder, "degrees-warned", ["1", "3", "1/180", "19.67"])
    check_positions(name, paths, Fraction("19.67"), 60)
    title = ET.parse(paths["svg"]).getroot().find(SVG + "title").text
    expect("does not measure 0.005555556" in title, f"{name}: the warning in the title: {title}")


def units(folder):
    """The sheet's unit: its physical size, its words and $INSUNITS."""
    for unit, insunits, words in (("cm", 5, "must measure 10 cm across and 5 cm down"),
                                  ("in", 1, "must measure 4 in across and 2 in down")):
        name = f"1 / 10 / 0.02 in {unit}"
        paths = draw(folder, "unit-" + unit, ["1", "10", "0.02"], ["--unit", unit])
        root = ET.parse(paths["svg"]).getroot()
        expect(root.get("width").endswith(unit), f"{name}: width {root.get('width')}")
        texts = [t.text for t in root.iter(SVG + "text")]
        expect(words in texts and "print at 100% / actual size, not fit to page" in texts,
               f"{name}: the calibration words")
        doc, auditor = recover.readfile(paths["dxf"])
        expect(not auditor.has_errors, f"{name}: ezdxf audit")
        expect(doc.header.get("$INSUNITS") == insunits, f"{name}: $INSUNITS")
        expect(doc.header.get("$MEASUREMENT") == (0 if unit == "in" else 1), f"{name}: $MEASUREMENT")
        layers = {l.dxf.name: l.dxf.color for l in doc.layers}
        expect(all(layers.get(k) == v for k, v in LAYERS.items())
               and not {"LABELS", "CALIBRATION"} & set(layers), f"{name}: layers {layers}")
        notes = [e.dxf.text for e in doc.modelspace().query('TEXT[layer=="NOTES"]')]
        expect(words in notes and not any("%" in t for t in notes), f"{name}: DXF notes {notes}")
        # The same text on paper in both files: DXF heights are cap heights,
        # SVG sizes are ems of 10/7 of them.
        heights = {round(e.dxf.height, 6) for e in doc.modelspace().query('TEXT[layer=="MAIN"]')}
        size = Decimal(root.find(f".//{SVG}g[@id='main-numbers']").get("font-size"))
        scale = {"cm": Decimal("0.1"), "in": Decimal("0.04")}[unit]
        expect(heights == {float(size * scale * 7 / 10)}, f"{name}: text {heights} and {size}")
        # Text in inches or centimetres renders at any resolution.
        for dpi in ("300", "900"):
            png = os.path.join(folder, f"unit-{unit}-{dpi}.png")
            run = subprocess.run(["rsvg-convert", "-d", dpi, "-p", dpi, "-o", png, paths["svg"]],
                                 capture_output=True, text=True)
            expect(run.returncode == 0 and run.stderr == "", f"{name}: rsvg at {dpi}: {run.stderr}")


def refused(folder):
    """A design that cannot be drawn writes nothing, status 1."""
    for answers, options in ((["10", "10", "0.02", "0"], []),
                             (["1", "8", "0.03"], []),
                             (["10", "10", "0.02"], ["--line-width", "20"]),
                             (["1", "1", "1/12", "360"], ["--unit", "deg", "--radius", "40"]),
                             (["1", "1", "1/12", "23"], ["--unit", "deg", "--radius", "1cm"])):
        paths = {k: os.path.join(folder, "refused." + k) for k in ("csv", "svg", "dxf")}
        run = subprocess.run([PROGRAM, *options, "--table", paths["csv"], "--svg", paths["svg"],
                              "--dxf", paths["dxf"], "--", *answers], capture_output=True,
                             text=True, stdin=subprocess.DEVNULL)
        expect(run.returncode == 1 and run.stderr.strip() != "", f"refused {answers}: {run}")
        expect(not any(os.path.exists(p) for p in paths.values()), f"refused {answers}: no files")


def svg_angles(lines, cx, cy):
    """Each line's angle at its outer or inner end, counter-clockwise in
    degrees, from the SVG's centre (y runs down there)."""
    return [math.degrees(math.atan2(-(float(l[3]) - cy), float(l[2]) - cx)) for l in lines]


def svg_centre(lines, radius):
    """The centre, from two lines' ends on the shared circle: the zero's end
    lies radius to the right of it."""
    return float(lines[0][2]) - radius, float(lines[0][3])


def protractor(folder):
    """The bevel protractor 1 / 1 / 1/12 (1 degree, 5 minutes) over 23
    degrees at a radius of 30 mm: 13 vernier lines at multiples of 1 deg 55'."""
    name = "protractor 1 / 1 / 1/12 over 23 at 30 mm"
    radius = 30.0
    paths = draw(folder, "protractor", ["1", "1", "1/12", "23"],
                 ["--unit", "deg", "--radius", "30"])
    vernier = svg_lines(paths["svg"], "vernier")
    main = svg_lines(paths["svg"], "main")
    expect(len(vernier) == 13, f"{name}: {len(vernier)} vernier lines")
    expect(len(main) == 26, f"{name}: {len(main)} main lines, not -1..24")
    cx, cy = svg_centre(vernier, radius)
    rows = table(paths["csv"])
    numbered = {int(r["index"]) for r in rows if r["scale"] == "vernier" and r["label"]}
    # Coordinates to 6 decimals: an end is within half a millionth each way,
    # so an angle at 24 mm or more within that over the radius.
    tolerance = math.degrees(0.5e-6 * math.sqrt(2) / 24) + 1e-12
    for i, a in enumerate(svg_angles(vernier, cx, cy)):
        want = float(Fraction(23, 12) * i)
        expect(abs(a - want) <= tolerance, f"{name}: vernier line {i} at {a} degrees, not {want}")
    inner = [math.degrees(math.atan2(-(float(l[1]) - cy), float(l[0]) - cx)) for l in vernier]
    expect(all(abs(a - float(Fraction(23, 12) * i)) <= tolerance for i, a in enumerate(inner)),
           f"{name}: the vernier lines' inner ends at the same angles")
    for i, l in enumerate(vernier):  # pointing out to the circle, 6 or 4 mm long
        r1 = math.hypot(float(l[0]) - cx, float(l[1]) - cy)
        r2 = math.hypot(float(l[2]) - cx, float(l[3]) - cy)
        long = i in (0, 12) or i in numbered
        expect(abs(r2 - radius) < 7.1e-7 and abs(r2 - r1 - (6 if long else 4)) < 1.5e-6,
               f"{name}: vernier line {i} from {r1} to {r2}")
    expect(main[1 + 23][2:] == vernier[12][2:], f"{name}: main line 23 meets vernier line 12")
    rows = table(paths["csv"])
    expect([r["position"] for r in rows if r["scale"] == "vernier"][1] == "1.916667",
           f"{name}: the table in degrees")
    run = subprocess.run(["xmllint", "--noout", paths["svg"]], capture_output=True, text=True)
    expect(run.returncode == 0, f"{name}: xmllint: {run.stderr}")
    png = os.path.join(folder, "protractor.png")
    run = subprocess.run(["rsvg-convert", "-d", "254", "-p", "254", "-o", png, paths["svg"]],
                         capture_output=True)
    expect(run.returncode == 0 and os.path.getsize(png) > 0, f"{name}: rsvg-convert")
    doc, auditor = recover.readfile(paths["dxf"])
    expect(not auditor.has_errors, f"{name}: ezdxf audit: {[str(e) for e in auditor.errors]}")
    expect(doc.header.get("$INSUNITS") == 4, f"{name}: $INSUNITS")
    lines = list(doc.modelspace().query('LINE[layer=="VERNIER"]'))
    expect(len(lines) == 13, f"{name}: {len(lines)} DXF vernier lines")
    # DXF's y runs up: the angles read straight.
    dcx, dcy = lines[0].dxf.end.x - radius, lines[0].dxf.end.y
    for i, e in enumerate(lines):
        a = math.degrees(math.atan2(e.dxf.end.y - dcy, e.dxf.end.x - dcx))
        want = float(Fraction(23, 12) * i)
        expect(abs(a - want) <= tolerance, f"{name}: DXF vernier line {i} at {a} degrees")
        expect(abs(Decimal(repr(e.dxf.end.x)) - vernier[i][2]) < Decimal("1e-9"),
               f"{name}: DXF and SVG x of vernier line {i}")


def turned_circles(folder):
    """--zero and --clockwise: every line of the protractor at its exact
    angle turned so, in SVG and DXF alike, about the centre the cross marks,
    which lies on the sheet; a sector's ring still holds its lines."""
    radius = 30.0
    tolerance = math.degrees(0.5e-6 * math.sqrt(2) / 24) + 1e-9
    for zero, quarter in (("right", 0), ("top", 1), ("left", 2), ("bottom", 3)):
        for clockwise in (False, True):
            turn = ["--zero", zero] + (["--clockwise"] if clockwise else [])
            name = f"protractor 1 / 1 / 1/12 over 23 {' '.join(turn)}"
            sign = -1 if clockwise else 1
            paths = draw(folder, f"turned-{zero}-{clockwise}", ["1", "1", "1/12", "23"],
                         ["--unit", "deg", "--radius", "30", *turn])
            cross = svg_lines(paths["svg"], "centre")
            expect(len(cross) == 2, f"{name}: {len(cross)} lines of the centre cross")
            if len(cross) != 2:
                continue
            cx = float(cross[0][0] + cross[0][2]) / 2
            cy = float(cross[0][1])
            root = ET.parse(paths["svg"]).getroot()
            width = float(root.get("width").removesuffix("mm"))
            height = float(root.get("height").removesuffix("mm"))
            expect(0 < cx - 1 and cx + 1 < width and 0 < cy - 1 and cy + 1 < height,
                   f"{name}: the centre ({cx}, {cy}) on the sheet {width} x {height}")
            wants = {"main": [j for j in range(-1, 25)],
                     "vernier": [Fraction(23, 12) * i for i in range(13)]}
            for group, angles in wants.items():
                lines = svg_lines(paths["svg"], group)
                got = svg_angles(lines, cx, cy)
                expect(len(got) == len(angles), f"{name}: {len(got)} {group} lines")
                for k, (a, want) in enumerate(zip(got, angles)):
                    w = 90 * quarter + sign * float(want)
                    expect(abs((a - w + 180) % 360 - 180) <= tolerance,
                           f"{name}: {group} line {k} at {a}, not {w}")
                    expect(abs(math.hypot(float(lines[k][2]) - cx, float(lines[k][3]) - cy)
                               - radius) < 1e-6, f"{name}: {group} line {k} off the circle")
            doc, auditor = recover.readfile(paths["dxf"])
            expect(not auditor.has_errors, f"{name}: ezdxf audit")
            dcy = float(root.get("viewBox").split()[3]) - cy
            main = [e for e in doc.modelspace().query('LINE[layer=="MAIN"]')
                    if math.hypot(e.dxf.end.x - cx, e.dxf.end.y - dcy) > 2]
            got = [math.degrees(math.atan2(e.dxf.end.y - dcy, e.dxf.end.x - cx)) for e in main]
            expect(len(got) == 26 and all(
                abs((a - 90 * quarter - sign * j + 180) % 360 - 180) <= tolerance
                for a, j in zip(got, range(-1, 25))), f"{name}: DXF main lines {got[:3]}")
    name = "a sector's ring at --zero top --clockwise"
    paths = draw(folder, "turned-sector", ["1", "1", "1/12", "23"],
                 ["--unit", "deg", "--radius", "30", "--parts", "--zero", "top", "--clockwise"])
    doc, auditor = recover.readfile(paths["dxf"])
    outlines = [e for e in doc.modelspace().query('POLYLINE[layer=="CUT"]') if e.is_closed]
    expect(not auditor.has_errors and len(outlines) == 1, f"{name}: one outline")
    if outlines:
        # Read as ezdxf's own arcs, the outline's path holds every main line.
        from ezdxf import path as dxfpath
        outline = dxfpath.make_path(outlines[0])
        polygon = [(v.x, v.y) for v in outline.flattening(0.001)]

        def within(x, y):
            hits = 0
            for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
                if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                    hits += 1
            return hits % 2 == 1

        mid = [((e.dxf.start.x + e.dxf.end.x) / 2, (e.dxf.start.y + e.dxf.end.y) / 2)
               for e in doc.modelspace().query('LINE[layer=="MAIN"]')]
        expect(mid and all(within(x, y) for x, y in mid), f"{name}: main lines inside the ring")


def retrograde(folder):
    """A retrograde vernier reaching back from its index: line i exactly i
    divisions left of the main zero (or i divisions clockwise of it on a
    circle), the index numbered 0, the readings outward, "retrograde" in the
    title."""
    name = "retrograde 10 / 10 / 0.1 over 11"
    paths = draw(folder, "retro", ["10", "10", "0.1"], ["--retrograde"])
    main = svg_lines(paths["svg"], "main")
    vernier = svg_lines(paths["svg"], "vernier")
    rows = [r for r in table(paths["csv"]) if r["scale"] == "main"]
    zero = main[[int(r["index"]) for r in rows].index(0)][0]
    expect(len(vernier) == 11 and all(zero - l[0] == Decimal("1.1") * i
                                      for i, l in enumerate(vernier)),
           f"{name}: vernier lines back from the zero {[l[0] for l in vernier]}")
    expect(all(any(m[0] == l[0] for m in main) for l in (vernier[0], vernier[10])),
           f"{name}: the index and the last line on main lines")
    expect(svg_texts(paths["svg"], "vernier-numbers") == ["0", "0.5", "1"],
           f"{name}: numbers {svg_texts(paths['svg'], 'vernier-numbers')}")
    expect(any("retrograde" in t for t in svg_texts(paths["svg"], "title")), f"{name}: title")
    name = "retrograde 1 / 1 / 1/12 over 25 at 30 mm"
    paths = draw(folder, "retro-circle", ["1", "1", "1/12", "25"],
                 ["--unit", "deg", "--radius", "30"])
    vernier = svg_lines(paths["svg"], "vernier")
    cx, cy = svg_centre(vernier, 30.0)
    tolerance = math.degrees(0.5e-6 * math.sqrt(2) / 24) + 1e-9
    got = svg_angles(vernier, cx, cy)
    expect(len(got) == 13 and all(abs(a + float(Fraction(25, 12) * i)) <= tolerance
                                  for i, a in enumerate(got)), f"{name}: vernier angles {got}")
    labels = svg_texts(paths["svg"], "vernier-numbers")
    expect(labels and labels[0] == "0°", f"{name}: the index numbered {labels}")


def numbering(folder):
    """--numbering down and quadrants: each numbered main line's number is
    its count the other way, or its angle folded to 0..90 in each half turn;
    the step a round one, every line of it numbered, the longest tier there."""
    cases = (
        ("down", ["10", "10", "0.02"], ["--length", "150"], lambda j: 150 - j, "", 151),
        ("down", ["1d", "1", "5m"], ["--unit", "deg", "--radius", "40", "--length", "360"],
         lambda j: (360 - j) % 360, "°", 360),
        ("quadrants", ["1d", "1", "5m"], ["--unit", "deg", "--radius", "40", "--length", "360"],
         lambda j: min(j % 180, 180 - j % 180), "°", 360),
    )
    for way, answers, options, count, mark, lines in cases:
        name = f"--numbering {way} {' '.join(answers)} {' '.join(options)}"
        paths = draw(folder, f"numbering-{way}-{lines}", answers, ["--numbering", way, *options])
        rows = [r for r in table(paths["csv"]) if r["scale"] == "main"]
        expect(len(rows) == lines, f"{name}: {len(rows)} main lines")
        numbered = [(int(r["index"]), r["label"]) for r in rows if r["label"]]
        expect(all(label == f"{count(j)}{mark}" for j, label in numbered),
               f"{name}: numbers {numbered[:6]}")
        values = sorted({count(j) for j, _ in numbered})
        step = values[1] - values[0] if len(values) > 1 else 0
        expect(step in (1, 2, 5, 10, 20, 30, 50) and all(v % step == 0 for v in values),
               f"{name}: the step {step} of {values}")
        expect({j for j, _ in numbered} == {int(r["index"]) for r in rows
                                            if count(int(r["index"])) % step == 0},
               f"{name}: every line of the step numbered")
        main = svg_lines(paths["svg"], "main")
        longest = max(math.hypot(l[2] - l[0], l[3] - l[1]) for l in main)
        expect(all(abs(math.hypot(main[j][2] - main[j][0], main[j][3] - main[j][1]) - longest)
                   < 1e-5 for j, _ in numbered), f"{name}: the numbered lines the longest")
    for answers, options, turn, mark in ((["1d", "1", "5m"], ["--unit", "deg", "--radius", "40"],
                                          360, "°"), (["10", "10", "0.02"], [], 150, "")):
        name = f"--numbering both {' '.join(answers)} {' '.join(options)}"
        paths = draw(folder, f"numbering-both-{turn}", answers,
                     ["--numbering", "both", "--length", str(turn), *options])
        g = ET.parse(paths["svg"]).getroot().find(f".//{SVG}g[@id='main-numbers']")
        texts = [(t.text, t.get("font-size")) for t in g.iter(f"{SVG}text")]
        pairs = [(texts[k][0], texts[k + 1][0]) for k in range(len(texts) - 1)
                 if texts[k][1] is None and texts[k + 1][1] is not None]
        whole = (lambda t: int(t.removesuffix(mark)))
        other = (lambda v: (turn - v) % (turn if mark else turn + 1))
        mains = [whole(t) for t, size in texts if size is None]
        expect(len(pairs) == sum(1 for v in mains if other(v) != v) and all(
            whole(b) == other(whole(a)) for a, b in pairs),
            f"{name}: the counts the other way {pairs[:4]}")
    run = subprocess.run([PROGRAM, "--unit", "deg", "--radius", "40", "--numbering", "quadrants",
                          "--svg", os.path.join(folder, "q.svg"), "7d", "1", "1d"],
                         capture_output=True, text=True, stdin=subprocess.DEVNULL)
    expect(run.returncode == 1 and "90 degrees" in run.stderr,
           f"quadrants of 7 degree divisions: {run.returncode} {run.stderr}")


def radial_labels(folder):
    """--labels radial: each number turned so that its top points out along
    the radius through it (SVG's rotate and DXF's rotation alike), its
    baseline's middle on that radius; upright ones are not turned."""
    name = "--labels radial 1d 1 5m at 40 mm, zero at the top"
    paths = draw(folder, "radial", ["1d", "1", "5m"],
                 ["--unit", "deg", "--radius", "40", "--labels", "radial", "--zero", "top",
                  "--length", "360"])
    cross = svg_lines(paths["svg"], "centre")
    cx, cy = float(cross[0][0] + cross[0][2]) / 2, float(cross[0][1])
    root = ET.parse(paths["svg"]).getroot()
    texts = [t for g in ("main-numbers", "vernier-numbers")
             for t in root.find(f".//{SVG}g[@id='{g}']").iter(f"{SVG}text")]
    expect(len(texts) > 4, f"{name}: {len(texts)} numbers")
    for t in texts:
        x, y = float(t.get("x")), float(t.get("y"))  # sheet mm: the unit here
        turn = t.get("transform", f"rotate(0 {t.get('x')} {t.get('y')})")  # level: none
        a, rx, ry = (float(v) for v in turn[len("rotate("):-1].split())
        along = math.degrees(math.atan2(-(y - cy), x - cx))  # the radius through it
        expect((rx, ry) == (x, y) and abs((-a - (along - 90) + 180) % 360 - 180) < 1e-3,
               f"{name}: {t.text} turned {a} at {along}")
    doc, auditor = recover.readfile(paths["dxf"])
    dxf = [e for e in doc.modelspace().query("TEXT") if e.dxf.layer in ("MAIN", "VERNIER")]
    expect(not auditor.has_errors and len(dxf) == len(texts) and all(
        abs(((e.dxf.rotation + float(t.get("transform", "rotate(0")[len("rotate("):].split()[0]))
             + 180) % 360 - 180) < 1e-6 for e, t in zip(dxf, texts)), f"{name}: DXF rotations")
    upright = draw(folder, "upright", ["1d", "1", "5m"], ["--unit", "deg", "--radius", "40"])
    root = ET.parse(upright["svg"]).getroot()
    expect(not any(t.get("transform") for t in root.iter(f"{SVG}text")),
           "upright numbers turned")


def pair(folder):
    """--pair: a transit's B vernier half a turn from A, each of its lines
    the A line's mirror through the centre, both numbered alike, lettered."""
    name = "--pair 30m 1 1m --length 360 at 40 mm"
    paths = draw(folder, "pair", ["30m", "1", "1m"],
                 ["--unit", "deg", "--radius", "40", "--pair", "--length", "360"])
    vernier = svg_lines(paths["svg"], "vernier")
    cross = svg_lines(paths["svg"], "centre")
    cx, cy = (cross[0][0] + cross[0][2]) / 2, cross[0][1]
    half = len(vernier) // 2
    expect(len(vernier) == 2 * 31, f"{name}: {len(vernier)} vernier lines")
    expect(all(abs((a[k] - cx) + (b[k] - cx)) <= Decimal("2e-6") and
               abs((a[k + 1] - cy) + (b[k + 1] - cy)) <= Decimal("2e-6")
               for a, b in zip(vernier[:half], vernier[half:]) for k in (0, 2)),
           f"{name}: B half a turn from A")
    numbers = svg_texts(paths["svg"], "vernier-numbers")
    expect(numbers[-2:] == ["A", "B"] and numbers[:-2:2] == numbers[1:-2:2],
           f"{name}: numbers {numbers}")
    run = subprocess.run([PROGRAM, "--unit", "deg", "--radius", "40", "--pair", "--svg",
                          os.path.join(folder, "p.svg"), "30m", "1", "1m"],
                         capture_output=True, text=True, stdin=subprocess.DEVNULL)
    expect(run.returncode == 1 and "--length 360" in run.stderr,
           f"a pair on a sector: {run.returncode} {run.stderr}")


def twofold(folder):
    """--double: the bevel protractor's vernier, 12 divisions each way from
    its index over 23 degrees, each line at its exact multiple either way,
    both sides numbered alike outward from the index; straight too."""
    name = "--double --modulus 2 1d 1 5m at 40 mm"
    paths = draw(folder, "double", ["1d", "1", "5m"],
                 ["--unit", "deg", "--modulus", "2", "--double", "--radius", "40"])
    vernier = svg_lines(paths["svg"], "vernier")
    cx, cy = svg_centre(vernier, 40.0)
    want = [Fraction(23, 12) * i for i in range(13)] + [-Fraction(23, 12) * i for i in range(1, 13)]
    got = svg_angles(vernier, cx, cy)
    tolerance = math.degrees(0.5e-6 * math.sqrt(2) / 24) + 1e-9
    expect(len(got) == 25 and all(abs(a - float(w)) <= tolerance for a, w in zip(got, want)),
           f"{name}: vernier angles {got[:3]} {got[13:15]}")
    rows = [r for r in table(paths["csv"]) if r["scale"] == "vernier"]
    labels = {int(r["index"]): r["label"] for r in rows}
    expect(sorted(labels) == list(range(-12, 13)) and all(
        labels[i] == labels[-i] for i in range(1, 13)) and labels[12] == "1°",
        f"{name}: numbers {labels}")
    expect(any("double" in t for t in svg_texts(paths["svg"], "title")), f"{name}: title")
    name = "--double 10 10 0.1"
    paths = draw(folder, "double-straight", ["10", "10", "0.1"], ["--double"])
    vernier = svg_lines(paths["svg"], "vernier")
    zero = vernier[0][0]
    expect(len(vernier) == 21 and all(vernier[i][0] - zero == Decimal("0.9") * i and
                                      zero - vernier[10 + i][0] == Decimal("0.9") * i
                                      for i in range(1, 11)), f"{name}: both ways")


def full_circle(folder):
    """1 degree divisions all round, drawn at 3 cm: 360 distinct lines, no
    doubled 0/360, each at its whole degree."""
    name = "a whole circle 360 / 360 / 1/12 at 3cm"
    paths = draw(folder, "circle", ["360", "360", "1/12"], ["--unit", "deg", "--radius", "3cm"])
    main = svg_lines(paths["svg"], "main")
    expect(len(main) == 360, f"{name}: {len(main)} main lines")
    expect(len({(l[0], l[1]) for l in main}) == 360, f"{name}: lines that coincide")
    root = ET.parse(paths["svg"]).getroot()
    expect(root.get("width").endswith("cm"), f"{name}: width {root.get('width')}")
    cx, cy = svg_centre(main, 3.0)
    tolerance = math.degrees(0.5e-6 * math.sqrt(2) / 3) + 1e-12
    for j, a in enumerate(svg_angles(main, cx, cy)):
        expect(abs((a - j + 180) % 360 - 180) <= tolerance, f"{name}: main line {j} at {a}")
    labels = svg_texts(paths["svg"], "labels")
    expect(labels.count("0°") == 2 and "360°" not in labels, f"{name}: labels {labels}")
    rows = [r for r in table(paths["csv"]) if r["scale"] == "main"]
    expect([int(r["index"]) for r in rows] == list(range(360)), f"{name}: table rows")
    doc, auditor = recover.readfile(paths["dxf"])
    expect(not auditor.has_errors and doc.header.get("$INSUNITS") == 5, f"{name}: ezdxf")
    # and the centre's cross
    expect(len(doc.modelspace().query('LINE[layer=="MAIN"]')) == 360 + 2, f"{name}: DXF lines")


def pi_decimal(digits=40):
    """pi to digits, by Machin's formula in Decimal arithmetic."""
    from decimal import localcontext
    with localcontext() as ctx:
        ctx.prec = digits + 10

        def arctan_inverse(n):
            x, total, k, sign = Decimal(1) / n, Decimal(0), 1, 1
            power = x
            while power > Decimal(10) ** -(digits + 8):
                total += sign * power / k
                power *= x * x
                k += 2
                sign = -sign
            return total
        return 4 * (4 * arctan_inverse(5) - arctan_inverse(239))


def unrolled(folder):
    """--unroll: the 1 degree azimuth circle read to 5' drawn straight as
    its band at 30 mm, one turn long: line j at j/360 of 2 pi 30 mm from the
    zero, rounded once, in the table, SVG and DXF alike; no line at 360; the
    numbers in degrees; the seam's two cut lines one turn apart; and a band
    longer than A4 tiled on its sheets, each clean to qpdf."""
    name = "--unroll 1d 1 5m --length 360 at 30 mm"
    options = ["--unit", "deg", "--radius", "30", "--unroll", "--length", "360"]
    paths = draw(folder, "band", ["1d", "1", "5m"], options)
    pi = pi_decimal()

    def along(degrees):
        exact = Decimal(degrees.numerator) / Decimal(degrees.denominator) / 360 * 2 * pi * 30
        return exact.quantize(Decimal("0.000001"))  # no place lies near a half millionth here

    main = svg_lines(paths["svg"], "main")
    vernier = svg_lines(paths["svg"], "vernier")
    expect(len(main) == 360 and len(vernier) == 13, f"{name}: {len(main)}, {len(vernier)} lines")
    x0 = main[0][0]
    expect(all(l[0] - x0 == along(Fraction(j)) and l[0] == l[2] for j, l in enumerate(main)),
           f"{name}: main lines not at j/360 of the circumference")
    expect(all(l[0] - x0 == along(Fraction(11, 12) * i) for i, l in enumerate(vernier)),
           f"{name}: vernier lines not at 55' steps along the band")
    rows = table(paths["csv"])
    expect([Decimal(r["position"]) for r in rows if r["scale"] == "main"] ==
           [l[0] - x0 for l in main], f"{name}: the table's positions are not the band's")
    labels = svg_texts(paths["svg"], "main-numbers")
    expect(labels == [f"{d}°" for d in range(0, 360, 30)], f"{name}: numbers {labels}")
    expect(svg_texts(paths["svg"], "vernier-numbers") == ["0°", "1°"], f"{name}: vernier numbers")
    seam = svg_lines(paths["svg"], "cut")
    expect(len(seam) == 2 and seam[1][0] - seam[0][0] == along(Fraction(360))
           and seam[0][0] == x0 - along(Fraction(1, 2)), f"{name}: the seam {seam}")
    doc, auditor = recover.readfile(paths["dxf"])
    expect(not auditor.has_errors, f"{name}: ezdxf audit: {[str(e) for e in auditor.errors]}")
    xs = [Decimal(repr(e.dxf.start.x)) for e in doc.modelspace().query('LINE[layer=="MAIN"]')]
    expect(len(xs) == 360 and all(abs(x - l[0]) < Decimal("1e-9") for x, l in zip(xs, main)),
           f"{name}: the DXF's main lines (no centre cross) at the SVG's x")
    texts = [e.dxf.text for e in doc.modelspace().query('TEXT[layer=="MAIN"]')]
    expect(texts == [f"{d}%%d" for d in range(0, 360, 30)], f"{name}: DXF numbers {texts}")
    expect(len(doc.modelspace().query('LINE[layer=="CUT"]')) == 2, f"{name}: DXF seam")
    run = subprocess.run(["xmllint", "--noout", paths["svg"]], capture_output=True, text=True)
    expect(run.returncode == 0, f"{name}: xmllint: {run.stderr}")
    # A band of 314 mm round 50 mm, on A4: as many sheets as the tiling's
    # parts of 190 mm, 10 mm over each other, take either way round.
    name = "--unroll 1d 1 5m --length 360 at 50 mm on A4"
    options = ["--unit", "deg", "--radius", "50", "--unroll", "--length", "360"]
    svg = draw(folder, "band-a4", ["1d", "1", "5m"], options)["svg"]
    root = ET.parse(svg).getroot()
    width = Decimal(root.get("width").removesuffix("mm"))
    height = Decimal(root.get("height").removesuffix("mm"))
    expect(width > 314 and height < 180, f"{name}: {width} x {height} mm")
    portrait = 1 + math.ceil((width - 190) / 180)
    landscape = 1 + math.ceil((width - 277) / 267)
    pdf = pdf_draw(folder, "band-a4", ["1d", "1", "5m"], options + ["--page", "a4"])
    sizes = pdf_pages(name, pdf)
    expect(len(sizes) == min(portrait, landscape) >= 2, f"{name}: {len(sizes)} pages")
    for page in range(1, len(sizes) + 1):
        _, _, rows = render(folder, f"band-a4-{page}", pdf, page)
        expect(sum(v < 128 for r in rows for v in r) > 1000, f"{name}: page {page} is blank")


def beam(folder):
    """A 150 mm caliper beam: main lines 0..150, numbered every 10 mm, or
    0..15 counting centimetres; the same scale typed 1 / 1 draws the same."""
    for numbers, want in (("distance", [str(k) for k in range(0, 151, 10)]),
                          ("count", [str(k) for k in range(16)])):
        name = f"10 / 10 / 0.02 --length 150 --main-numbers {numbers}"
        paths = draw(folder, "beam-" + numbers, ["10", "10", "0.02"],
                     ["--length", "150", "--main-numbers", numbers])
        rows = [r for r in table(paths["csv"]) if r["scale"] == "main"]
        expect([int(r["index"]) for r in rows] == list(range(151)), f"{name}: main lines")
        main = svg_lines(paths["svg"], "main")
        expect(len(main) == 151 and main[150][0] - main[0][0] == 150, f"{name}: 0 to 150 mm")
        labels = svg_texts(paths["svg"], "main-numbers")
        expect(labels == want, f"{name}: numbers {labels}")
        tiers = {main[k][3] - main[k][1] for k in (10, 5, 1)}
        expect(len(tiers) == 3, f"{name}: three tiers of line {tiers}")
    one = draw(folder, "beam-1-1", ["1", "1", "0.02", "49"], ["--length", "150"])
    ten = draw(folder, "beam-10-10", ["10", "10", "0.02", "49"], ["--length", "150"])
    expect(svg_lines(one["svg"], "main") == svg_lines(ten["svg"], "main")
           and svg_texts(one["svg"], "labels") == svg_texts(ten["svg"], "labels"),
           "1 / 1 / 0.02 and 10 / 10 / 0.02 draw the same main scale")
    run = subprocess.run([PROGRAM, "--length", "48", "--svg", os.path.join(folder, "short.svg"),
                          "10", "10", "0.02"], capture_output=True, text=True,
                         stdin=subprocess.DEVNULL)
    expect(run.returncode == 2 and run.stderr.count("\n") == 1
           and not os.path.exists(os.path.join(folder, "short.svg")),
           f"--length short of the span: {run.returncode} {run.stderr}")


def groups_and_colours(name, path, strokes=False):
    """Each group where it belongs, in its colour: texts filled in it, or
    in strokes stroked in it."""
    root = ET.parse(path).getroot()
    for gid, colour in COLOURS.items():
        g = root.find(f".//{SVG}g[@id='{gid}']")
        expect(g is not None, f"{name}: group {gid}")
        if g is None:
            continue
        text = gid.endswith(("numbers", "words")) or gid == "title"
        paint = g.get("fill") if text and not strokes else g.get("stroke")
        expect(paint == colour, f"{name}: {gid} in {paint}")
    for parent, child in (("labels", "main-numbers"), ("labels", "vernier-numbers"),
                          ("calibration", "calibration-bar"), ("calibration", "calibration-words")):
        expect(root.find(f".//{SVG}g[@id='{parent}']/{SVG}g[@id='{child}']") is not None,
               f"{name}: {child} in {parent}")


def inside(box, x, y, eps=1e-9):
    return box[0] - eps <= x <= box[2] + eps and box[1] - eps <= y <= box[3] + eps


def straight_parts(folder):
    """Two closed outlines on CUT, each scale's lines inside its own and
    meeting its graduated edge, 5 mm apart, the notes outside both."""
    name = "10 / 10 / 0.02 --parts --length 150"
    paths = draw(folder, "parts", ["10", "10", "0.02"], ["--parts", "--length", "150"])
    groups_and_colours(name, paths["svg"])
    doc, auditor = recover.readfile(paths["dxf"])
    expect(not auditor.has_errors, f"{name}: ezdxf audit: {[str(e) for e in auditor.errors]}")
    msp = doc.modelspace()
    outlines = [e for e in msp.query('POLYLINE[layer=="CUT"]') if e.is_closed]
    expect(len(outlines) == 2, f"{name}: {len(outlines)} closed outlines")
    if len(outlines) != 2:
        return
    boxes = []
    for o in outlines:
        xs = [v.dxf.location.x for v in o.vertices]
        ys = [v.dxf.location.y for v in o.vertices]
        boxes.append((min(xs), min(ys), max(xs), max(ys)))
    main_box, vernier_box = sorted(boxes, key=lambda b: -b[1])  # the main part above
    expect(main_box[1] - vernier_box[3] >= 5 - 1e-9, f"{name}: parts {boxes} apart")
    for layer, box, edge in (("MAIN", main_box, main_box[1]), ("VERNIER", vernier_box,
                                                                vernier_box[3])):
        lines = list(msp.query(f'LINE[layer=="{layer}"]'))
        expect(lines and all(inside(box, e.dxf.start.x, e.dxf.start.y)
                             and inside(box, e.dxf.end.x, e.dxf.end.y) for e in lines),
               f"{name}: {layer} lines inside {box}")
        expect(all(abs(edge - e.dxf.start.y) < 1e-9 or abs(edge - e.dxf.end.y) < 1e-9
                   for e in lines), f"{name}: every {layer} line meets its edge at {edge}")
        texts = list(msp.query(f'TEXT[layer=="{layer}"]'))
        expect(texts and all(inside(box, e.dxf.insert.x, e.dxf.insert.y) for e in texts),
               f"{name}: {layer} numbers inside")
        margin = min(e.dxf.start.x for e in lines) - box[0]
        expect(margin >= 3 - 1e-9, f"{name}: {layer} margin {margin}")
    for e in msp.query('*[layer=="NOTES"]'):
        points = [e.dxf.insert] if e.dxftype() == "TEXT" else [e.dxf.start, e.dxf.end]
        expect(not any(inside(b, p.x, p.y) for b in boxes for p in points),
               f"{name}: a note inside a part")


def circle_parts(folder):
    """The ring and the disc with its hole, each centred to a millionth; the
    main lines hanging from the ring's inner edge, the vernier's on the
    disc's rim."""
    name = "1 / 1 / 1/12 over 23 --parts --length 360 at 40 mm"
    radius = 40.0
    paths = draw(folder, "dial", ["1", "1", "1/12", "23"],
                 ["--unit", "deg", "--radius", "40", "--parts", "--length", "360"])
    groups_and_colours(name, paths["svg"])
    doc, auditor = recover.readfile(paths["dxf"])
    expect(not auditor.has_errors, f"{name}: ezdxf audit: {[str(e) for e in auditor.errors]}")
    msp = doc.modelspace()
    circles = sorted(msp.query('CIRCLE[layer=="CUT"]'), key=lambda c: c.dxf.center.x)
    expect(len(circles) == 4, f"{name}: {len(circles)} circles")
    if len(circles) != 4:
        return
    ring = [c for c in circles if abs(c.dxf.center.x - circles[0].dxf.center.x) < 1e-6]
    disc = [c for c in circles if c not in ring]
    expect(len(ring) == 2 and len(disc) == 2, f"{name}: ring and disc")
    for part in (ring, disc):
        a, b = part[0].dxf.center, part[1].dxf.center
        expect(abs(a.x - b.x) < 1e-6 and abs(a.y - b.y) < 1e-6, f"{name}: {a} and {b}")
    inner = min(ring, key=lambda c: c.dxf.radius)
    rim = max(disc, key=lambda c: c.dxf.radius)
    hole = min(disc, key=lambda c: c.dxf.radius)
    expect(abs(inner.dxf.radius - radius) < 1e-6 and abs(rim.dxf.radius - radius) < 1e-6
           and abs(hole.dxf.radius - 1.5) < 1e-6, f"{name}: radii")
    outer = max(ring, key=lambda c: c.dxf.radius)
    expect(hole.dxf.center.x - hole.dxf.radius - (outer.dxf.center.x + outer.dxf.radius) >= 5,
           f"{name}: the disc 5 mm clear of the ring")
    for layer, centre, far in (("MAIN", inner.dxf.center, lambda r: r > radius),
                               ("VERNIER", rim.dxf.center, lambda r: r < radius)):
        lines = [e for e in msp.query(f'LINE[layer=="{layer}"]')
                 if math.hypot(e.dxf.start.x - centre.x, e.dxf.start.y - centre.y) > 5]
        radii = [(math.hypot(e.dxf.start.x - centre.x, e.dxf.start.y - centre.y),
                  math.hypot(e.dxf.end.x - centre.x, e.dxf.end.y - centre.y)) for e in lines]
        expect(lines and all(abs(r2 - radius) < 1e-6 and far(r1) for r1, r2 in radii),
               f"{name}: every {layer} line meets the shared circle")
    main = svg_lines(paths["svg"], "main")
    expect(len(main) == 360, f"{name}: {len(main)} main lines all round")


def sector_parts(folder):
    """A ring short of the whole circle: one closed outline of two arcs."""
    name = "1 / 1 / 1/12 over 23 --parts at 30 mm"
    paths = draw(folder, "sector", ["1", "1", "1/12", "23"],
                 ["--unit", "deg", "--radius", "30", "--parts"])
    doc, auditor = recover.readfile(paths["dxf"])
    expect(not auditor.has_errors, f"{name}: ezdxf audit")
    outlines = [e for e in doc.modelspace().query('POLYLINE[layer=="CUT"]') if e.is_closed]
    expect(len(outlines) == 1, f"{name}: {len(outlines)} sector outlines")
    if outlines:
        bulges = [v.dxf.bulge for v in outlines[0].vertices]
        expect(sum(1 for b in bulges if b != 0) == 2, f"{name}: bulges {bulges}")
        # The arcs' centre, from the first vertex (inner) and the sector's ends.
        v = [p.dxf.location for p in outlines[0].vertices]
        inner_chord = math.hypot(v[3].x - v[0].x, v[3].y - v[0].y)
        b = abs(bulges[3])
        r = inner_chord * (1 + b * b) / (4 * b)
        expect(abs(r - 30) < 1e-5, f"{name}: inner arc radius {r}")
    run = subprocess.run(["xmllint", "--noout", paths["svg"]], capture_output=True, text=True)
    expect(run.returncode == 0, f"{name}: xmllint: {run.stderr}")


def long_title(folder):
    """A warned design: the title wraps, the sheet keeps the scale's width."""
    plain = draw(folder, "title-plain", ["10", "10", "0.02"])
    warned = draw(folder, "title-warned", ["10", "10", "0.02", "49.1"])
    widths = [ET.parse(p["svg"]).getroot().get("width") for p in (plain, warned)]
    expect(widths[0] == widths[1], f"a warned title widens the sheet: {widths}")
    title = svg_texts(warned["svg"], "title")
    expect(len(title) >= 3 and title[-1].endswith("0.02"), f"the warning wrapped: {title}")


HERSHEY = "/usr/share/hershey-fonts/rowmans.jhf"


def hershey_glyphs():
    """The Hershey simplex Roman's glyphs by character: (left, right, [(x, y)...]),
    y down with the baseline at 9, read from the font file itself."""
    glyphs, body = {}, ""
    lines = open(HERSHEY, encoding="ascii").read().splitlines()
    records, i = [], 0
    while i < len(lines):
        count, body = int(lines[i][5:8]), lines[i][8:]
        i += 1
        while len(body) < 2 * count:
            body, i = body + lines[i], i + 1
        records.append(body)
    for code, body in enumerate(records):
        points = [(ord(body[k]) - ord("R"), ord(body[k + 1]) - ord("R"))
                  for k in range(2, len(body), 2) if body[k:k + 2] != " R"]
        glyphs[chr(32 + code)] = (ord(body[0]) - ord("R"), ord(body[1]) - ord("R"), points)
    return glyphs


def path_points(d):
    """The polylines of a path's "M x y L x y ..." data."""
    lines, words = [], d.replace("M", " M ").replace("L", " L ").split()
    for k in range(0, len(words), 3):
        if words[k] == "M":
            lines.append([])
        lines[-1].append((Decimal(words[k + 1]), Decimal(words[k + 2])))
    return lines


def dark_box(png):
    """The box of the dark pixels of a PNG: (x0, y0, x1, y1) in pixels, inclusive."""
    _, _, rows = png_rows(png)
    xs = [x for row in rows for x, v in enumerate(row) if v < 128]
    ys = [y for y, row in enumerate(rows) if any(v < 128 for v in row)]
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def ink_box(path, pen):
    """The box a path's polylines ink, drawn with a round pen that wide."""
    points = [q for line in path_points(path.get("d")) for q in line]
    xs, ys = [x for x, _ in points], [y for _, y in points]
    return (min(xs) - pen / 2, min(ys) - pen / 2, max(xs) + pen / 2, max(ys) + pen / 2)


def apart(name, labels, pen):
    """No two numbers' inked boxes overlap."""
    boxes = [ink_box(path, pen) for path in labels]
    for i, a in enumerate(boxes):
        for b in boxes[i + 1:]:
            expect(a[2] < b[0] or b[2] < a[0] or a[3] < b[1] or b[3] < a[1],
                   f"{name}: label boxes {a} and {b} overlap")


def strokes(folder):
    """--text strokes: every text as the engraving font's lines, no font text;
    the numbers apart, inside their parts, where the font form put them."""
    name = "caliper 10 / 10 / 0.02 --parts in strokes"
    paths = draw(folder, "strokes", ["10", "10", "0.02"], ["--parts", "--text", "strokes"])
    font = draw(folder, "font", ["10", "10", "0.02"], ["--parts"])
    run = subprocess.run(["xmllint", "--noout", paths["svg"]], capture_output=True, text=True)
    expect(run.returncode == 0, f"{name}: xmllint: {run.stderr}")
    groups_and_colours(name, paths["svg"], strokes=True)
    root = ET.parse(paths["svg"]).getroot()
    expect(not list(root.iter(SVG + "text")), f"{name}: a <text> element")
    pen = Decimal("0.1")
    labels = []
    for group in ("main-numbers", "vernier-numbers", "title", "calibration-words"):
        g = root.find(f".//{SVG}g[@id='{group}']")
        found = [] if g is None else list(g.iter(SVG + "path"))
        expect(found, f"{name}: no paths in {group}")
        if group.endswith("numbers"):
            labels += found
    apart(name, labels, pen)
    # The DXF: the same polylines, y turned over, on the layers the font's TEXT was on.
    doc, auditor = recover.readfile(paths["dxf"])
    expect(not auditor.has_errors, f"{name}: ezdxf audit: {[str(e) for e in auditor.errors]}")
    space = doc.modelspace()
    expect(len(space.query("TEXT MTEXT")) == 0, f"{name}: a TEXT entity")
    text_layers = {e.dxf.layer for e in recover.readfile(font["dxf"])[0].modelspace().query("TEXT")}
    open_lines = [e for e in space.query("POLYLINE") if not e.is_closed]
    stroke_layers = {e.dxf.layer for e in open_lines}
    expect(stroke_layers == text_layers, f"{name}: polylines on {stroke_layers}, not {text_layers}")
    height = Decimal(root.get("height").removesuffix("mm"))
    dxf_lines = [[(Decimal(repr(v.dxf.location.x)), height - Decimal(repr(v.dxf.location.y)))
                  for v in e.vertices] for e in open_lines if e.dxf.layer in ("MAIN", "VERNIER")]
    svg_label_lines = [line for path in labels for line in path_points(path.get("d"))]
    expect(len(dxf_lines) == len(svg_label_lines) and all(
        all(abs(a[0] - b[0]) < Decimal("1e-9") and abs(a[1] - b[1]) < Decimal("1e-9")
            for a, b in zip(p, q)) and len(p) == len(q)
        for p, q in zip(dxf_lines, svg_label_lines)), f"{name}: DXF and SVG labels' polylines")
    # Each scale's numbers inside the outline of its part.
    outlines = sorted(([(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
                       for e in space.query('POLYLINE[layer=="CUT"]') if e.is_closed),
                      key=lambda o: -max(y for _, y in o))
    expect(len(outlines) == 2, f"{name}: {len(outlines)} outlines")
    for layer, outline in zip(("MAIN", "VERNIER"), outlines):
        box = (min(x for x, _ in outline), min(y for _, y in outline),
               max(x for x, _ in outline), max(y for _, y in outline))
        expect(all(inside(box, v.dxf.location.x, v.dxf.location.y)
                   for e in open_lines if e.dxf.layer == layer for v in e.vertices),
               f"{name}: a {layer} number outside its part {box}")
    # The main number "10" as rendered, where the font's own glyphs put it:
    # centred where the font form centres its text, on the same baseline,
    # capitals 1.4 mm high (21 of the font's units), lines 0.1 mm wide with
    # round ends.
    glyphs = hershey_glyphs()
    advance, xs, ys = 0, [], []
    for c in "10":
        left, right, points = glyphs[c]
        xs += [advance + x - left for x, _ in points]
        ys += [y - 9 for _, y in points]
        advance += right - left
    unit = Fraction(14, 210)
    text = next(t for t in ET.parse(font["svg"]).getroot().find(
        f".//{SVG}g[@id='main-numbers']").iter(SVG + "text") if t.text == "10")
    x, y = Fraction(text.get("x")), Fraction(text.get("y"))
    want = [x + (min(xs) - Fraction(advance, 2)) * unit, y + min(ys) * unit,
            x + (max(xs) - Fraction(advance, 2)) * unit, y + max(ys) * unit]
    want = [w - Fraction(1, 20) if k < 2 else w + Fraction(1, 20) for k, w in enumerate(want)]
    png = os.path.join(folder, "label.png")
    left_mm, top_mm = x - 3, y - Fraction(5, 2)
    subprocess.run(["rsvg-convert", "-d", "2540", "-p", "2540", "-b", "white",
                    f"--left=-{float(left_mm)}mm", f"--top=-{float(top_mm)}mm",
                    "--page-width=6mm", "--page-height=3.3mm", "-o", png, paths["svg"]], check=True)
    got = dark_box(png)
    # Pixel k covers k/100 .. (k+1)/100 mm from the window's corner.
    want_px = [float((w - left_mm) * 100) if k % 2 == 0 else float((w - top_mm) * 100)
               for k, w in enumerate(want)]
    want_px = [want_px[0], want_px[1], want_px[2] - 1, want_px[3] - 1]
    expect(got is not None and all(abs(g - w) <= 2 for g, w in zip(got, want_px)),
           f"{name}: the label \"10\" inked at {got} px, not {want_px}")
    # rsvg-convert draws the whole sheet, a circle's too.
    circle = draw(folder, "strokes-circle", ["1", "1", "1/12", "23"],
                  ["--unit", "deg", "--radius", "30", "--text", "strokes"])
    root = ET.parse(circle["svg"]).getroot()
    expect(not list(root.iter(SVG + "text")), f"{name}: a <text> element on the circle")
    apart(f"{name}, the circle", [p for gid in ("main-numbers", "vernier-numbers")
                                  for p in root.find(f".//{SVG}g[@id='{gid}']").iter(SVG + "path")],
          pen)
    for svg in (paths["svg"], circle["svg"]):
        run = subprocess.run(["rsvg-convert", "-d", "254", "-p", "254", "-o",
                              os.path.join(folder, "sheet.png"), svg], capture_output=True)
        expect(run.returncode == 0 and not run.stderr, f"{svg}: rsvg-convert: {run.stderr}")


def pgm(path):
    """Width, height and gray rows of a binary PGM (pdftoppm -gray)."""
    data = open(path, "rb").read()
    magic, size, depth, pixels = data.split(b"\n", 3)
    assert magic == b"P5" and depth == b"255"
    width, height = map(int, size.split())
    return width, height, [list(pixels[y * width:(y + 1) * width]) for y in range(height)]


def pdf_pages(name, pdf):
    """The PDF held to qpdf, and its pages' sizes in points, as pdfinfo has them."""
    run = subprocess.run(["qpdf", "--check", pdf], capture_output=True, text=True)
    expect(run.returncode == 0 and "WARNING" not in run.stdout + run.stderr,
           f"{name}: qpdf --check: {run.stdout} {run.stderr}")
    info = subprocess.run(["pdfinfo", "-f", "1", "-l", "100000", pdf], capture_output=True,
                          text=True, check=True).stdout
    sizes = []
    for l in info.splitlines():
        if l.startswith("Page ") and " size:" in l:
            words = l.split(":", 1)[1].split()
            sizes.append((Decimal(words[0]), Decimal(words[2])))
    return sizes


def points(mm):
    return mm * 72 / Decimal("25.4")


def render(folder, name, pdf, page):
    """Page (from 1) at 254 dpi, 0.1 mm a pixel, in gray."""
    stem = os.path.join(folder, name)
    subprocess.run(["pdftoppm", "-r", "254", "-gray", "-f", str(page), "-l", str(page),
                    "-singlefile", pdf, stem], check=True)
    return pgm(stem + ".pgm")


def pdf_draw(folder, name, answers, options=()):
    pdf = os.path.join(folder, name + ".pdf")
    run = subprocess.run([PROGRAM, *options, "--pdf", pdf, "--", *answers], capture_output=True,
                         text=True, stdin=subprocess.DEVNULL)
    expect(run.returncode == 0, f"{name}: status {run.returncode}: {run.stderr}")
    return pdf


def near(columns, want):
    """The dark column nearest a pixel, or None."""
    return min(columns, key=lambda c: abs(c - want)) if columns else None


def l_columns(rows, across, down, shift=(0, 0)):
    """The calibration L as poppler drew it at 0.1 mm a pixel: the columns of
    its upright leg and end tick just above the bar, and the rows of its top
    tick and the bar just right of the leg. shift: the drawing's (0, 0) on
    the page, in pixels."""
    sx, sy = shift
    row = rows[sy + int((across[1] - Decimal("0.5")) * 10)]
    ticks = dark_columns(row)
    column = [r[sx + int((down[0] + Decimal("0.5")) * 10)] for r in rows]
    low, high = sy + float(down[3] * 10) - 20, sy + float(down[1] * 10) + 20
    return ticks, [y for y in dark_columns(column) if low <= y <= high]


def main_and_vernier(rows, edge, leg, shift=(0, 0)):
    """The columns of the main lines just above the shared edge and the
    vernier's just below it, the L's upright leg aside."""
    sx, sy = shift
    leg_px = sx + float(leg * 10)
    above = [c for c in dark_columns(rows[sy + int((edge - Decimal("0.5")) * 10)])
             if abs(c - leg_px) > 5]
    below = [c for c in dark_columns(rows[sy + int((edge + Decimal("0.5")) * 10)])
             if abs(c - leg_px) > 5]
    return above, below


def pdf_caliper(folder):
    """The caliper's PDF: a page its size, the L 100 mm across and 50 mm
    down, vernier line 50 under main line 49, as poppler draws them; no
    font, the drawing's colours."""
    name = "PDF of the caliper 10 / 10 / 0.02"
    paths = draw(folder, "pdf-caliper", ["10", "10", "0.02"])
    root = ET.parse(paths["svg"]).getroot()
    width_mm = Decimal(root.get("width").removesuffix("mm"))
    height_mm = Decimal(root.get("height").removesuffix("mm"))
    pdf = pdf_draw(folder, "pdf-caliper", ["10", "10", "0.02"])
    sizes = pdf_pages(name, pdf)
    expect(len(sizes) == 1 and abs(sizes[0][0] - points(width_mm)) < Decimal("0.01")
           and abs(sizes[0][1] - points(height_mm)) < Decimal("0.01"),
           f"{name}: page {sizes}, not {width_mm} x {height_mm} mm")
    width, height, rows = render(folder, "pdf-caliper", pdf, 1)
    expect(abs(width - width_mm * 10) <= 1 and abs(height - height_mm * 10) <= 1,
           f"{name}: {width} x {height} px")
    bar = svg_lines(paths["svg"], "calibration-bar")
    across = next(l for l in bar if l[1] == l[3] and l[2] - l[0] == 100)
    down = next(l for l in bar if l[0] == l[2] and l[1] - l[3] == 50)
    ticks, marks = l_columns(rows, across, down)
    expect(len(ticks) == 2 and abs(ticks[1] - ticks[0] - 1000) <= 2,
           f"{name}: the L across at {ticks}")
    expect(len(marks) == 2 and abs(marks[1] - marks[0] - 500) <= 2,
           f"{name}: the L down at {marks}")
    main = svg_lines(paths["svg"], "main")
    above, below = main_and_vernier(rows, main[0][3], down[0])
    expect(len(above) == 71 and len(below) == 51, f"{name}: {len(above)} and {len(below)} columns")
    if len(above) == 71 and len(below) == 51:
        expect(above[59] == below[50], f"{name}: main 49 at {above[59]}, vernier 50 at {below[50]}")
        expect(abs(below[50] - below[0] - 490) <= 1, f"{name}: vernier 50 px from 0")
    with open(pdf, "rb") as f:
        body = f.read()
    expect(b"/Font" not in body and b"\nBT\n" not in body, f"{name}: text as lines, no font")
    expect(b"\n0 0 0 RG\n" in body and b"\n0 0 1 RG\n" in body, f"{name}: black and blue")


def pdf_tiled(folder):
    """A 300 mm scale, 325 mm wide, on two upright A4 sheets, the second
    showing the drawing from 180 mm on (10 mm over the first's part): the L
    and vernier line 50 under main line 49 measured on the first, each
    page's own 50 mm bar, its corner marks, nothing drawn in the margin."""
    name = "PDF of 10 / 10 / 0.02 --length 300 on A4"
    options = ["--length", "300"]
    paths = draw(folder, "pdf-tiled", ["10", "10", "0.02"], options)
    root = ET.parse(paths["svg"]).getroot()
    width_mm = Decimal(root.get("width").removesuffix("mm"))
    height_mm = Decimal(root.get("height").removesuffix("mm"))
    expect(190 < width_mm <= 190 + 180, f"{name}: {width_mm} mm wide, not on two sheets")
    pdf = pdf_draw(folder, "pdf-tiled", ["10", "10", "0.02"], options + ["--page", "a4"])
    sizes = pdf_pages(name, pdf)
    a4 = (points(Decimal(210)), points(Decimal(297)))
    expect(len(sizes) == 2 and all(abs(s[0] - a4[0]) < Decimal("0.01")
                                   and abs(s[1] - a4[1]) < Decimal("0.01") for s in sizes),
           f"{name}: pages {sizes}")
    bar = svg_lines(paths["svg"], "calibration-bar")
    across = next(l for l in bar if l[1] == l[3] and l[2] - l[0] == 100)
    down = next(l for l in bar if l[0] == l[2] and l[1] - l[3] == 50)
    main = svg_lines(paths["svg"], "main")
    vernier = svg_lines(paths["svg"], "vernier")
    part_bottom = 100 + int(height_mm * 10)  # the part's foot, in pixels
    pages = {}
    for page, shift in ((1, (100, 100)), (2, (100 - 1800, 100))):
        _, _, rows = render(folder, f"pdf-tiled-{page}", pdf, page)
        pages[page] = rows
        # The page's own 50 mm bar, its ticks 2 mm about it, 3 mm under the part.
        ticks = dark_columns(rows[part_bottom + 20])[:2]
        expect(len(ticks) == 2 and abs(ticks[1] - ticks[0] - 500) <= 2,
               f"{name}: page {page}: 50 mm bar ticks at {ticks}")
        if page == 1:
            ticks, marks = l_columns(rows, across, down, shift)
            expect(len(ticks) == 2 and abs(ticks[1] - ticks[0] - 1000) <= 2,
                   f"{name}: page 1: the L across at {ticks}")
            expect(len(marks) == 2 and abs(marks[1] - marks[0] - 500) <= 2,
                   f"{name}: page 1: the L down at {marks}")
            above, below = main_and_vernier(rows, main[0][3], down[0], shift)
            want = shift[0] + float(vernier[50][0] * 10)
            up, low = near(above, want), near(below, want)
            expect(main[49][0] == vernier[50][0] and up is not None and up == low
                   and abs(low - want) <= 1,
                   f"{name}: page 1: main 49 at {up}, vernier 50 at {low}, not {want}")
        # The corner marks carry the part's edges (x 10 and 200 mm, y 10 mm
        # and the part's foot) on into the margin, 1 to 6 mm beyond them.
        marks = [rows[60][100], rows[60][2000], rows[part_bottom + 40][100],
                 rows[part_bottom + 40][2000], rows[100][60], rows[100][2040],
                 rows[part_bottom][60], rows[part_bottom][2040]]
        expect(max(marks) < 128, f"{name}: page {page}: corner marks {marks}")
        # The drawing goes on past the part's side (the right of page 1,
        # the left of page 2): clipped there, the margin beside it white
        # between the corner marks.
        side = range(2005, 2100) if page == 1 else range(0, 95)
        margin = [rows[y][x] for y in range(110, part_bottom - 10) for x in side]
        expect(min(margin) > 200, f"{name}: page {page}: drawn in the margin")
    # The 10 mm both show, drawing x 180 to 190 mm: the same lines, to the
    # pixel that a line on a pixel's edge may take either side of it.
    y = 100 + int((main[0][3] - Decimal("0.5")) * 10)
    first = dark_columns(pages[1][y][1900:2000])
    second = dark_columns(pages[2][y][100:200])
    expect(len(first) == len(second) >= 9
           and all(abs(a - b) <= 1 for a, b in zip(first, second)),
           f"{name}: the overlap: {first} and {second}")


def pdf_kinds(folder):
    """Every kind the program draws makes a PDF qpdf passes, a page its
    own the SVG's size in points; one refused writes none."""
    for name, answers, options in (
            ("protractor", ["1", "1", "1/12", "23"], ["--unit", "deg", "--radius", "30"]),
            ("sector", ["1", "1", "1/12", "23"], ["--unit", "deg", "--radius", "30", "--parts"]),
            ("ring", ["1", "1", "1/12", "23"],
             ["--unit", "deg", "--radius", "40", "--parts", "--length", "360"]),
            ("circle", ["360", "360", "1/12"], ["--unit", "deg", "--radius", "3cm"]),
            ("caliper parts", ["10", "10", "0.02"], ["--parts", "--text", "strokes"]),
            ("inch", ["0.025", "1", "0.001"], ["--unit", "in"]),
            ("inch-letter", ["0.025", "1", "0.001"], ["--unit", "in", "--page", "letter"]),
            ("a3", ["10", "10", "0.004"], ["--page", "a3"]),
            ("legal", ["10", "10", "0.004"], ["--page", "legal"])):
        pdf = pdf_draw(folder, "pdf-" + name, answers, options)
        sizes = pdf_pages(name, pdf)
        expect(len(sizes) >= 1, f"{name}: pages {sizes}")
        if "--page" in options:
            continue
        svg = draw(folder, "pdf-" + name, answers, options)["svg"]
        root = ET.parse(svg).getroot()
        unit = Decimal("25.4") if root.get("width").endswith("in") else \
            Decimal(10) if root.get("width").endswith("cm") else Decimal(1)
        want = [points(Decimal(root.get(k)[:-2]) * unit) for k in ("width", "height")]
        expect(len(sizes) == 1 and all(abs(g - w) < Decimal("0.01")
                                       for g, w in zip(sizes[0], want)),
               f"{name}: page {sizes}, not {want} points")
    pdf = os.path.join(folder, "refused.pdf")
    run = subprocess.run([PROGRAM, "--pdf", pdf, "--page", "a4", "1", "8", "0.03"],
                         capture_output=True, text=True, stdin=subprocess.DEVNULL)
    expect(run.returncode == 1 and not os.path.exists(pdf), f"refused PDF: {run}")
    run = subprocess.run([PROGRAM, "--pdf", "-", "10", "10", "0.02"], capture_output=True,
                         stdin=subprocess.DEVNULL)
    expect(run.returncode == 0 and b"%PDF-1.4\n" in run.stdout
           and run.stdout.endswith(b"%%EOF\n"), "--pdf -: the PDF after the report")


def hms_minutes(text):
    """A label in hours and minutes ("6h30m", "30m", "0h") as minutes."""
    hours, _, rest = text.rpartition("h") if "h" in text else ("0", "", text)
    return int(hours or 0) * 60 + (int(rest.removesuffix("m")) if rest else 0)


def turns(folder):
    """Circles whose turn is not 360 degrees: a right-ascension circle in
    hours (24 to the turn) and a 2 mm lead screw's dial (--turn 2). Every
    line read back from the SVG and the DXF at its exact share of the turn,
    the numbers at the unit's round steps."""
    cases = (
        ("right ascension", ["1h", "12", "1m"],
         ["--unit", "h", "--modulus", "1", "--radius", "60", "--length", "24", "--clockwise"],
         60.0, Fraction(1, 12), Fraction(1, 15), Fraction(24), -1, 288),
        ("lead screw", ["2", "100", "0.002"],
         ["--turn", "2", "--radius", "25", "--modulus", "1"],
         25.0, Fraction(1, 50), Fraction(9, 500), Fraction(2), 1, 100),
        ("sextant's arc", ["10m", "1", "10s"],
         ["--unit", "deg", "--turn", "720", "--radius", "60"],
         60.0, Fraction(1, 6), Fraction(59, 360), Fraction(720), 1, None),
    )
    for name, answers, options, radius, mdiv, vdiv, turn, sign, lines in cases:
        paths = draw(folder, "turn-" + name.split()[0], answers, options)
        main = svg_lines(paths["svg"], "main")
        vernier = svg_lines(paths["svg"], "vernier")
        cross = svg_lines(paths["svg"], "centre")
        cx, cy = float(cross[0][0] + cross[0][2]) / 2, float(cross[0][1])
        if lines is not None:
            expect(len(main) == lines, f"{name}: {len(main)} main lines, not {lines}")
        rows = [r for r in table(paths["csv"]) if r["scale"] == "main"]
        first = int(rows[0]["index"])
        tolerance = math.degrees(0.5e-6 * math.sqrt(2) / (radius - 6)) + 1e-9

        def at(k, pitch):
            return float(sign * k * pitch * 360 / turn)

        for scale, got, pitch, start in (("main", main, mdiv, first), ("vernier", vernier, vdiv, 0)):
            angles = svg_angles(got, cx, cy)
            bad = [(k, a) for k, a in enumerate(angles, start)
                   if abs((a - at(k, pitch) + 180) % 360 - 180) > tolerance]
            expect(not bad, f"{name}: SVG {scale} lines off their angles: {bad[:3]}")
        doc, auditor = recover.readfile(paths["dxf"])
        expect(not auditor.has_errors, f"{name}: ezdxf audit")
        height = float(ET.parse(paths["svg"]).getroot().get("viewBox").split()[3])
        dxf_main = list(doc.modelspace().query('LINE[layer=="MAIN"]'))[:-2]  # the cross last
        dxf_vernier = list(doc.modelspace().query('LINE[layer=="VERNIER"]'))
        for scale, got, pitch, start in (("main", dxf_main, mdiv, first),
                                         ("vernier", dxf_vernier, vdiv, 0)):
            # DXF's y runs up from the sheet's bottom edge.
            angles = [math.degrees(math.atan2(e.dxf.end.y - (height - cy), e.dxf.end.x - cx))
                      for e in got]
            bad = [(k, a) for k, a in enumerate(angles, start)
                   if abs((a - at(k, pitch) + 180) % 360 - 180) > tolerance]
            expect(len(got) == (len(main) if scale == "main" else len(vernier)) and not bad,
                   f"{name}: DXF {scale} lines off their angles: {bad[:3]}")
        numbered = [(int(r["index"]), r["label"]) for r in rows if r["label"]]
        if name == "right ascension":
            # 0h, 30m, 1h, ... each its line's time, at a round step of hours.
            expect(all(hms_minutes(label) == 5 * j for j, label in numbered),
                   f"{name}: numbers {numbered[:4]}")
            step = numbered[1][0] - numbered[0][0]
            expect(5 * step in (5, 10, 15, 30, 60, 120, 180, 360),
                   f"{name}: a step of {5 * step} minutes")
            expect(any(label == "23h" for _, label in numbered), f"{name}: no 23h")
        elif name == "lead screw":
            values = [Fraction(label) for _, label in numbered]
            expect(all(v == j * mdiv for (j, _), v in zip(numbered, values)),
                   f"{name}: numbers in mm {numbered[:4]}")
            step = values[1] - values[0]
            expect(step.numerator in (1, 2, 5) and 10 ** 6 % step.denominator == 0,
                   f"{name}: a step of {step} mm")
    name = "lead screw, numbers counting divisions"
    paths = draw(folder, "turn-count", ["2", "100", "0.002"],
                 ["--turn", "2", "--radius", "25", "--modulus", "1", "--main-numbers", "count"])
    numbers = svg_texts(paths["svg"], "main-numbers")
    expect(numbers == [str(k) for k in range(0, 100, 10)], f"{name}: {numbers}")


with tempfile.TemporaryDirectory() as folder:
    beam(folder)
    straight_parts(folder)
    circle_parts(folder)
    sector_parts(folder)
    long_title(folder)
    protractor(folder)
    turned_circles(folder)
    retrograde(folder)
    numbering(folder)
    radial_labels(folder)
    pair(folder)
    twofold(folder)
    full_circle(folder)
    turns(folder)
    unrolled(folder)
    caliper(folder)
    degrees(folder)
    units(folder)
    refused(folder)
    strokes(folder)
    pdf_caliper(folder)
    pdf_tiled(folder)
    pdf_kinds(folder)
print("failures:", len(failures))
sys.exit(1 if failures else 0)
