#!/usr/bin/env python3
"""Each hicolor icon is a PNG of its folder's size with the plane on it: some pixels opaque,
the corners clear.  IconCheck.py HICOLOR NAME SIZE..."""
import struct
import sys
import zlib


def pixels(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    at, chunks, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks += body
        at += 12 + length
    width, height, depth, colour = header[:4]
    if depth != 8 or colour != 6:
        raise ValueError("not 8-bit RGBA")
    raw, rows, stride, prev = zlib.decompress(chunks), [], width * 4, bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b, c = prev[x], prev[x - 4] if x >= 4 else 0
            if kind == 1: line[x] = (line[x] + a) & 255
            elif kind == 2: line[x] = (line[x] + b) & 255
            elif kind == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, rows


def main():
    folder, name, sizes = sys.argv[1], sys.argv[2], [int(s) for s in sys.argv[3:]]
    faults = 0
    for size in sizes:
        path = f"{folder}/{size}x{size}/apps/{name}.png"
        try:
            width, height, rows = pixels(path)
        except (OSError, ValueError) as e:
            print(f"{path}: {e}")
            faults += 1
            continue
        alpha = [row[x * 4 + 3] for row in rows for x in range(width)]
        opaque = sum(1 for a in alpha if a >= 200)
        corners = [rows[0][3], rows[0][width * 4 - 1], rows[-1][3], rows[-1][width * 4 - 1]]
        if (width, height) != (size, size):
            print(f"{path}: {width}x{height}, expected {size}x{size}")
            faults += 1
        elif opaque < width * height // 10 or any(corners):
            print(f"{path}: {opaque} of {width * height} pixels opaque, corners {corners}: no plane on a clear ground")
            faults += 1
    print(f"{len(sizes) - faults} of {len(sizes)} icons good")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
