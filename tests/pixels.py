"""Pixels of a rendered drawing, read without an imaging library: an
8-bit RGB(A) PNG decoded row by row, the dark runs of a row, and one row of
a drawing rendered by rsvg-convert."""
import os
import subprocess
import zlib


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


def band(svg, folder, name, top_mm, width_mm, per_mm=100):
    """One row of pixels at per_mm a mm (100 unless told), top_mm from the sheet's top."""
    png = os.path.join(folder, name + ".png")
    dpi = str(round(per_mm * 25.4))
    subprocess.run(["rsvg-convert", "-d", dpi, "-p", dpi, "-b", "white",
                    f"--top=-{top_mm}mm", f"--page-width={width_mm}mm", "--page-height=0.1mm",
                    "-o", png, svg], check=True)
    _, _, rows = png_rows(png)
    return rows[len(rows) // 2]
