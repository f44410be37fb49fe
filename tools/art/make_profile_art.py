#!/usr/bin/env python3
"""Writes the profile and global chat art SVG sources under content/art/main/profile/.

Sprites: the avatar choices "profile/avatar_00" ... "profile/avatar_19" (64x64),
the drop-down arrow "profile/arrow" and the colour swatch "profile/swatch".
The same avatars as the local server's built-in avatar pictures,
content/images/avatars/00.png ... 19.png (128x128), which a saved choice shows, and the
client's default avatar picture content/resources/Images/defaultAvatar.png (128x128).
Run from the repository root: python3 tools/art/make_profile_art.py
The outputs are committed; rerun after changing this script.
"""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "main",
                    "profile")
PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "images",
                        "avatars")
DEFAULT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "resources",
                       "Images", "defaultAvatar.png")
COUNT = 20
PICTURE_SIDE = 128

GROUNDS = ["#4C9BE8", "#E0533D", "#7BC67B", "#F5C518", "#9B6FD6"]
SKINS = ["#F2D0B1", "#D9A57E", "#A9714B", "#7A4E32"]
HAIRS = ["#2B1D12", "#6B3E1F", "#C9A227", "#B0B0B0", "#8C2A1C"]


def svg(w, h, body):
    return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{w}' height='{h}' "
            f"viewBox='0 0 {w} {h}'>{body}</svg>\n")


