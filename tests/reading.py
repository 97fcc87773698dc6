"""The vernier set at a reading (--at), read back from the program's files.

usage: reading.py QUORVEL

Each scenario sets a design at a value and holds the files to exact
arithmetic done here, in fractions: every vernier line of the table at
VALUE + i * span / n (its position that, rounded once to 6 decimals), the
SVG's lines at the same places (straight: shifted; a circle's: turned),
the marked line and the main line it meets the ones a search of every pair
finds nearest, and the reading worked out in words that agree with them.
A worksheet (--quiz) with a seed is the same on every run, its readings
the ones splitmix64 gives, its key the golden one, and each of its drawings
set at its key's reading, the key's line on a main line. Drawn larger (--scale), every line is F times as far out, rounded once, and
the calibration L, rendered, measures F times its length.
"""
import json
import math
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from decimal import Decimal
from fractions import Fraction

from ezdxf import recover

from checks import expect, failures, rounded6
from pixels import band, dark_columns

SVG = "{http://www.w3.org/2000/svg}"
PROGRAM = sys.argv[1]


def decimal(f):
    """An exact decimal as the program writes lengths: "3.7", "12", "0.02"."""
    text = format(Decimal(f.numerator) / Decimal(f.denominator), "f")
    return text.rstrip("0").rstrip(".") if "." in text else text


def dms(f):
    """Degrees, minutes and seconds, zero parts left out but minutes between."""
    d = math.floor(f)
    minutes = (f - d) * 60
    m = math.floor(minutes)
    s = (minutes - m) * 60
    text = f"{d}°" if d else ""
    if m or (d and s):
        text += f"{m}'"
    if s:
        text += f'{decimal(s)}"'
    return text or "0°"


def run(args):
    return subprocess.run([PROGRAM, *args], capture_output=True, text=True,
                          stdin=subprocess.DEVNULL)


def svg_group(root, name):
    g = root.find(f".//{SVG}g[@id='{name}']")
    return [] if g is None else [tuple(Decimal(l.get(k)) for k in ("x1", "y1", "x2", "y2"))
                                 for l in g.iter(SVG + "line")]


# name, the answers, options, VALUE as typed, its exact value
SCENARIOS = [
    ("caliper 0.1 on the grid", ["10", "10", "0.1", "9"], [], "3.7", Fraction(37, 10)),
    ("caliper 0.1 off the grid", ["10", "10", "0.1", "9"], [], "3.74", Fraction(374, 100)),
    ("caliper 0.1 halfway", ["10", "10", "0.1", "9"], [], "3.75", Fraction(375, 100)),
    ("caliper 0.02, mixed number", ["10", "10", "0.02", "49"], [], "12-17/50", Fraction(617, 50)),
    ("caliper at zero", ["10", "10", "0.02", "49"], [], "0", Fraction(0)),
    ("caliper at the length's end", ["10", "10", "0.02", "49"], ["--length", "150"], "101",
     Fraction(101)),
    ("retrograde on the grid", ["10", "10", "0.1"], ["--retrograde"], "3.7", Fraction(37, 10)),
    ("retrograde off the grid", ["10", "10", "0.1"], ["--retrograde"], "3.77", Fraction(377, 100)),
    ("modulus 2", ["10", "10", "0.05"], ["--modulus", "2"], "7.45", Fraction(745, 100)),
    ("inch caliper", ["1", "40", "0.001", "1.225"], ["--unit", "in"], "0.617",
     Fraction(617, 1000)),
    ("protractor on the grid", ["1", "3", "1/180", "19.666666667"],
     ["--unit", "deg", "--radius", "40"], "19°45'", Fraction(79, 4)),
    ("protractor off the grid", ["1", "3", "1/180"], ["--unit", "deg", "--radius", "40"],
     "19°45'10\"", Fraction(79, 4) + Fraction(10, 3600)),
    ("retrograde circle", ["1", "1", "1/12"], ["--unit", "deg", "--radius", "40", "--retrograde"],
     "7°25'", Fraction(7) + Fraction(25, 60)),
    ("circle past half a turn", ["1", "1", "1/12", "23"], ["--unit", "deg", "--radius", "30"],
     "250.5", Fraction(501, 2)),
]


