"""A strict reader of the DXF the program writes: the group-code grammar
itself, which ezdxf forgives (a missing z, a missing alignment group, an
EOF left off all read back as a drawing).

usage: dxf_grammar.py FILE.dxf...   (or import it and call faults(path))

What a file must be: pairs of lines, a group code right-aligned in three
columns and its value; the sections HEADER, TABLES, BLOCKS, ENTITIES in
that order, each SECTION ... ENDSEC; each table's count its entries'; every
entity of a kind below with exactly its groups (a polyline on CUT closed,
its bulges no more than a half-turn), in order, each point's
x, y and z together, on a layer of the table below that the file's LAYER
table declares; coordinates with 6 decimals; (0, EOF) last and nothing after.

    faults("caliper.dxf") -> []
    faults("no-eof.dxf")  -> ["the last pair is (0, 'ENDSEC'), not (0, 'EOF')"]
"""
import re
import sys

# The layers a drawing may use; a new layer is one more name here.
LAYERS = {"0", "CUT", "MAIN", "VERNIER", "NOTES", "READING"}

# Each entity kind: its groups in the order written, "?" after a run of
# groups that may be left out together (the alignment of a centred text);
# a new kind is one more row here.
ENTITIES = {
    "LINE": ["8", "10", "20", "30", "11", "21", "31"],
    "TEXT": ["8", "10", "20", "30", "40", "1", "50?", "72? 11? 21? 31?"],
    "POLYLINE": ["8", "62?", "66", "10", "20", "30", "70?"],
    "CIRCLE": ["8", "10", "20", "30", "40"],
    "VERTEX": ["8", "10", "20", "30", "42?", "70?"],
    "SEQEND": ["8"],
}

# A table's entries and their groups, likewise.
TABLE_ENTRIES = {
    "LTYPE": ["2", "70", "3", "72", "73", "40"],
    "LAYER": ["2", "70", "62", "6"],
    "STYLE": ["2", "70", "40", "41", "50", "71", "42", "3", "4"],
}

SECTIONS = ["HEADER", "TABLES", "BLOCKS", "ENTITIES"]

COORD = re.compile(r"-?[0-9]+\.[0-9]{6}\Z")
INTEGER = re.compile(r"-?[0-9]+\Z")
REAL = re.compile(r"-?[0-9]+\.[0-9]+\Z")


def value_fault(code, value):
    """Why a value does not suit its group code, or None."""
    if any(ord(c) < 0x20 or ord(c) > 0x7e for c in value):
        return "a character that is not printable ASCII"
    if 10 <= code <= 39:
        return None if COORD.match(value) else "not a coordinate of 6 decimals"
    if 40 <= code <= 59:
        return None if COORD.match(value) or REAL.match(value) else "not a real"
    if 60 <= code <= 79:
        return None if INTEGER.match(value) else "not an integer"
    return None


def pairs_of(path, faults):
    with open(path, "rb") as f:
        data = f.read()
    if not data.endswith(b"\n"):
        faults.append("the file does not end with a line end")
    lines = data.decode("ascii", errors="replace").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if len(lines) % 2 != 0:
        faults.append(f"{len(lines)} lines: not pairs of a code and a value")
    pairs = []
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i], lines[i + 1]
        if not re.match(r" *-?[0-9]+\Z", code) or len(code) != max(3, len(code.strip())):
            faults.append(f"line {i + 1}: {code!r} is no group code of three columns")
            continue
        pairs.append((int(code), value, i + 1))
        why = value_fault(int(code), value)
        if why:
            faults.append(f"line {i + 2}: group {int(code)} {value!r}: {why}")
    return pairs


def groups_fault(kind, codes, pattern):
    """Whether the codes of one entity follow its pattern (None) or why not."""
    at = 0
    for item in pattern:
        run = item.split()
        optional = all(r.endswith("?") for r in run)
        wanted = [int(r.rstrip("?")) for r in run]
        present = codes[at:at + len(wanted)] == wanted
        if present:
            at += len(wanted)
        elif not optional:
            return f"{kind}: groups {codes}, not {' '.join(pattern)}"
    if at != len(codes):
        return f"{kind}: groups {codes}, not {' '.join(pattern)}"
    return None


