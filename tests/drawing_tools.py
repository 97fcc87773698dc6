"""The drawings as real tools read them.

usage: drawing_tools.py QUORVEL

Each scenario writes a design's table, SVG and DXF with the program and holds
them to what a user relies on: positions exact to 6 decimals (each rounded
once from its exact value, never a sum of rounded steps), the same in every
file, the SVG well formed and drawn at its true size by a real renderer, the
DXF clean to ezdxf's audit.
"""
import csv
import math
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib
from decimal import Decimal
from fractions import Fraction

import ezdxf
from ezdxf import recover

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dxf_grammar  # noqa: E402 (beside this script)

SVG = "{http://www.w3.org/2000/svg}"
PROGRAM = sys.argv[1]
failures = []


def expect(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED:", what)


def rounded6(f):
    """f to 6 decimals, an exact half away from zero, as Decimal."""
    scaled = abs(f) * 10**6
    whole = scaled.numerator // scaled.denominator
    if scaled - whole >= Fraction(1, 2):
        whole += 1
    return Decimal(-whole if f < 0 else whole) / Decimal(10**6)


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


def png_rows(path):
    """Gray levels of an 8-bit RGB or RGBA PNG, row by row."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            assert body[8] == 8 and body[9] in (2, 6) and body[12] == 0, "8-bit RGB(A)"
            channels = 3 if body[9] == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    prev = bytearray(stride)
    rows = []
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([line[x * channels] for x in range(width)])
        prev = line
    return width, height, rows


def dark_columns(row):
    """The centre column of each run of dark pixels."""
    centres, start = [], None
    for x, v in enumerate(row + [255]):
        if v < 128 and start is None:
            start = x
        elif v >= 128 and start is not None:
            centres.append((start + x - 1) / 2)
            start = None
    return centres


def band(svg, folder, name, top_mm, width_mm):
    """One row of pixels at 100 per mm, top_mm from the sheet's top."""
    png = os.path.join(folder, name + ".png")
    subprocess.run(["rsvg-convert", "-d", "2540", "-p", "2540", "-b", "white",
                    f"--top=-{top_mm}mm", f"--page-width={width_mm}mm", "--page-height=0.1mm",
                    "-o", png, svg], check=True)
    _, _, rows = png_rows(png)
    return rows[len(rows) // 2]


def caliper(folder):
    name = "caliper 10 / 10 / 0.02"
    paths = draw(folder, "caliper", ["10", "10", "0.02"])
    vernier = check_positions(name, paths, Fraction(49), 50)
    expect(vernier[50][0] - vernier[0][0] == Decimal("49.000000"), f"{name}: x(50) - x(0)")
    main = svg_lines(paths["svg"], "main")
    expect(len(main) == 71, f"{name}: {len(main)} main lines, not -10..60")
    expect(main[10 + 49][0] == vernier[50][0], f"{name}: main line 49 at vernier line 50")
    labels = [t.text for t in ET.parse(paths["svg"]).getroot().find(f".//{SVG}g[@id='labels']")]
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
    # The calibration bar's end ticks, a little above the bar (at 40 mm).
    ticks = dark_columns(band(paths["svg"], folder, "bar", Decimal("39.5"), width_mm))
    expect(len(ticks) == 2 and abs(ticks[1] - ticks[0] - 10000) <= 2,
           f"{name}: calibration ticks at {ticks}")
    # Vernier line 50 in the column of main line 49: rows just above and
    # below the shared edge (at 25 mm).
    above = dark_columns(band(paths["svg"], folder, "main", Decimal("24.5"), width_mm))
    below = dark_columns(band(paths["svg"], folder, "vernier", Decimal("25.5"), width_mm))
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
    for unit, insunits, words in (("cm", 5, "must measure 10 cm when printed at 100%"),
                                  ("in", 1, "must measure 4 in when printed at 100%")):
        name = f"1 / 10 / 0.02 in {unit}"
        paths = draw(folder, "unit-" + unit, ["1", "10", "0.02"], ["--unit", unit])
        root = ET.parse(paths["svg"]).getroot()
        expect(root.get("width").endswith(unit), f"{name}: width {root.get('width')}")
        texts = [t.text for t in root.iter(SVG + "text")]
        expect(words in texts, f"{name}: the calibration words")
        doc, auditor = recover.readfile(paths["dxf"])
        expect(not auditor.has_errors, f"{name}: ezdxf audit")
        expect(doc.header.get("$INSUNITS") == insunits, f"{name}: $INSUNITS")
        layers = {l.dxf.name for l in doc.layers}
        expect({"MAIN", "VERNIER", "LABELS", "CALIBRATION"} <= layers, f"{name}: layers {layers}")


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
        expect(abs(r2 - radius) < 7.1e-7 and abs(r2 - r1 - (6 if i in (0, 12) else 4)) < 1.5e-6,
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
    labels = [t.text for t in root.find(f".//{SVG}g[@id='labels']")]
    expect(labels.count("0°") == 2 and "360°" not in labels, f"{name}: labels {labels}")
    rows = [r for r in table(paths["csv"]) if r["scale"] == "main"]
    expect([int(r["index"]) for r in rows] == list(range(360)), f"{name}: table rows")
    doc, auditor = recover.readfile(paths["dxf"])
    expect(not auditor.has_errors and doc.header.get("$INSUNITS") == 5, f"{name}: ezdxf")
    expect(len(doc.modelspace().query('LINE[layer=="MAIN"]')) == 360, f"{name}: DXF lines")


with tempfile.TemporaryDirectory() as folder:
    protractor(folder)
    full_circle(folder)
    caliper(folder)
    degrees(folder)
    units(folder)
    refused(folder)
print("failures:", len(failures))
sys.exit(1 if failures else 0)