def design(answers, options):
    out = json.loads(run(["--json", *options, "--", *answers]).stdout)
    return (Fraction(out["main_division"]["exact"]), Fraction(out["vernier_division"]["exact"]),
            Fraction(out["answers"]["reading"]["exact"]), out["count"],
            out["direction"] == "retrograde")


def along(i, retrograde):
    return -i if retrograde else i


def coinciding(at, mdiv, vdiv, n, retrograde, mains):
    """Every vernier line against every main line drawn, the nearest pair;
    of pairs as near, the line with the lower number (a retrograde
    vernier's line i stands back from its index, at VALUE - i vdiv)."""
    best = None
    for i in range(n + 1):
        pos = at + along(i, retrograde) * vdiv
        for j in mains:
            key = (abs(pos - j * mdiv), i, j)
            if best is None or key < best[0]:
                best = (key, i, j)
    return best[1], best[2], best[0][1]


def scenario(folder, name, answers, options, typed, at):
    mdiv, vdiv, least, n, retrograde = design(answers, options)
    circle = "--radius" in options
    base = os.path.join(folder, name.replace(" ", "-").replace(",", ""))
    files = ["--table", base + ".csv", "--svg", base + ".svg", "--dxf", base + ".dxf"]
    got = run([*options, "--at", typed, *files, "--", *answers])
    expect(got.returncode == 0, f"{name}: status {got.returncode}: {got.stderr}")
    with open(base + ".csv") as f:
        rows = [line.strip().split(",") for line in f][1:]
    mains = [int(r[1]) for r in rows if r[0] == "main"]
    vernier = [r for r in rows if r[0] == "vernier"]
    expect(len(vernier) == n + 1, f"{name}: {len(vernier)} vernier rows")
    for i, r in enumerate(vernier):
        exact = at + along(i, retrograde) * vdiv
        expect(Fraction(r[3]) == exact, f"{name}: vernier {i} exact {r[3]}, not {exact}")
        expect(Decimal(r[2]) == rounded6(exact), f"{name}: vernier {i} at {r[2]}")
    root = ET.parse(base + ".svg").getroot()
    lines = svg_group(root, "vernier")
    main_lines = svg_group(root, "main")
    if circle:
        for i, (x1, y1, x2, y2) in enumerate(lines):
            angle = math.degrees(math.atan2(float(y1 - y2), float(x2 - x1)))
            want = float((at + along(i, retrograde) * vdiv) % 360)
            off = (angle - want + 180) % 360 - 180
            expect(abs(off) < 1e-3, f"{name}: vernier line {i} at {angle} degrees, not {want}")
    else:
        x0 = main_lines[mains.index(0)][0]
        for i, line in enumerate(lines):
            want = rounded6(at + along(i, retrograde) * vdiv)
            expect(line[0] - x0 == want, f"{name}: vernier line {i} at {line[0] - x0}, not {want}")
    i, j, number = coinciding(at, mdiv, vdiv, n, retrograde, mains)
    marks = svg_group(root, "reading-marks")
    expect(len(marks) == 2 and marks[0] == lines[i] and marks[1] == main_lines[mains.index(j)],
           f"{name}: marked {marks[:2]}, not vernier line {i} and main line {j}")
    # The triangle's point at the marked line's free end (a circle's inside).
    triangle = root.find(f".//{SVG}g[@id='reading-marks']/{SVG}path")
    point = tuple(Decimal(v) for v in triangle.get("d").split()[1:3]) if triangle is not None else ()
    free = lines[i][0:2] if circle else lines[i][2:4]
    expect(point == free, f"{name}: the triangle at {point}, not at {free}")
    reading = root.find(f".//{SVG}g[@id='reading']")
    expect(reading is not None and reading.find(f"{SVG}g[@id='reading-words']") is not None,
           f"{name}: the group reading holds the words")
    # What the marked line reads: its number of readings past a main line,
    # the grid value nearest the setting (the setting itself on the grid).
    value = json.loads(run([*options, "--json", "--at", typed, "--", *answers]).stdout)["at"]
    reads = Fraction(value["reads"]).limit_denominator(10**9)
    main = Fraction(value["main"]).limit_denominator(10**9)
    expect(value["line"] == number, f"{name}: JSON line {value['line']}, not {number}")
    expect(Fraction(value["exact"]) == at, f"{name}: JSON exact {value['exact']}")
    expect((main / mdiv).denominator == 1 and main + number * least == reads
           and 0 <= number < n, f"{name}: main {main} + {number} x {least} is not {reads}")
    expect((reads / least).denominator == 1 and abs(reads - at) <= least / 2,
           f"{name}: {reads} is not a reading nearest {at}")
    text = dms if circle else (lambda f: f"{decimal(f)} {options[options.index('--unit') + 1]}"
                                if "--unit" in options else f"{decimal(f)} mm")
    worked = [f"main scale {text(main)} + line {number} x {text(least)} = {text(reads)}"]
    if reads != at:
        worked.append(f"set at {text(at)}: reads {text(reads)}, the nearest reading")
    said = [l for l in got.stdout.splitlines() if l.startswith(("main scale", "set at"))]
    expect(said == worked, f"{name}: the report says {said}, not {worked}")
    words = [t.text for t in reading.iter(SVG + "text")] if reading is not None else []
    expect(words == worked, f"{name}: the drawing says {words}")
    doc, auditor = recover.readfile(base + ".dxf")
    expect(not auditor.has_errors, f"{name}: ezdxf audit")
    layer = doc.layers.get("READING")
    expect(layer.dxf.color == 6, f"{name}: READING colour {layer.dxf.color}")
    texts = [e.dxf.text for e in doc.modelspace().query('TEXT[layer=="READING"]')]
    expect(texts == [w.replace("°", "%%d") for w in worked] or texts == worked,
           f"{name}: DXF words {texts}")
    expect(len(doc.modelspace().query('LINE[layer=="READING"]')) == 2, f"{name}: DXF marks")