# An avatar is a list of shapes on a 64x64 ground, each drawn as SVG and as pixels:
#   ("circle", cx, cy, r, colour, opacity)
#   ("path", [segments], colour, opacity)    segments: ("M", x, y), ("L", x, y),
#                                            ("C", x1, y1, x2, y2, x, y), ("Z",)
#   ("stroke", [segments], colour, width)    round caps
def avatar_shapes(i):
    ground = GROUNDS[i % len(GROUNDS)]
    skin = SKINS[(i // 5) % len(SKINS)]
    hair = HAIRS[(i * 3) % len(HAIRS)]
    shapes = [("circle", 32, 32, 32, ground, 1),
              ("path", [("M", 10, 64), ("C", 10, 48, 20, 42, 32, 42), ("C", 44, 42, 54, 48, 54, 64),
                        ("Z",)], "#FFFFFF", 0.85)]
    if i % 2 == 1:
        shapes.append(("path", [("M", 16, 30), ("C", 16, 14, 48, 14, 48, 30), ("L", 50, 50),
                                ("L", 14, 50), ("Z",)], hair, 1))
    shapes.append(("circle", 32, 28, 13, skin, 1))
    shapes.append(("path", [("M", 19, 26), ("C", 19, 14, 45, 14, 45, 26),
                            ("C", 40, 20, 26, 20, 19, 26), ("Z",)], hair, 1))
    shapes.append(("circle", 27, 29, 1.8, "#222222", 1))
    shapes.append(("circle", 37, 29, 1.8, "#222222", 1))
    # The quadratic smile Q32 39 as its cubic.
    shapes.append(("stroke", [("M", 27, 35), ("C", 30.333, 37.667, 33.667, 37.667, 37, 35)],
                   "#222222", 1.6))
    return shapes


# The default avatar: a light figure on a grey square.
DEFAULT_SHAPES = [("path", [("M", 0, 0), ("L", 64, 0), ("L", 64, 64), ("L", 0, 64), ("Z",)],
                   "#788291", 1),
                  ("circle", 32, 22.5, 11, "#E6E6E6", 1),
                  ("ellipse", 32, 62, 22, 26, "#E6E6E6")]


def fmt(v):
    return ("%.3f" % v).rstrip("0").rstrip(".")


def path_data(segments):
    out = []
    for s in segments:
        out.append(s[0] + " ".join(fmt(v) for v in s[1:]))
    return "".join(out)


def avatar_svg(i):
    body = []
    for s in avatar_shapes(i):
        if s[0] == "circle":
            _, cx, cy, r, colour, opacity = s
            extra = f" opacity='{fmt(opacity)}'" if opacity != 1 else ""
            body.append(f"<circle cx='{fmt(cx)}' cy='{fmt(cy)}' r='{fmt(r)}' fill='{colour}'{extra}/>")
        elif s[0] == "path":
            _, segments, colour, opacity = s
            extra = f" opacity='{fmt(opacity)}'" if opacity != 1 else ""
            body.append(f"<path d='{path_data(segments)}' fill='{colour}'{extra}/>")
        else:
            _, segments, colour, width = s
            body.append(f"<path d='{path_data(segments)}' fill='none' stroke='{colour}' "
                        f"stroke-width='{fmt(width)}' stroke-linecap='round'/>")
    return svg(64, 64, "".join(body))


# --- pixels: polygons filled by sub-scanlines, coverage summed per pixel.

def flatten(segments, steps=24):
    points, start, at = [], None, None
    for s in segments:
        if s[0] == "M":
            at = start = (s[1], s[2])
            points.append(at)
        elif s[0] == "L":
            at = (s[1], s[2])
            points.append(at)
        elif s[0] == "C":
            x0, y0 = at
            for k in range(1, steps + 1):
                t = k / steps
                u = 1 - t
                x = u ** 3 * x0 + 3 * u * u * t * s[1] + 3 * u * t * t * s[3] + t ** 3 * s[5]
                y = u ** 3 * y0 + 3 * u * u * t * s[2] + 3 * u * t * t * s[4] + t ** 3 * s[6]
                points.append((x, y))
            at = (s[5], s[6])
        else:
            at = start
    return points


def circle_points(cx, cy, r, steps=96):
    return [(cx + r * math.cos(2 * math.pi * k / steps), cy + r * math.sin(2 * math.pi * k / steps))
            for k in range(steps)]


def thick_line(points, width):
    """The outline of a polyline drawn `width` wide, and its round caps as circles."""
    half = width / 2
    left, right = [], []
    for k, (x, y) in enumerate(points):
        a = points[max(k - 1, 0)]
        b = points[min(k + 1, len(points) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy) or 1
        nx, ny = -dy / n * half, dx / n * half
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    caps = [circle_points(points[0][0], points[0][1], half, 24),
            circle_points(points[-1][0], points[-1][1], half, 24)]
    return [left + right[::-1]] + caps


def coverage(polygon, side, scale, sub=4):
    """Per pixel, the share of the pixel the polygon covers (non-zero winding)."""
    cover = [[0.0] * side for _ in range(side)]
    pts = [(x * scale, y * scale) for x, y in polygon]
    edges = list(zip(pts, pts[1:] + pts[:1]))
    top = max(0, int(min(p[1] for p in pts)))
    bottom = min(side, int(math.ceil(max(p[1] for p in pts))))
    for row in range(top, bottom):
        for k in range(sub):
            y = row + (k + 0.5) / sub
            crossings = []
            for (x0, y0), (x1, y1) in edges:
                if (y0 <= y < y1) or (y1 <= y < y0):
                    crossings.append((x0 + (y - y0) * (x1 - x0) / (y1 - y0), 1 if y1 > y0 else -1))
            crossings.sort()
            winding = 0
            for n in range(len(crossings) - 1):
                winding += crossings[n][1]
                if winding == 0:
                    continue
                a, b = max(0.0, crossings[n][0]), min(float(side), crossings[n + 1][0])
                px = int(a)
                while px < b and px < side:
                    cover[row][px] += (min(b, px + 1) - max(a, px)) / sub
                    px += 1
    return cover


def rgb(colour):
    return tuple(int(colour[k:k + 2], 16) / 255 for k in (1, 3, 5))


def png(shapes, side=PICTURE_SIDE):
    scale = side / 64
    pixels = [[(0.0, 0.0, 0.0, 0.0)] * side for _ in range(side)]  # premultiplied
    for s in shapes:
        if s[0] == "circle":
            polygons, colour, opacity = [circle_points(s[1], s[2], s[3])], s[4], s[5]
        elif s[0] == "ellipse":
            polygons = [[(s[1] + (x - s[1]) * s[3] / s[4], y)
                         for x, y in circle_points(s[1], s[2], s[4])]]
            colour, opacity = s[5], 1
        elif s[0] == "path":
            polygons, colour, opacity = [flatten(s[1])], s[2], s[3]
        else:
            polygons, colour, opacity = thick_line(flatten(s[1]), s[3]), s[2], 1
        share = [[0.0] * side for _ in range(side)]
        for polygon in polygons:
            for y, row in enumerate(coverage(polygon, side, scale)):
                for x, c in enumerate(row):
                    share[y][x] = max(share[y][x], min(1.0, c))
        r, g, b = rgb(colour)
        for y in range(side):
            for x in range(side):
                a = share[y][x] * opacity
                if a > 0:
                    pr, pg, pb, pa = pixels[y][x]
                    pixels[y][x] = (r * a + pr * (1 - a), g * a + pg * (1 - a),
                                    b * a + pb * (1 - a), a + pa * (1 - a))
    rows = []
    for row in pixels:
        line = bytearray([0])
        for pr, pg, pb, pa in row:
            if pa <= 0:
                line += bytes(4)
            else:
                line += bytes([round(pr / pa * 255), round(pg / pa * 255), round(pb / pa * 255),
                               round(pa * 255)])
        rows.append(bytes(line))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main():
    os.makedirs(ROOT, exist_ok=True)
    os.makedirs(PICTURES, exist_ok=True)
    for i in range(COUNT):
        with open(os.path.join(ROOT, "avatar_%02d.svg" % i), "w") as f:
            f.write(avatar_svg(i))
        with open(os.path.join(PICTURES, "%02d.png" % i), "wb") as f:
            f.write(png(avatar_shapes(i)))
    with open(DEFAULT, "wb") as f:
        f.write(png(DEFAULT_SHAPES))
    with open(os.path.join(ROOT, "arrow.svg"), "w") as f:
        f.write(svg(24, 24, "<path d='M5 8L12 16L19 8' fill='none' stroke='#FFFFFF' stroke-width='3' "
                            "stroke-linecap='round' stroke-linejoin='round'/>"))
    with open(os.path.join(ROOT, "swatch.svg"), "w") as f:
        f.write(svg(40, 40, "<circle cx='20' cy='20' r='17' fill='#FFFFFF' stroke='#000000' "
                            "stroke-opacity='0.35' stroke-width='2'/>"))


if __name__ == "__main__":
    main()
