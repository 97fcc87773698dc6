#!/usr/bin/python3
"""Writes draw/strokes_font.inc, the engraving font's glyphs, from a Hershey font.

    /usr/bin/python3 tools/strokes_font.py [FONT.jhf] > draw/strokes_font.inc

The font is the Hershey simplex Roman as Debian's hershey-fonts-data ships
it (/usr/share/hershey-fonts/rowmans.jhf, Hershey's glyphs 700 to 731 and
501 to 626: the single-stroke face). Its futural.jhf is the same face with
some punctuation drawn off the baseline, so rowmans.jhf is the one read.

A .jhf file has one glyph per ASCII character from the space on, each a
record: its Hershey number (5 columns), its vertex count (3), the left and
right bearings as one vertex, then the vertices, each two letters whose
codes less that of 'R' are x and y (y down), " R" lifting the pen. A long
record may run over several lines. Only the characters the drawings need
are written; the program draws any other as '?'.

The tables: one point array of small integers, x from the glyph's left
bearing and y from the baseline (down), a point with x = kPenUp between two
polylines; and per character the offset of its first point, its point
count and its advance, all in the font's own grid, where a capital is
kCapUnits high.
"""

import sys

FONT = "/usr/share/hershey-fonts/rowmans.jhf"

# What the drawings write: numbers (with the marks of angles), the title,
# the calibration words. ';' is in the title before a warning; '?' stands
# for everything else.
ASCII = (
    "0123456789"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "abcdefghijklmnopqrstuvwxyz"
    " .,-+/=:%()'\";?"
)
# The degree sign is Hershey's glyph 718, a small circle at cap height;
# the ASCII-ordered file keeps it in the slot of DEL (127).
DEGREE_NUMBER = 718
DEGREE_SLOT = 127 - 32

BASELINE = 9  # the font's y of the baseline: 'F' (-12) is the top of a capital
CAP_UNITS = 21
PEN_UP = -128
MAX_POINTS = 64  # draw/strokes.h's kMaxStrokePoints


def records(path):
    """Each glyph's (number, vertex text), continuation lines joined."""
    out = []
    with open(path, encoding="ascii") as f:
        lines = [line.rstrip("\r\n") for line in f]
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if not line.strip():
            continue
        number = int(line[0:5])
        count = int(line[5:8])
        body = line[8:]
        while len(body) < 2 * count and i < len(lines):
            body += lines[i]
            i += 1
        if len(body) != 2 * count:
            sys.exit(f"strokes_font: glyph {number}: {len(body)} letters for {count} vertices")
        out.append((number, body))
    return out


def glyph(number, body):
    """(advance, polylines) in the font's grid, x from the left bearing, y from the baseline."""
    left = ord(body[0]) - ord("R")
    right = ord(body[1]) - ord("R")
    lines = [[]]
    for k in range(2, len(body), 2):
        pair = body[k : k + 2]
        if pair == " R":
            lines.append([])
            continue
        x = ord(pair[0]) - ord("R") - left
        y = ord(pair[1]) - ord("R") - BASELINE
        lines[-1].append((x, y))
    lines = [line for line in lines if line]
    for line in lines:
        if len(line) < 2:
            sys.exit(f"strokes_font: glyph {number} has a polyline of one point")
        if len(line) > MAX_POINTS:
            sys.exit(f"strokes_font: glyph {number} has a polyline of {len(line)} points")
        for x, y in line:
            if not (-127 <= x <= 127 and -127 <= y <= 127):
                sys.exit(f"strokes_font: glyph {number} leaves the int8 grid")
    return right - left, lines


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else FONT
    font = records(path)
    if len(font) < 96:
        sys.exit(f"strokes_font: {path}: {len(font)} glyphs, not the 96 of an ASCII font")
    if font[DEGREE_SLOT][0] != DEGREE_NUMBER:
        sys.exit(f"strokes_font: {path}: slot 127 is glyph {font[DEGREE_SLOT][0]}, not 718")
    cap = font[ord("A") - 32][1]
    tops = [ord(cap[k + 1]) - ord("R") for k in range(2, len(cap), 2) if cap[k : k + 2] != " R"]
    if max(tops) - min(tops) != CAP_UNITS or max(tops) != BASELINE:
        sys.exit(f"strokes_font: {path}: 'A' is not {CAP_UNITS} high on the baseline")

    wanted = [(ord(c), ord(c) - 32) for c in ASCII] + [(0xB0, DEGREE_SLOT)]
    points = []
    entries = {}
    for code, slot in wanted:
        number, body = font[slot]
        advance, lines = glyph(number, body)
        first = len(points)
        for n, line in enumerate(lines):
            if n > 0:
                points.append((PEN_UP, 0))
            points.extend(line)
        entries[code] = (first, len(points) - first, advance, number)
    if len(points) >= 1 << 16:
        sys.exit("strokes_font: more points than a 16-bit offset reaches")

    def shown(code):
        if code == 0xB0:
            return "degree sign"
        if code not in entries:
            return f"{code} as '?'"
        return "'\\''" if chr(code) == "'" else f"'{chr(code)}'"

    w = sys.stdout.write
    w("// The engraving font's glyphs, written by tools/strokes_font.py from the\n")
    w("// Hershey simplex Roman (hershey-fonts-data's rowmans.jhf); do not edit.\n")
    w("//\n")
    w("// The Hershey Fonts were originally created by Dr. A. V. Hershey while\n")
    w("// working at the U. S. National Bureau of Standards. The format of the\n")
    w("// Font data in this distribution was originally created by James Hurt,\n")
    w("// Cognition, Inc., 900 Technology Park Drive, Billerica, MA 01821.\n")
    w("// (Their terms of use: README.md, \"The engraving font\".)\n\n")
    w(f"constexpr int kCapUnits = {CAP_UNITS};\n")
    w(f"constexpr std::int8_t kPenUp = {PEN_UP};\n\n")
    w("// clang-format off\n")
    w("// x from the left bearing, y down from the baseline; {kPenUp, 0} lifts the pen.\n")
    w("constexpr GlyphPoint kGlyphPoints[] = {\n")
    for code, _ in wanted:
        first, count, _, number = entries[code]
        if count == 0:
            continue
        w(f"    // {shown(code)}, Hershey {number}\n")
        line = "   "
        for x, y in points[first : first + count]:
            item = " {kPenUp, 0}," if x == PEN_UP else f" {{{x}, {y}}},"
            if len(line) + len(item) > 100:
                w(line + "\n")
                line = "   "
            line += item
        w(line + "\n")
    w("};\n")
    w("// clang-format on\n\n")
    w("// Per character from the space (32) to '~' (126), then the degree sign:\n")
    w("// its first point, its point count and its advance. A character the\n")
    w("// drawings do not write has the glyph of '?'.\n")
    w("constexpr Glyph kGlyphs[] = {\n")
    unknown = entries[ord("?")]
    rows = []
    for code in list(range(32, 127)) + [0xB0]:
        first, count, advance, number = entries.get(code, unknown)
        rows.append((f"{{{first}, {count}, {advance}}},", f"// {shown(code)}, Hershey {number}"))
    column = max(len(entry) for entry, _ in rows)
    for entry, comment in rows:
        w(f"    {entry:<{column}}  {comment}\n")
    w("};\n")


if __name__ == "__main__":
    main()