# Set at a value, without --at: the same vernier rows.
def at_zero_is_the_plain_table():
    plain = run(["--table", "-", "10", "10", "0.02", "49"]).stdout
    zero = run(["--at", "0", "--table", "-", "10", "10", "0.02", "49"]).stdout
    rows = lambda out: [l for l in out.splitlines() if l.startswith(("main,", "vernier,"))]
    expect(rows(plain) == rows(zero), "--at 0: the table is not the plain one")


def enlarged(folder):
    """The caliper five times true size: each line five times as far from the
    zero, the L and the text five times as large, the words saying so."""
    name, zoom = "caliper at --scale 5", 5
    answers = ["10", "10", "0.02", "49"]
    plain, big = os.path.join(folder, "plain.svg"), os.path.join(folder, "big.svg")
    run(["--at", "3.74", "--svg", plain, "--", *answers])
    got = run(["--scale", str(zoom), "--at", "3.74", "--svg", big, "--", *answers])
    expect(got.returncode == 0, f"{name}: status {got.returncode}: {got.stderr}")
    small, large = ET.parse(plain).getroot(), ET.parse(big).getroot()
    # The main lines at whole mm, F times as far from the first; the
    # vernier's, set at 3.74, each its own exact product rounded once.
    a, b = svg_group(small, "main"), svg_group(large, "main")
    expect(len(a) == len(b) and all(lb[0] - b[0][0] == rounded6(zoom * Fraction(la[0] - a[0][0]))
                                    for la, lb in zip(a, b)), f"{name}: main lines")
    vernier = svg_group(large, "vernier")
    for i, line in enumerate(vernier):
        at = Fraction(374, 100) + i * Fraction(49, 50)
        want = rounded6(zoom * at) - rounded6(zoom * Fraction(374, 100))
        expect(line[0] - vernier[0][0] == want, f"{name}: vernier line {i}")
    width = lambda root, g: Decimal(root.find(f".//{SVG}g[@id='{g}']").get("stroke-width"))
    expect(width(large, "main") == zoom * width(small, "main"), f"{name}: line width")
    size = lambda root, g: Decimal(root.find(f".//{SVG}g[@id='{g}']").get("font-size"))
    expect(size(large, "main-numbers") == zoom * size(small, "main-numbers"), f"{name}: text")
    words = [t.text for t in large.find(f".//{SVG}g[@id='calibration-words']").iter(SVG + "text")]
    expect(words[0] == "drawn 5 times true size: this L must measure 500 mm across and 250 mm down",
           f"{name}: words {words}")
    bar = svg_group(large, "calibration-bar")
    across = next(l for l in bar if l[1] == l[3])
    sheet = Decimal(large.get("width").removesuffix("mm"))
    ticks = dark_columns(band(big, folder, "bar", across[1] - Decimal("2"), sheet, per_mm=10))
    expect(len(ticks) == 2 and abs(ticks[1] - ticks[0] - 5000) <= 2,
           f"{name}: the L's ticks across at {ticks}, not 500 mm apart")