def faults(path):
    found = []
    pairs = pairs_of(path, found)
    if not pairs or pairs[-1][:2] != (0, "EOF"):
        last = pairs[-1][:2] if pairs else None
        found.append(f"the last pair is {last}, not (0, 'EOF')")
    elif any(p[:2] == (0, "EOF") for p in pairs[:-1]):
        found.append("an EOF before the end")
    # The records: each (0, NAME) and the groups up to the next.
    records = []
    for code, value, line in pairs:
        if code == 0:
            records.append((value, line, []))
        elif records:
            records[-1][2].append((code, value))
        else:
            found.append(f"line {line}: group {code} before any (0, ...) record")
    sections, declared, polyline = [], set(), None
    i = 0
    while i < len(records):
        name, line, groups = records[i]
        if name == "EOF":
            break
        codes = [g[0] for g in groups]
        if name != "SECTION" or codes[:1] != [2]:
            found.append(f"line {line}: {name} {groups} where a SECTION and its name belong")
            i += 1
            continue
        section = groups[0][1]
        if section != "HEADER" and len(codes) != 1:
            found.append(f"line {line}: section {section} has groups {codes[1:]} of its own")
        sections.append(section)
        i += 1
        while i < len(records) and records[i][0] != "ENDSEC":
            name, line, groups = records[i]
            codes = [g[0] for g in groups]
            if section == "TABLES":
                if name == "TABLE":
                    table = dict(groups).get(2)
                    count = int(dict(groups).get(70, "-1"))
                    entries = []
                    i += 1
                    while i < len(records) and records[i][0] != "ENDTAB":
                        entries.append(records[i])
                        i += 1
                    if len(entries) != count:
                        found.append(f"line {line}: table {table} counts {count}, has {len(entries)}")
                    for ename, eline, egroups in entries:
                        pattern = TABLE_ENTRIES.get(ename)
                        if ename != table or pattern is None:
                            found.append(f"line {eline}: a {ename} in table {table}")
                            continue
                        why = groups_fault(ename, [g[0] for g in egroups], pattern)
                        if why:
                            found.append(f"line {eline}: {why}")
                        if ename == "LAYER":
                            declared.add(dict(egroups).get(2))
                else:
                    found.append(f"line {line}: {name} in TABLES outside a table")
            elif section == "ENTITIES":
                pattern = ENTITIES.get(name)
                if pattern is None:
                    found.append(f"line {line}: an entity {name} of no known kind")
                else:
                    why = groups_fault(name, codes, pattern)
                    if why:
                        found.append(f"line {line}: {why}")
                    layer = dict(groups).get(8)
                    if layer not in LAYERS or layer not in declared:
                        found.append(f"line {line}: {name} on layer {layer!r}, "
                                     f"{'not in the LAYER table' if layer in LAYERS else 'unknown'}")
                    # A bulge is the tangent of a quarter of its arc's angle:
                    # no arc the writer draws turns more than half a circle.
                    bulge = dict(groups).get(42)
                    if name == "VERTEX" and bulge is not None and not 0 < abs(float(bulge)) <= 1:
                        found.append(f"line {line}: a bulge of {bulge}")
                    # An outline to cut is closed; a stroke of the engraving
                    # font need not be.
                    closed = dict(groups).get(70, "0")
                    if name == "POLYLINE" and (closed not in ("0", "1") or
                                               (layer == "CUT" and closed != "1")):
                        found.append(f"line {line}: a POLYLINE on {layer} with flags {closed}")
                    # A polyline's vertices follow it, and a SEQEND ends them.
                    if name == "POLYLINE":
                        if polyline is not None:
                            found.append(f"line {line}: a POLYLINE inside another")
                        polyline = line
                    elif name in ("VERTEX", "SEQEND") and polyline is None:
                        found.append(f"line {line}: a {name} outside a POLYLINE")
                    elif name == "SEQEND":
                        polyline = None
                    elif name not in ("VERTEX",) and polyline is not None:
                        found.append(f"line {line}: a {name} inside the POLYLINE of line {polyline}")
                        polyline = None
            else:
                found.append(f"line {line}: a record {name} in {section}")
            i += 1
        if i >= len(records):
            found.append(f"section {section}: no ENDSEC")
        elif records[i][2]:
            found.append(f"line {records[i][1]}: an ENDSEC with groups")
        i += 1
    if polyline is not None:
        found.append(f"line {polyline}: a POLYLINE with no SEQEND")
    if sections != SECTIONS:
        found.append(f"the sections {sections}, not {SECTIONS}")
    found.extend(header_faults(pairs))
    return found


def header_faults(pairs):
    """The header's variables: each a (9, $NAME) and the groups it has."""
    found = []
    want = {"$ACADVER": [1], "$INSUNITS": [70], "$MEASUREMENT": [70], "$EXTMIN": [10, 20, 30],
            "$EXTMAX": [10, 20, 30]}
    seen = {}
    header = []
    inside = False
    for code, value, line in pairs:
        if (code, value) == (2, "HEADER"):
            inside = True
            continue
        if inside and (code, value) == (0, "ENDSEC"):
            break
        if inside:
            header.append((code, value, line))
    name = None
    for code, value, line in header:
        if code == 9:
            name = value
            seen[name] = []
        elif name is None:
            found.append(f"line {line}: a group {code} before any header variable")
        else:
            seen[name].append(code)
    for name, codes in want.items():
        if seen.get(name) != codes:
            found.append(f"header {name}: groups {seen.get(name)}, not {codes}")
    for name in seen:
        if name not in want:
            found.append(f"header {name}: no such variable is written")
    units = [v for c, v, _ in header if c == 70]
    if units and units[0] not in ("1", "4", "5"):
        found.append(f"$INSUNITS {units[0]}: not 1 (in), 4 (mm) or 5 (cm)")
    # Inches are imperial (0), millimetres and centimetres metric (1).
    if len(units) > 1 and units[1] != ("0" if units[0] == "1" else "1"):
        found.append(f"$MEASUREMENT {units[1]} with $INSUNITS {units[0]}")
    if seen.get("$ACADVER") == [1] and ("1", "AC1009") not in [(str(c), v) for c, v, _ in header]:
        found.append("$ACADVER is not AC1009 (R12)")
    return found


if __name__ == "__main__":
    bad = 0
    for path in sys.argv[1:]:
        for fault in faults(path):
            print(f"{path}: {fault}")
            bad += 1
    sys.exit(1 if bad else 0)
