#!/usr/bin/env python3
"""Draws the window header's wordmark into resources/:

  vellumar_wordmark_white.png  1600 x 118  white lettering, transparent background
  vellumar_wordmark_white.svg  the same strokes as vector art (the window prefers it)

The lettering is the report images' stroke alphabet, widely tracked so that it
reads as a thin band above the product title. Both files come from one list of
stroke centre lines, so they show the same shape. Needs only the Python
standard library.

Usage: tools/make_header_logo.py [output folder]
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ left in tools/
from make_report_images import GLYPHS, Canvas  # noqa: E402

WIDTH, HEIGHT = 1600, 118
CAP_HEIGHT = 96.0
STROKE_WIDTH = 12.0
WORD = "VELLUMAR"


def strokes():
    """The wordmark's polylines in pixel coordinates, centred in the image."""
    advances = sum(GLYPHS[letter][0] for letter in WORD) * CAP_HEIGHT
    # The tracking fills the width, leaving the stroke's round caps inside.
    tracking = (WIDTH - STROKE_WIDTH - 8.0 - advances) / (len(WORD) - 1)
    baseline = (HEIGHT + CAP_HEIGHT) / 2
    x = (STROKE_WIDTH + 8.0) / 2
    lines = []
    for letter in WORD:
        advance, polylines = GLYPHS[letter]
        for line in polylines:
            lines.append([(x + u * CAP_HEIGHT, baseline - v * CAP_HEIGHT) for u, v in line])
        x += advance * CAP_HEIGHT + tracking
    return lines


def png(lines):
    canvas = Canvas(WIDTH, HEIGHT)
    ink = canvas.layer((255, 255, 255))
    for line in lines:
        canvas.polyline(ink, line, STROKE_WIDTH / 2)
    return canvas.png()


def svg(lines):
    def points(line):
        return " ".join(f"{x:.1f},{y:.1f}" for x, y in line)

    body = "\n".join(f'    <polyline points="{points(line)}"/>' for line in lines)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
            f'viewBox="0 0 {WIDTH} {HEIGHT}">\n'
            f'  <g fill="none" stroke="#ffffff" stroke-width="{STROKE_WIDTH:g}" '
            f'stroke-linecap="round" stroke-linejoin="round">\n'
            f"{body}\n"
            "  </g>\n"
            "</svg>\n").encode("ascii")


def main():
    root = Path(__file__).resolve().parent.parent
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "resources"
    folder.mkdir(parents=True, exist_ok=True)
    lines = strokes()
    (folder / "vellumar_wordmark_white.png").write_bytes(png(lines))
    (folder / "vellumar_wordmark_white.svg").write_bytes(svg(lines))


if __name__ == "__main__":
    main()