MASK = 2**64 - 1


def splitmix64(state):
    state = (state + 0x9E3779B97F4A7C15) & MASK
    z = state
    z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
    z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
    return state, z ^ (z >> 31)


def readings(seed, count, bound):
    """count numbers below bound: splitmix64, draws under 2^64 mod bound
    drawn again."""
    state, out = seed, []
    for _ in range(count):
        while True:
            state, x = splitmix64(state)
            if x >= (2**64) % bound:
                break
        out.append(x % bound)
    return out


# name, answers, options, seed, count, golden key, the most readings past zero
QUIZZES = [
    ("caliper beam", ["10", "10", "0.02", "49"], ["--length", "150"], 7, 8, "caliper-seed-7.csv",
     (150 - 49) * 50),
    ("retrograde protractor", ["1", "1", "1/12"], ["--unit", "deg", "--radius", "40",
                                                   "--retrograde"], 29, 5,
     "protractor-seed-29.csv", 14 * 12),
]


def quizzes(folder):
    expect(splitmix64(0)[1] == 0xE220A8397B1DCDAF, "splitmix64's first number from 0")
    for name, answers, options, seed, count, golden, most in QUIZZES:
        mdiv, vdiv, least, n, retrograde = design(answers, options)
        svg, key = os.path.join(folder, "quiz.svg"), os.path.join(folder, "key.csv")
        args = [*options, "--quiz", str(count), "--seed", str(seed), "--svg", svg]
        got = run([*args, "--key", key, "--", *answers])
        expect(got.returncode == 0 and got.stderr == "", f"{name}: {got.returncode} {got.stderr}")
        with open(key) as f:
            rows = [line.strip().split(",") for line in f]
        with open(os.path.join(os.path.dirname(__file__), "quiz", golden)) as f:
            expect(rows == [line.strip().split(",") for line in f], f"{name}: the key {rows}")
        values = [k * least for k in readings(seed, count, most + 1)]
        expect([Fraction(r[2]) for r in rows[1:]] == values, f"{name}: not splitmix64's readings")
        first = open(svg, "rb").read()
        run([*args, "--key", key, "--", *answers])
        expect(open(svg, "rb").read() == first, f"{name}: the same seed, another sheet")
        root = ET.parse(svg).getroot()
        for number, value, exact, main, line in rows[1:]:
            q = root.find(f"{SVG}g[@id='question-{number}']")
            mains, vernier = svg_group(q, "main"), svg_group(q, "vernier")
            i = int(line)
            if "--radius" in options:
                angle = lambda l: math.degrees(math.atan2(float(l[1] - l[3]), float(l[2] - l[0])))
                # main lines point in, the vernier's out: the same radius either way
                on = any(abs((angle(vernier[i]) - angle(m) + 90) % 180 - 90) < 1e-4
                         for m in mains)
            else:
                on = any(m[0] == vernier[i][0] for m in mains)
            expect(on, f"{name}: question {number}: vernier line {i} is on no main line")
            expect(Fraction(exact) == Fraction(main) + int(line) * least
                   and Decimal(value) == rounded6(Fraction(exact)), f"{name}: key row {number}")
            words = [t.text for t in q.iter(SVG + "text")]
            expect(f"{number}.  reading: ________" in words and not any(
                w.startswith("main scale") for w in words), f"{name}: question {number} {words}")
            expect(svg_group(q, "reading-marks") == [], f"{name}: question {number} is marked")
        # Without --key the answers follow the drawings; without --seed the
        # seed is told, and makes the sheet again.
        run([*args, "--", *answers])
        answers_key = ET.parse(svg).getroot().find(f"{SVG}g[@id='answer-key']")
        said = [t.text for t in answers_key.iter(SVG + "text")] if answers_key is not None else []
        expect(len(said) == count + 1 and said[0] == "Answers", f"{name}: the key under {said}")
        unseeded = run([*options, "--quiz", str(count), "--svg", svg, "--", *answers])
        told = unseeded.stderr.split()
        expect(len(told) == 9 and told[1:3] == ["worksheet", "seed"], f"{name}: {unseeded.stderr}")
        if len(told) == 9:
            again = open(svg, "rb").read()
            run([*options, "--quiz", str(count), "--seed", told[3], "--svg", svg, "--", *answers])
            expect(open(svg, "rb").read() == again, f"{name}: the told seed, another sheet")


