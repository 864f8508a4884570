#!/usr/bin/env python3
"""Draws the report's footer images into resources/:

  orsolin_wordmark_white.png  2000 x 338  white lettering (dark report style)
  orsolin_wordmark_black.png  2000 x 338  black lettering (light report style)
  kavrel_badge_light.png      1110 x 151  light credit line (dark report style)
  kavrel_badge_dark.png       1076 x 151  dark credit line (light report style)

The lettering is a small geometric stroke alphabet drawn with round-capped
strokes and anti-aliased from the exact distance to each stroke; the
background is transparent. Needs only the Python standard library.

Usage: tools/make_report_images.py [output folder]
"""

import math
import struct
import sys
import zlib
from pathlib import Path


def arc(cx, cy, rx, ry, start_degrees, end_degrees, steps=48):
    points = []
    for i in range(steps + 1):
        angle = math.radians(start_degrees + (end_degrees - start_degrees) * i / steps)
        points.append((cx + rx * math.cos(angle), cy + ry * math.sin(angle)))
    return points


# Each glyph: (advance width, list of polylines) in units of the cap height,
# y up from the baseline; the polylines are stroke centre lines.
GLYPHS = {
    "A": (0.70, [[(0, 0), (0.35, 1), (0.70, 0)], [(0.13, 0.36), (0.57, 0.36)]]),
    "D": (0.70, [[(0.25, 0), (0, 0), (0, 1), (0.25, 1)] + arc(0.25, 0.5, 0.45, 0.5, 90, -90)]),
    "E": (0.55, [[(0.55, 1), (0, 1), (0, 0), (0.55, 0)], [(0, 0.5), (0.45, 0.5)]]),
    "H": (0.65, [[(0, 0), (0, 1)], [(0.65, 0), (0.65, 1)], [(0, 0.5), (0.65, 0.5)]]),
    "I": (0.00, [[(0, 0), (0, 1)]]),
    "K": (0.60, [[(0, 0), (0, 1)], [(0.60, 1), (0, 0.40)], [(0.21, 0.61), (0.62, 0)]]),
    "L": (0.50, [[(0, 1), (0, 0), (0.50, 0)]]),
    "M": (0.80, [[(0, 0), (0, 1), (0.40, 0.32), (0.80, 1), (0.80, 0)]]),
    "N": (0.72, [[(0, 0), (0, 1), (0.72, 0), (0.72, 1)]]),
    "O": (1.00, [arc(0.5, 0.5, 0.5, 0.5, 0, 360, 120)]),
    "R": (0.60, [[(0, 0), (0, 1), (0.32, 1)] + arc(0.32, 0.75, 0.25, 0.25, 90, -90) + [(0, 0.5)],
                 [(0.30, 0.5), (0.60, 0)]]),
    "S": (0.60, [arc(0.30, 0.75, 0.30, 0.25, 20, 270, 40) + arc(0.30, 0.25, 0.30, 0.25, 90, -160, 40)]),
    "T": (0.60, [[(0, 1), (0.60, 1)], [(0.30, 1), (0.30, 0)]]),
    "U": (0.62, [[(0, 1), (0, 0.31)] + arc(0.31, 0.31, 0.31, 0.31, 180, 360) + [(0.62, 1)]]),
    "V": (0.70, [[(0, 1), (0.35, 0), (0.70, 1)]]),
    "W": (1.00, [[(0, 1), (0.25, 0), (0.50, 0.70), (0.75, 0), (1.00, 1)]]),
}


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.layers = []  # (colour, coverage list)

    def layer(self, colour):
        coverage = [0.0] * (self.width * self.height)
        self.layers.append((colour, coverage))
        return coverage

    def stroke(self, coverage, a, b, radius):
        """Round-capped stroke from a to b (pixel coordinates)."""
        (ax, ay), (bx, by) = a, b
        x0 = max(0, int(math.floor(min(ax, bx) - radius - 1)))
        x1 = min(self.width - 1, int(math.ceil(max(ax, bx) + radius + 1)))
        y0 = max(0, int(math.floor(min(ay, by) - radius - 1)))
        y1 = min(self.height - 1, int(math.ceil(max(ay, by) + radius + 1)))
        dx, dy = bx - ax, by - ay
        length_squared = dx * dx + dy * dy
        for y in range(y0, y1 + 1):
            py = y + 0.5
            row = y * self.width
            for x in range(x0, x1 + 1):
                px = x + 0.5
                if length_squared > 0:
                    t = ((px - ax) * dx + (py - ay) * dy) / length_squared
                    t = 0.0 if t < 0 else 1.0 if t > 1 else t
                else:
                    t = 0.0
                distance = math.hypot(px - (ax + t * dx), py - (ay + t * dy))
                value = radius - distance + 0.5
                if value > 0:
                    value = 1.0 if value > 1 else value
                    if value > coverage[row + x]:
                        coverage[row + x] = value

    def disc(self, coverage, centre, radius):
        self.stroke(coverage, centre, centre, radius)

    def polyline(self, coverage, points, radius):
        for a, b in zip(points, points[1:]):
            self.stroke(coverage, a, b, radius)

    def png(self):
        rows = []
        for y in range(self.height):
            row = bytearray([0])  # filter type None
            for x in range(self.width):
                index = y * self.width + x
                colour, alpha = (0, 0, 0), 0.0
                for layer_colour, coverage in self.layers:
                    if coverage[index] > alpha:
                        colour, alpha = layer_colour, coverage[index]
                row += bytes(colour) + bytes([int(round(alpha * 255))])
            rows.append(bytes(row))
        raw = b"".join(rows)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def text_width(text, tracking, word_space):
    width = 0.0
    for i, letter in enumerate(text):
        width += word_space if letter == " " else GLYPHS[letter][0]
        if i + 1 < len(text) and letter != " " and text[i + 1] != " ":
            width += tracking
    return width


