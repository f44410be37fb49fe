#!/usr/bin/env python3
"""Writes the room-list art SVG sources under content/art/roomlist/.

Run from the repository root: python3 tools/art/make_room_art.py
The outputs are committed; rerun after changing this script.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "roomlist")
FONT = "font-family='DejaVu Sans' font-weight='bold'"


def svg(w, h, body):
    return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{w}' height='{h}' "
            f"viewBox='0 0 {w} {h}'>{body}</svg>\n")


def plate(w, h, top, bottom, edge, radius):
    return (f"<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'>"
            f"<stop offset='0' stop-color='{top}'/><stop offset='1' stop-color='{bottom}'/>"
            f"</linearGradient></defs>"
            f"<rect x='1' y='3' width='{w - 2}' height='{h - 4}' rx='{radius}' fill='#000' fill-opacity='0.35'/>"
            f"<rect x='1' y='1' width='{w - 2}' height='{h - 4}' rx='{radius}' fill='url(#g)' "
            f"stroke='{edge}' stroke-width='2'/>")


# Panel switches and sort buttons: dark marks the one in force.
BUTTONS = {
    "ButtonDark": ("#123B66", "#0A2440", "#F5C518"),
    "ButtonLight": ("#5F8FC4", "#3F6A99", "#A9C6E8"),
    # Level tabs: dark marks the selected level.
    "TabDark": ("#F08C1A", "#C2610A", "#FFE08A"),
    "TabLight": ("#46698F", "#2E4A69", "#7FA3C9"),
}

LOCK = ("<rect x='8' y='18' width='24' height='18' rx='4' fill='#F5C518' stroke='#8A5A00' stroke-width='2'/>"
        "<path d='M13 18V13a7 7 0 0 1 14 0v5' fill='none' stroke='#8A5A00' stroke-width='3'/>"
        "<circle cx='20' cy='27' r='3' fill='#8A5A00'/>")

# Level pictures: the game's colours and mark, the level as stars and digits.
GAMES = {
    "TienLen": ("#1E7A3C", "#0F5226", "cards"),
    "Texas": ("#17607A", "#0B3C4F", "chips"),
    "Dice": ("#8E2424", "#5A1212", "die"),
    "Slot": ("#6A2C91", "#40165C", "seven"),
    "Sicbo": ("#9A6A00", "#5E4000", "dice"),
}


def mark(kind):
    if kind == "cards":
        return ("<g transform='translate(100 92)'>"
                "<rect x='-46' y='-40' width='48' height='68' rx='6' fill='#FFF' stroke='#333' transform='rotate(-14)'/>"
                "<rect x='-18' y='-44' width='48' height='68' rx='6' fill='#FFF' stroke='#333' transform='rotate(10)'/>"
                f"<text x='8' y='0' font-size='30' {FONT} fill='#C8102E' text-anchor='middle' transform='rotate(10)'>A</text>"
                "</g>")
    if kind == "chips":
        return ("<g transform='translate(100 92)'>"
                "<circle cx='-16' cy='6' r='30' fill='#D62828' stroke='#FFF' stroke-width='5' stroke-dasharray='9 7'/>"
                "<circle cx='18' cy='-6' r='30' fill='#151515' stroke='#F5C518' stroke-width='5' stroke-dasharray='9 7'/>"
                "</g>")
    if kind == "die":
        pips = "".join(f"<circle cx='{x}' cy='{y}' r='6' fill='#151515'/>"
                       for x, y in [(-18, -18), (18, -18), (0, 0), (-18, 18), (18, 18)])
        return (f"<g transform='translate(100 92) rotate(-8)'><rect x='-36' y='-36' width='72' height='72' rx='12' "
                f"fill='#FFF' stroke='#333' stroke-width='2'/>{pips}</g>")
    if kind == "seven":
        return (f"<text x='100' y='122' font-size='88' {FONT} fill='#F5C518' stroke='#8A5A00' stroke-width='3' "
                f"text-anchor='middle'>7</text>")
    pips = "<circle cx='0' cy='0' r='5' fill='#C8102E'/>"
    dice = "".join(f"<g transform='translate({x} {y})'><rect x='-22' y='-22' width='44' height='44' rx='8' fill='#FFF' "
                   f"stroke='#333' stroke-width='2'/>{pips}</g>" for x, y in [(-26, 14), (26, 14), (0, -28)])
    return f"<g transform='translate(100 96)'>{dice}</g>"


def star(cx, cy, r):
    import math
    pts = []
    for i in range(10):
        a = math.radians(-90 + 36 * i)
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f"<polygon points='{' '.join(pts)}' fill='#F5C518' stroke='#8A5A00' stroke-width='1.5'/>"


def level_picture(game, level):
    top, bottom, kind = GAMES[game]
    stars = "".join(star(100 + (i - (level - 1) / 2) * 30, 172, 12) for i in range(level))
    body = (f"<defs><radialGradient id='g' cx='0.5' cy='0.35' r='0.75'>"
            f"<stop offset='0' stop-color='{top}'/><stop offset='1' stop-color='{bottom}'/></radialGradient></defs>"
            f"<rect x='4' y='4' width='192' height='192' rx='28' fill='url(#g)' stroke='#F5C518' stroke-width='4'/>"
            f"{mark(kind)}"
            f"<circle cx='162' cy='38' r='24' fill='#0A2440' stroke='#F5C518' stroke-width='3'/>"
            f"<text x='162' y='49' font-size='30' {FONT} fill='#FFF' text-anchor='middle'>{level}</text>"
            f"{stars}")
    return svg(200, 200, body)


def write(sheet, name, text):
    folder = os.path.join(ROOT, sheet)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(text)


def main():
    slices = {}
    for name, (top, bottom, edge) in BUTTONS.items():
        write("rooms", name, svg(48, 48, plate(48, 48, top, bottom, edge, 12)))
        slices[name] = {"border": [14, 14, 14, 14]}
    write("rooms", "lock", svg(40, 40, LOCK))
    with open(os.path.join(ROOT, "rooms", "sprites.json"), "w") as f:
        json.dump(slices, f, indent=2)
        f.write("\n")
    for game in GAMES:
        for level in range(1, 5):
            write("levels", f"Icon_{game}_Level_{level}", level_picture(game, level))


if __name__ == "__main__":
    main()
