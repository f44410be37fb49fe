#!/usr/bin/env python3
"""Writes the profile and global chat art SVG sources under content/art/main/profile/.

Sprites: the avatar choices "profile/avatar_00" ... "profile/avatar_19" (64x64),
the drop-down arrow "profile/arrow" and the colour swatch "profile/swatch".
Run from the repository root: python3 tools/art/make_profile_art.py
The outputs are committed; rerun after changing this script.
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "main",
                    "profile")
COUNT = 20

GROUNDS = ["#4C9BE8", "#E0533D", "#7BC67B", "#F5C518", "#9B6FD6"]
SKINS = ["#F2D0B1", "#D9A57E", "#A9714B", "#7A4E32"]
HAIRS = ["#2B1D12", "#6B3E1F", "#C9A227", "#B0B0B0", "#8C2A1C"]


def svg(w, h, body):
    return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{w}' height='{h}' "
            f"viewBox='0 0 {w} {h}'>{body}</svg>\n")


def avatar(i):
    ground = GROUNDS[i % len(GROUNDS)]
    skin = SKINS[(i // 5) % len(SKINS)]
    hair = HAIRS[(i * 3) % len(HAIRS)]
    long_hair = i % 2 == 1
    body = [f"<circle cx='32' cy='32' r='32' fill='{ground}'/>",
            f"<path d='M10 64C10 48 20 42 32 42C44 42 54 48 54 64Z' fill='#FFFFFF' opacity='0.85'/>"]
    if long_hair:
        body.append(f"<path d='M16 30C16 14 48 14 48 30L50 50L14 50Z' fill='{hair}'/>")
    body.append(f"<circle cx='32' cy='28' r='13' fill='{skin}'/>")
    body.append(f"<path d='M19 26C19 14 45 14 45 26C40 20 26 20 19 26Z' fill='{hair}'/>")
    body.append("<circle cx='27' cy='29' r='1.8' fill='#222'/><circle cx='37' cy='29' r='1.8' fill='#222'/>")
    body.append("<path d='M27 35Q32 39 37 35' fill='none' stroke='#222' stroke-width='1.6' "
                "stroke-linecap='round'/>")
    return svg(64, 64, "".join(body))


def main():
    os.makedirs(ROOT, exist_ok=True)
    for i in range(COUNT):
        with open(os.path.join(ROOT, "avatar_%02d.svg" % i), "w") as f:
            f.write(avatar(i))
    with open(os.path.join(ROOT, "arrow.svg"), "w") as f:
        f.write(svg(24, 24, "<path d='M5 8L12 16L19 8' fill='none' stroke='#FFFFFF' stroke-width='3' "
                            "stroke-linecap='round' stroke-linejoin='round'/>"))
    with open(os.path.join(ROOT, "swatch.svg"), "w") as f:
        f.write(svg(40, 40, "<circle cx='20' cy='20' r='17' fill='#FFFFFF' stroke='#000000' "
                            "stroke-opacity='0.35' stroke-width='2'/>"))


if __name__ == "__main__":
    main()
