#!/usr/bin/python3
"""The web app's icons (192 and 512 pixels): a shelter's roof and door on the game's green,
drawn here so the repository holds no binary art. Usage: web-icons.py OUTPUT_FOLDER"""
import os
import struct
import sys
import zlib

GREEN = (29, 43, 34)
WALL = (243, 237, 220)
ROOF = (232, 176, 74)
DOOR = (122, 84, 52)


def pixel(x, y):
    """The colour at (x, y) in a unit square, y down."""
    # Roof: a triangle from (0.15, 0.5) to (0.85, 0.5) with its tip at (0.5, 0.18).
    if 0.18 <= y <= 0.5:
        half = 0.35 * (y - 0.18) / 0.32
        if abs(x - 0.5) <= half:
            return ROOF
    if 0.5 < y <= 0.82 and 0.24 <= x <= 0.76:
        if 0.42 <= x <= 0.58 and y >= 0.6:
            return DOOR
        return WALL
    return GREEN


def png(size):
    rows = bytearray()
    for j in range(size):
        rows.append(0)
        for i in range(size):
            rows.extend(pixel((i + 0.5) / size, (j + 0.5) / size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for size in (192, 512):
        with open(os.path.join(out, f"icon-{size}.png"), "wb") as f:
            f.write(png(size))


if __name__ == "__main__":
    main()