# Angles only tabled (no --radius) read in degrees, minutes and seconds too.
def angles_tabled():
    at = Fraction(5) + Fraction(40, 3600)
    ran = run(["--unit", "deg", "--at", "5°0'40\"", "--table", "-", "1", "3", "1/180"])
    out = ran.stdout
    want = f"main scale {dms(Fraction(5))} + line 2 x {dms(Fraction(1, 180))} = {dms(at)}"
    # With the table on standard output, the transcript is on standard error.
    expect(want in ran.stderr.splitlines(), f"angles tabled: {want!r} not said")
    rows = [l.split(",") for l in out.splitlines() if l.startswith("vernier,")]
    expect(all(Fraction(r[3]) == at + int(r[1]) * Fraction(59, 180) for r in rows) and len(rows) == 61,
           "angles tabled: the vernier rows")


REFUSED = [
    ("below zero", ["--at", "-1"], 2, "quorvel: --at needs a reading of 0 or more, not '-1'"),
    ("not a number", ["--at", "abc"], 2, "quorvel: --at needs a reading of 0 or more, not 'abc'"),
    ("an angle in mm", ["--at", "19°40'"], 2,
     "quorvel: --at needs a reading of 0 or more, not '19°40\\''"),
    ("past the length", ["--length", "150", "--at", "101.02"], 2,
     "quorvel: --at 101.02 leaves the vernier past the main scale's length of 150 mm"),
    ("a scale of 1", ["--scale", "1"], 2, "quorvel: --scale needs a factor above 1 and up to 50, "
     "in hundredths at most, not '1'"),
    ("a scale past 50", ["--scale", "50.01"], 2, "quorvel: --scale needs a factor above 1 and up "
     "to 50, in hundredths at most, not '50.01'"),
    ("a scale in thousandths", ["--scale", "2.005"], 2, "quorvel: --scale needs a factor above "
     "1 and up to 50, in hundredths at most, not '2.005'"),
    ("no worksheet", ["--quiz", "0"], 2,
     "quorvel: --quiz needs a whole number from 1 to 100, not '0'"),
    ("too long a worksheet", ["--quiz", "101"], 2,
     "quorvel: --quiz needs a whole number from 1 to 100, not '101'"),
    ("a worksheet as DXF", ["--quiz", "3", "--dxf", "q.dxf"], 2, "quorvel: --quiz draws an SVG "
     "worksheet: give --svg and none of --dxf, --pdf, --table and --at"),
    ("a seed alone", ["--seed", "3"], 2,
     "quorvel: --seed and --key are the worksheet's: give --quiz too"),
    ("a whole turn", ["--unit", "deg", "--radius", "30", "--at", "360"], 1,
     "quorvel: no drawing: a circular scale is set at an angle below 360 degrees"),
]


def refusals(folder):
    for name, options, status, line in REFUSED:
        svg = os.path.join(folder, "refused.svg")
        answers = ["1", "1", "1/12", "23"] if "--radius" in options else ["10", "10", "0.02", "49"]
        got = run([*options, "--svg", svg, "--", *answers])
        expect(got.returncode == status and got.stderr == line + "\n" and not os.path.exists(svg),
               f"{name}: status {got.returncode}, {got.stderr!r}")


def main():
    with tempfile.TemporaryDirectory() as folder:
        for s in SCENARIOS:
            scenario(folder, *s)
        at_zero_is_the_plain_table()
        angles_tabled()
        enlarged(folder)
        quizzes(folder)
        refusals(folder)
    if failures:
        print(f"{len(failures)} failed")
        return 1
    print(f"{len(SCENARIOS)} settings and {len(REFUSED)} refusals held")
    return 0


sys.exit(main())