def draw_text(canvas, coverage, text, left, baseline, cap_height, stroke_width, tracking, word_space):
    radius = stroke_width / 2
    x = left
    for i, letter in enumerate(text):
        if letter == " ":
            x += word_space * cap_height
            continue
        advance, lines = GLYPHS[letter]
        for line in lines:
            points = [(x + u * cap_height, baseline - v * cap_height) for u, v in line]
            canvas.polyline(coverage, points, radius)
        x += advance * cap_height
        if i + 1 < len(text) and text[i + 1] != " ":
            x += tracking * cap_height


def wordmark(colour):
    canvas = Canvas(2000, 338)
    ink = canvas.layer(colour)
    cap_height, stroke_width, tracking = 200.0, 30.0, 0.42
    word = "ORSOLIN"
    width = text_width(word, tracking, 0) * cap_height
    baseline = (338 + cap_height) / 2
    draw_text(canvas, ink, word, (2000 - width) / 2, baseline, cap_height, stroke_width, tracking, 0)
    return canvas


def badge(width, colour, mark_colour):
    height = 151
    canvas = Canvas(width, height)
    ink = canvas.layer(colour)
    mark = canvas.layer(mark_colour)
    cap_height, stroke_width, tracking, word_space = 52.0, 8.0, 0.30, 0.85
    line = "MADE WITH KAVREL"
    mark_radius, mark_gap = 50.0, 36.0
    text_extent = text_width(line, tracking, word_space) * cap_height
    total = 2 * mark_radius + mark_gap + text_extent
    left = (width - total) / 2
    centre = (left + mark_radius, height / 2)
    # The brand mark: a ring around a diamond.
    canvas.polyline(mark, [(centre[0] + x, centre[1] + y)
                           for x, y in arc(0, 0, mark_radius - 5, mark_radius - 5, 0, 360, 96)], 5)
    diamond = [(0, -24), (24, 0), (0, 24), (-24, 0), (0, -24)]
    canvas.polyline(mark, [(centre[0] + x, centre[1] + y) for x, y in diamond], 6)
    canvas.disc(mark, centre, 8)
    draw_text(canvas, ink, line, left + 2 * mark_radius + mark_gap, (height + cap_height) / 2,
              cap_height, stroke_width, tracking, word_space)
    return canvas


def main():
    root = Path(__file__).resolve().parent.parent
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "resources"
    folder.mkdir(parents=True, exist_ok=True)
    amber = (216, 164, 53)
    images = {
        "orsolin_wordmark_white.png": wordmark((255, 255, 255)),
        "orsolin_wordmark_black.png": wordmark((0, 0, 0)),
        "kavrel_badge_light.png": badge(1110, (236, 242, 240), amber),
        "kavrel_badge_dark.png": badge(1076, (30, 36, 38), (158, 110, 31)),
    }
    for name, canvas in images.items():
        (folder / name).write_bytes(canvas.png())


if __name__ == "__main__":
    main()
