#!/usr/bin/env python3
"""Writes the game art SVG sources under content/art/common/.

Run from the repository root: python3 tools/art/make_game_art.py
The outputs are committed; rerun after changing this script.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "common")
FONT = "font-family='DejaVu Sans' font-weight='bold'"

RED = "#C8102E"
BLACK = "#151515"

# Suit shapes in a 100x100 box.
SUITS = {
    "S": (BLACK, "<path d='M50 0C80 25 100 42 100 60C100 76 88 85 75 85C64 85 56 79 53 72"
                 "C55 85 60 94 68 100L32 100C40 94 45 85 47 72C44 79 36 85 25 85"
                 "C12 85 0 76 0 60C0 42 20 25 50 0Z'/>"),
    "H": (RED, "<path d='M50 95C20 68 0 48 0 28C0 10 14 0 27 0C38 0 46 7 50 16"
               "C54 7 62 0 73 0C86 0 100 10 100 28C100 48 80 68 50 95Z'/>"),
    "D": (RED, "<path d='M50 0L90 50L50 100L10 50Z'/>"),
    "C": (BLACK, "<circle cx='50' cy='26' r='23'/><circle cx='24' cy='60' r='23'/>"
                 "<circle cx='76' cy='60' r='23'/>"
                 "<path d='M45 50C45 75 40 90 30 100L70 100C60 90 55 75 55 50Z'/>"),
}
RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]

CHIPS = [  # value, label, face colour, stripe colour, text colour
    (1, "1", "#F2F2F2", "#2B6CB0", "#1A1A1A"),
    (5, "5", "#D62828", "#FFFFFF", "#FFFFFF"),
    (10, "10", "#1D4ED8", "#FFFFFF", "#FFFFFF"),
    (50, "50", "#E07B00", "#FFFFFF", "#FFFFFF"),
    (100, "100", "#151515", "#F5C518", "#FFFFFF"),
    (500, "500", "#7B2CBF", "#FFFFFF", "#FFFFFF"),
    (1000, "1K", "#F5C518", "#8A5A00", "#3A2600"),
    (5000, "5K", "#E75480", "#FFFFFF", "#FFFFFF"),
    (10000, "10K", "#0F8A5F", "#FFFFFF", "#FFFFFF"),
    (100000, "100K", "#8B4513", "#F5C518", "#FFFFFF"),
]

FELTS = {"tienlen": ("#1E7A3C", "#0F5226"), "texas": ("#17607A", "#0B3C4F")}


def svg(w, h, body):
    return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{w}' height='{h}' "
            f"viewBox='0 0 {w} {h}'>{body}</svg>\n")


def suit(s, x, y, size):
    colour, shape = SUITS[s]
    return f"<g fill='{colour}' transform='translate({x} {y}) scale({size / 100})'>{shape}</g>"


CARD_W, CARD_H = 44, 60


def card_face(rank, s):
    colour = SUITS[s][0]
    size = 17 if rank != "10" else 15
    spacing = " letter-spacing='-1.5'" if rank == "10" else ""
    corner = (f"<text x='3' y='16' font-size='{size}' {FONT} fill='{colour}'{spacing}>{rank}</text>"
              + suit(s, 4, 19, 10))
    body = (f"<rect x='0.5' y='0.5' width='{CARD_W - 1}' height='{CARD_H - 1}' rx='4' "
            "fill='#FFFFFF' stroke='#9A9A9A'/>" + corner
            + f"<g transform='rotate(180 {CARD_W / 2} {CARD_H / 2})'>{corner}</g>")
    if rank in ("J", "Q", "K"):
        # A framed picture between the two corners.
        body += (f"<rect x='14.5' y='6.5' width='15' height='47' rx='3' fill='#FFF4D6' "
                 f"stroke='{colour}' stroke-width='1.2'/>"
                 f"<text x='22' y='29' font-size='15' {FONT} fill='{colour}' "
                 f"text-anchor='middle'>{rank}</text>" + suit(s, 17.5, 33, 9))
    else:
        big = 24 if rank == "A" else 18
        body += suit(s, 27 - big / 2, 30 - big / 2, big)
    return svg(CARD_W, CARD_H, body)


def card_back():
    lines = "".join(f"<path d='M{x} 0L{x + 60} 60' stroke='#E8C76A' stroke-width='1' opacity='0.45'/>"
                    f"<path d='M{x + 60} 0L{x} 60' stroke='#E8C76A' stroke-width='1' opacity='0.45'/>"
                    for x in range(-60, 50, 6))
    return svg(CARD_W, CARD_H,
               f"<rect x='0.5' y='0.5' width='{CARD_W - 1}' height='{CARD_H - 1}' rx='4' "
               "fill='#FFFFFF' stroke='#9A9A9A'/>"
               "<clipPath id='in'><rect x='4' y='4' width='36' height='52' rx='2'/></clipPath>"
               f"<rect x='4' y='4' width='36' height='52' rx='2' fill='#7A1730'/>"
               f"<g clip-path='url(#in)'>{lines}</g>"
               "<rect x='4' y='4' width='36' height='52' rx='2' fill='none' stroke='#E8C76A'/>"
               "<circle cx='22' cy='30' r='8' fill='#7A1730' stroke='#E8C76A' stroke-width='1.5'/>"
               "<path d='M22 24L27 30L22 36L17 30Z' fill='#E8C76A'/>")


def chip(label, face, stripe, text):
    r, c = 20, 20
    stripes = "".join(
        f"<rect x='{c - 3}' y='1' width='6' height='7' fill='{stripe}' "
        f"transform='rotate({a} {c} {c})'/>" for a in range(0, 360, 60))
    size = {1: 15, 2: 14, 3: 12, 4: 10}[len(label)]
    return svg(40, 40,
               f"<circle cx='{c}' cy='{c}' r='{r - 0.5}' fill='{face}' stroke='#00000055'/>{stripes}"
               f"<circle cx='{c}' cy='{c}' r='12.5' fill='{face}' stroke='{stripe}' "
               "stroke-width='1.5' stroke-dasharray='3 2'/>"
               f"<text x='{c}' y='{c + size * 0.36}' font-size='{size}' {FONT} fill='{text}' "
               f"text-anchor='middle'>{label}</text>")


PIPS = {1: [(1, 1)], 2: [(0, 0), (2, 2)], 3: [(0, 0), (1, 1), (2, 2)],
        4: [(0, 0), (2, 0), (0, 2), (2, 2)], 5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)],
        6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)]}


def die(n):
    pips = "".join(f"<circle cx='{10 + 10 * x}' cy='{10 + 10 * y}' r='{5 if n == 1 else 3.6}' "
                   f"fill='{RED if n == 1 else BLACK}'/>" for x, y in PIPS[n])
    return svg(40, 40, "<rect x='1' y='1' width='38' height='38' rx='7' fill='#FAFAFA' "
                       f"stroke='#8A8A8A' stroke-width='1.5'/>{pips}")


def felt(inner, outer):
    # Nine-slice table: wooden rail around the felt; the middle stretches.
    return svg(240, 160,
               "<rect x='0' y='0' width='240' height='160' rx='70' fill='#5A3418'/>"
               "<rect x='4' y='4' width='232' height='152' rx='66' fill='none' stroke='#8A5A2E' "
               "stroke-width='3'/>"
               f"<rect x='14' y='14' width='212' height='132' rx='58' fill='{outer}'/>"
               f"<rect x='20' y='20' width='200' height='120' rx='52' fill='{inner}'/>"
               "<rect x='30' y='30' width='180' height='100' rx='44' fill='none' "
               "stroke='#FFFFFF' stroke-opacity='0.18' stroke-width='2'/>")


def seat():
    return svg(84, 84, "<circle cx='42' cy='42' r='40' fill='#000000' fill-opacity='0.28' "
                       "stroke='#FFFFFF' stroke-opacity='0.45' stroke-width='2' "
                       "stroke-dasharray='6 4'/>")


def pot():
    return svg(140, 44, "<rect x='1' y='1' width='138' height='42' rx='21' fill='#000000' "
                        "fill-opacity='0.35' stroke='#F5C518' stroke-opacity='0.7' stroke-width='2'/>")


def frame(ring, inner):
    return svg(72, 72, f"<circle cx='36' cy='36' r='33' fill='none' stroke='{ring}' stroke-width='6'/>"
                       f"<circle cx='36' cy='36' r='29.5' fill='none' stroke='{inner}' stroke-width='1.5'/>")


def default_avatar(ground, figure):
    return svg(64, 64, f"<circle cx='32' cy='32' r='32' fill='{ground}'/>"
                       "<clipPath id='c'><circle cx='32' cy='32' r='32'/></clipPath>"
                       f"<g clip-path='url(#c)' fill='{figure}'><circle cx='32' cy='25' r='12'/>"
                       "<ellipse cx='32' cy='62' rx='22' ry='20'/></g>")


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(pts)


def gear():
    pts = []
    for i in range(16):
        r = 20 if i % 2 == 0 else 15
        for d in (-9, 9):
            a = math.radians(i * 22.5 + d * 0.9)
            pts.append(f"{24 + r * math.cos(a):.2f},{24 + r * math.sin(a):.2f}")
    return (f"<polygon points='{' '.join(pts)}' fill='#B8C4D6' stroke='#5B6B82' stroke-width='1.5'/>"
            "<circle cx='24' cy='24' r='6' fill='#2B3A52'/>")


ICON_BODY = {
    "shop": "<path d='M8 16H40L37 42H11Z' fill='#E0533D' stroke='#8C2A1C' stroke-width='1.5'/>"
            "<path d='M17 18V12A7 7 0 0 1 31 12V18' fill='none' stroke='#8C2A1C' stroke-width='3'/>",
    "friends": "<circle cx='17' cy='17' r='7' fill='#4C9BE8'/><path d='M4 40A13 13 0 0 1 30 40Z' fill='#4C9BE8'/>"
               "<circle cx='32' cy='15' r='7' fill='#7BC67B'/><path d='M19 38A13 13 0 0 1 45 38Z' fill='#7BC67B'/>",
    "chat": "<path d='M6 8H42V32H20L10 41V32H6Z' fill='#FFFFFF' stroke='#3B82C4' stroke-width='2.5' "
            "stroke-linejoin='round'/><circle cx='15' cy='20' r='2.6' fill='#3B82C4'/>"
            "<circle cx='24' cy='20' r='2.6' fill='#3B82C4'/><circle cx='33' cy='20' r='2.6' fill='#3B82C4'/>",
    "settings": gear(),
    "profile": "<circle cx='24' cy='24' r='21' fill='#3B6EA8'/><circle cx='24' cy='19' r='8' fill='#FFFFFF'/>"
               "<path d='M10 38A14 12 0 0 1 38 38A19 19 0 0 1 10 38Z' fill='#FFFFFF'/>",
    "gifts": "<rect x='7' y='18' width='34' height='8' fill='#D93A5C'/>"
             "<rect x='10' y='26' width='28' height='17' fill='#E85A78'/>"
             "<rect x='21' y='18' width='6' height='25' fill='#F5C518'/>"
             "<path d='M24 18C18 8 10 10 14 17ZM24 18C30 8 38 10 34 17Z' fill='#F5C518' "
             "stroke='#B8860B' stroke-width='1.2'/>",
    "coins": "<circle cx='24' cy='24' r='19' fill='#F5C518' stroke='#B8860B' stroke-width='2.5'/>"
             "<circle cx='24' cy='24' r='13' fill='none' stroke='#B8860B' stroke-width='1.5'/>"
             f"<text x='24' y='30' font-size='17' {FONT} fill='#8A5A00' text-anchor='middle'>$</text>",
    "gems": "<path d='M14 8H34L44 19L24 43L4 19Z' fill='#3CC8E8' stroke='#1A7F9C' stroke-width='1.5' "
            "stroke-linejoin='round'/><path d='M4 19H44M14 8L19 19L24 43L29 19L34 8' fill='none' "
            "stroke='#1A7F9C' stroke-width='1.2'/>",
    "hand": "<path d='M14 40V18A3 3 0 0 1 20 18V26V10A3 3 0 0 1 26 10V25V8A3 3 0 0 1 32 8V25V12A3 3 0 0 1 38 12"
            "V32A10 10 0 0 1 28 42H20A8 8 0 0 1 14 40Z' fill='#F5C518' stroke='#8A5A00' stroke-width='2' "
            "stroke-linejoin='round'/>",
    "host": f"<circle cx='24' cy='24' r='20' fill='#7B2CBF' stroke='#3F1466' stroke-width='2'/>"
            f"<text x='24' y='31' font-size='20' {FONT} fill='#FFFFFF' text-anchor='middle'>MC</text>",
    "sound_on": "<path d='M8 18H16L26 9V39L16 30H8Z' fill='#FFFFFF' stroke='#3B82C4' stroke-width='2' "
                "stroke-linejoin='round'/><path d='M31 17A9 9 0 0 1 31 31M35 12A15 15 0 0 1 35 36' "
                "fill='none' stroke='#3B82C4' stroke-width='3' stroke-linecap='round'/>",
    "sound_off": "<path d='M8 18H16L26 9V39L16 30H8Z' fill='#FFFFFF' stroke='#8A8A8A' stroke-width='2' "
                 "stroke-linejoin='round'/><path d='M31 18L42 30M42 18L31 30' fill='none' "
                 "stroke='#C62828' stroke-width='3' stroke-linecap='round'/>",
    "level": f"<polygon points='{star_points(24, 25, 21, 9)}' fill='#F5C518' stroke='#B8860B' "
             "stroke-width='1.5' stroke-linejoin='round'/>",
}


SLOT = 64


def slot_tile(body):
    return svg(SLOT, SLOT, "<rect x='1' y='1' width='62' height='62' rx='12' fill='#FFFDF5' "
                           "stroke='#D8CBA8' stroke-width='2'/>" + body)


SLOT_BODY = {
    "cherry": "<path d='M32 14C30 24 24 32 20 40M32 14C36 24 40 30 44 38' fill='none' "
              "stroke='#3D7A2A' stroke-width='3' stroke-linecap='round'/>"
              "<path d='M32 14C38 10 46 12 48 16C42 18 36 17 32 14Z' fill='#5AAE3C'/>"
              "<circle cx='20' cy='45' r='10' fill='#D0152B' stroke='#7A0A16' stroke-width='1.5'/>"
              "<circle cx='44' cy='43' r='10' fill='#D0152B' stroke='#7A0A16' stroke-width='1.5'/>"
              "<circle cx='17' cy='42' r='3' fill='#FFFFFF' fill-opacity='0.6'/>"
              "<circle cx='41' cy='40' r='3' fill='#FFFFFF' fill-opacity='0.6'/>",
    "lemon": "<ellipse cx='32' cy='34' rx='22' ry='16' fill='#F7D21E' stroke='#B8940A' stroke-width='2'/>"
             "<circle cx='10' cy='34' r='3' fill='#F7D21E' stroke='#B8940A' stroke-width='1.5'/>"
             "<circle cx='54' cy='34' r='3' fill='#F7D21E' stroke='#B8940A' stroke-width='1.5'/>"
             "<ellipse cx='26' cy='28' rx='8' ry='4' fill='#FFFFFF' fill-opacity='0.5'/>",
    "grape": "".join(f"<circle cx='{x}' cy='{y}' r='7' fill='#7B3FB5' stroke='#4A1F73' "
                     "stroke-width='1.2'/>"
                     for x, y in [(24, 26), (40, 26), (32, 26), (28, 36), (36, 36), (32, 46),
                                  (20, 34), (44, 34)])
             + "<path d='M32 20V10' stroke='#3D7A2A' stroke-width='3' stroke-linecap='round'/>",
    "bell": "<path d='M32 10C20 10 18 22 18 32C18 40 14 44 12 46H52C50 44 46 40 46 32C46 22 44 10 32 10Z' "
            "fill='#F5C518' stroke='#A67C00' stroke-width='2' stroke-linejoin='round'/>"
            "<circle cx='32' cy='50' r='5' fill='#A67C00'/>"
            "<path d='M24 18C22 22 22 28 22 32' stroke='#FFFFFF' stroke-opacity='0.6' stroke-width='3' "
            "fill='none' stroke-linecap='round'/>",
    "bar": "<rect x='8' y='22' width='48' height='20' rx='4' fill='#151515' stroke='#F5C518' "
           "stroke-width='2'/>"
           f"<text x='32' y='38' font-size='16' {FONT} fill='#F5C518' text-anchor='middle'>BAR</text>",
    "seven": f"<text x='32' y='52' font-size='48' {FONT} fill='#D0152B' stroke='#7A0A16' "
             "stroke-width='2' text-anchor='middle'>7</text>",
    "diamond": "<path d='M20 14H44L56 26L32 54L8 26Z' fill='#3CC8E8' stroke='#1A7F9C' stroke-width='2' "
               "stroke-linejoin='round'/><path d='M8 26H56M20 14L26 26L32 54L38 26L44 14' fill='none' "
               "stroke='#1A7F9C' stroke-width='1.5'/>",
    "star": f"<polygon points='{star_points(32, 34, 24, 10)}' fill='#F5C518' stroke='#A67C00' "
            "stroke-width='2' stroke-linejoin='round'/>",
    "wild": "<rect x='6' y='18' width='52' height='28' rx='8' fill='#2E7D32' stroke='#F5C518' "
            "stroke-width='2.5'/>"
            f"<text x='32' y='38' font-size='16' {FONT} fill='#FFFFFF' text-anchor='middle'>WILD</text>",
}


def lobby_background():
    # A deep casino room: a warm glow in the middle, a floor of felt green below, soft lights.
    lights = "".join(f"<circle cx='{x}' cy='{y}' r='{r}' fill='#FFE9A8' fill-opacity='{o}'/>"
                     for x, y, r, o in [(60, 40, 26, 0.06), (260, 30, 18, 0.07), (170, 22, 12, 0.08),
                                        (300, 90, 22, 0.05), (25, 110, 16, 0.05)])
    return svg(320, 180, "<defs><radialGradient id='g' cx='0.5' cy='0.4' r='0.8'>"
                         "<stop offset='0' stop-color='#3B2A6B'/><stop offset='0.55' "
                         "stop-color='#1E1645'/><stop offset='1' stop-color='#0C0A22'/>"
                         "</radialGradient><linearGradient id='f' x1='0' y1='0' x2='0' y2='1'>"
                         "<stop offset='0' stop-color='#0F5226' stop-opacity='0'/>"
                         "<stop offset='1' stop-color='#0F5226' stop-opacity='0.55'/>"
                         "</linearGradient></defs>"
                         "<rect width='320' height='180' fill='url(#g)'/>"
                         "<rect y='110' width='320' height='70' fill='url(#f)'/>" + lights)


def write(sheet, name, text):
    folder = os.path.join(ROOT, sheet)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(text)


def main():
    for s in SUITS:
        for r in RANKS:
            write("cards", r + s, card_face(r, s))
    write("cards", "back", card_back())
    for _, label, face, stripe, text in CHIPS:
        write("chips", label, chip(label, face, stripe, text))
    for n in range(1, 7):
        write("dice", str(n), die(n))
    for game, (inner, outer) in FELTS.items():
        write("felts", game, felt(inner, outer))
    write("felts", "seat", seat())
    write("felts", "pot", pot())
    with open(os.path.join(ROOT, "felts", "sprites.json"), "w") as f:
        json.dump({g: {"border": [72, 72, 72, 72]} for g in FELTS}, f, indent=2)
        f.write("\n")
    write("avatars", "frame", frame("#C9CED6", "#6B7280"))
    write("avatars", "frame_gold", frame("#F5C518", "#B8860B"))
    for i, (ground, figure) in enumerate([("#5B7DB1", "#DCE6F5"), ("#B15B7D", "#F5DCE6"),
                                          ("#5BA07D", "#DCF5E6")], start=1):
        write("avatars", f"default_{i}", default_avatar(ground, figure))
    for name, body in ICON_BODY.items():
        write("icons", name, svg(48, 48, body))
    for name, body in SLOT_BODY.items():
        write("slots", name, slot_tile(body))
    write("lobby", "background", lobby_background())


if __name__ == "__main__":
    main()
