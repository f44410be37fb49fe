#!/usr/bin/env python3
"""Writes the room chat art SVG sources under content/art/common/.

Sheets: stickers (the chat stickers "stickers/00" ...), emoticon-1 and emoticon-2
(the emoticon sets the chat's sprite mark-up names), emoticons (the emoji
picker's topic tabs) and chat (bubbles, switches, buttons).
Run from the repository root: python3 tools/art/make_chat_art.py
The outputs are committed; rerun after changing this script.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "common")
STICKER_COUNT = 20

GROUNDS = ["#F5C518", "#4C9BE8", "#E0533D", "#7BC67B"]
RIMS = ["#B8860B", "#1F5F9E", "#8C2A1C", "#3C7A3C"]


def svg(w, h, body):
    return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{w}' height='{h}' "
            f"viewBox='0 0 {w} {h}'>{body}</svg>\n")


def eyes(kind, s):
    """Eyes in a 64 box scaled by s."""
    if kind == "wink":
        return (f"<circle cx='{22*s}' cy='{26*s}' r='{4*s}' fill='#222'/>"
                f"<path d='M{37*s} {26*s}Q{42*s} {21*s} {47*s} {26*s}' fill='none' stroke='#222' "
                f"stroke-width='{3*s}' stroke-linecap='round'/>")
    if kind == "heart":
        return "".join(f"<path transform='translate({x*s} {20*s}) scale({s})' "
                       "d='M0 4C0 0 6 0 6 4C6 0 12 0 12 4C12 8 6 11 6 13C6 11 0 8 0 4Z' fill='#D62828'/>"
                       for x in (15, 37))
    if kind == "star":
        return "".join(f"<path transform='translate({x*s} {19*s}) scale({s})' "
                       "d='M6 0L8 4L12 4.5L9 7.5L10 12L6 9.5L2 12L3 7.5L0 4.5L4 4Z' fill='#FFFFFF' "
                       "stroke='#222' stroke-width='1'/>" for x in (15, 37))
    if kind == "closed":
        return "".join(f"<path d='M{x*s} {26*s}Q{(x+5)*s} {31*s} {(x+10)*s} {26*s}' fill='none' "
                       f"stroke='#222' stroke-width='{3*s}' stroke-linecap='round'/>" for x in (17, 37))
    return (f"<circle cx='{22*s}' cy='{26*s}' r='{4.5*s}' fill='#222'/>"
            f"<circle cx='{42*s}' cy='{26*s}' r='{4.5*s}' fill='#222'/>")


def mouth(kind, s):
    if kind == "grin":
        return (f"<path d='M{16*s} {38*s}Q{32*s} {58*s} {48*s} {38*s}Z' fill='#FFFFFF' "
                f"stroke='#222' stroke-width='{2.5*s}' stroke-linejoin='round'/>")
    if kind == "sad":
        return (f"<path d='M{20*s} {48*s}Q{32*s} {36*s} {44*s} {48*s}' fill='none' stroke='#222' "
                f"stroke-width='{3*s}' stroke-linecap='round'/>")
    if kind == "oh":
        return f"<ellipse cx='{32*s}' cy='{45*s}' rx='{6*s}' ry='{8*s}' fill='#222'/>"
    if kind == "flat":
        return (f"<path d='M{22*s} {44*s}H{42*s}' stroke='#222' stroke-width='{3*s}' "
                "stroke-linecap='round'/>")
    return (f"<path d='M{18*s} {40*s}Q{32*s} {54*s} {46*s} {40*s}' fill='none' stroke='#222' "
            f"stroke-width='{3*s}' stroke-linecap='round'/>")


def face(size, ground, rim, eye, mouth_kind, extra=""):
    s = size / 64
    return svg(size, size,
               f"<circle cx='{32*s}' cy='{32*s}' r='{29*s}' fill='{ground}' stroke='{rim}' "
               f"stroke-width='{3*s}'/>" + eyes(eye, s) + mouth(mouth_kind, s) + extra)


STICKER_FACES = [("round", "smile"), ("round", "grin"), ("wink", "smile"), ("round", "oh"),
                 ("closed", "sad")]


def sticker(i):
    ground = GROUNDS[i // len(STICKER_FACES) % len(GROUNDS)]
    rim = RIMS[i // len(STICKER_FACES) % len(RIMS)]
    eye, m = STICKER_FACES[i % len(STICKER_FACES)]
    if i % 7 == 6:
        eye = "heart"
    if i % 9 == 8:
        eye = "star"
    return face(64, ground, rim, eye, m)


EMOTICON_1 = [("round", "smile"), ("round", "grin"), ("wink", "smile"), ("round", "oh"),
              ("closed", "sad"), ("heart", "smile"), ("star", "grin"), ("round", "flat")]


def symbol(i):
    """The second topic: small symbols in a 24 box."""
    bodies = [
        "<path d='M12 21C4 15 2 11 2 8C2 5 4 3 7 3C9 3 11 4 12 6C13 4 15 3 17 3C20 3 22 5 22 8"
        "C22 11 20 15 12 21Z' fill='#D62828'/>",
        "<path d='M12 2L15 9L22 9.5L16.5 14L18.5 21L12 17L5.5 21L7.5 14L2 9.5L9 9Z' fill='#F5C518' "
        "stroke='#B8860B' stroke-width='1'/>",
        "<circle cx='12' cy='12' r='9' fill='#F5C518' stroke='#B8860B' stroke-width='2'/>"
        "<text x='12' y='16.5' font-size='12' font-family='DejaVu Sans' font-weight='bold' "
        "fill='#8A5A00' text-anchor='middle'>$</text>",
        "<path d='M7 22V11H3V22ZM9 22H18C19 22 20 21 20 20L21 13C21 12 20 11 19 11H14L15 6"
        "C15 4 14 3 13 3L9 10Z' fill='#4C9BE8'/>",
        "<path d='M12 2C14 7 19 9 19 15C19 19 16 22 12 22C8 22 5 19 5 15C5 11 8 9 9 6"
        "C10 9 11 10 12 10C12 7 12 5 12 2Z' fill='#E07B00'/>",
        "<path d='M3 10L12 3L21 10V21H3Z' fill='#7BC67B' stroke='#3C7A3C' stroke-width='1.5'/>",
        "<path d='M13 2L5 13H11L10 22L19 10H13Z' fill='#F5C518' stroke='#B8860B' stroke-width='1'/>",
        "<circle cx='12' cy='12' r='9' fill='none' stroke='#3CC8E8' stroke-width='3'/>"
        "<circle cx='12' cy='12' r='3' fill='#3CC8E8'/>",
    ]
    return svg(24, 24, bodies[i])


def write(sheet, name, text):
    folder = os.path.join(ROOT, sheet)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(text)


def chat_sheet():
    write("chat", "bubble_me", svg(40, 40, "<rect x='1' y='1' width='38' height='38' rx='12' "
                                            "fill='#DCF3FF' stroke='#7FB8D9' stroke-width='2'/>"))
    write("chat", "bubble_other", svg(40, 40, "<rect x='1' y='1' width='38' height='38' rx='12' "
                                               "fill='#FFFFFF' stroke='#B5BECB' stroke-width='2'/>"))
    write("chat", "arrow_me", svg(12, 16, "<path d='M0 1L12 8L0 15Z' fill='#DCF3FF'/>"))
    write("chat", "arrow_other", svg(12, 16, "<path d='M12 1L0 8L12 15Z' fill='#FFFFFF'/>"))
    write("chat", "switch_on", svg(56, 28, "<rect x='1' y='1' width='54' height='26' rx='13' "
                                           "fill='#3CB371'/><circle cx='41' cy='14' r='10' fill='#FFFFFF'/>"))
    write("chat", "switch_off", svg(56, 28, "<rect x='1' y='1' width='54' height='26' rx='13' "
                                            "fill='#7A8494'/><circle cx='15' cy='14' r='10' fill='#FFFFFF'/>"))
    write("chat", "send", svg(40, 40, "<path d='M4 20L36 5L28 36L19 24Z' fill='#FFFFFF'/>"
                                      "<path d='M19 24L36 5' stroke='#2B6CB0' stroke-width='2'/>"))
    write("chat", "sticker", face(40, "#FFFFFF", "#FFFFFF", "round", "smile"))
    write("chat", "palette", svg(40, 40, "<circle cx='20' cy='20' r='17' fill='#FFFFFF'/>"
                                         "<circle cx='13' cy='15' r='4' fill='#D62828'/>"
                                         "<circle cx='22' cy='11' r='4' fill='#F5C518'/>"
                                         "<circle cx='29' cy='18' r='4' fill='#3CB371'/>"
                                         "<circle cx='25' cy='27' r='4' fill='#1D4ED8'/>"))
    write("chat", "arrow_up", svg(32, 32, "<path d='M6 21L16 10L26 21' fill='none' stroke='#FFFFFF' "
                                          "stroke-width='4' stroke-linecap='round' stroke-linejoin='round'/>"))
    write("chat", "swatch", svg(32, 32, "<rect x='1' y='1' width='30' height='30' rx='6' fill='#FFFFFF'/>"))
    with open(os.path.join(ROOT, "chat", "sprites.json"), "w") as f:
        json.dump({"bubble_me": {"border": [14, 14, 14, 14]},
                   "bubble_other": {"border": [14, 14, 14, 14]}}, f, indent=2)
        f.write("\n")


def main():
    for i in range(STICKER_COUNT):
        write("stickers", f"{i:02d}", sticker(i))
    # One sheet per emoticon set, named as the chat's sprite mark-up names them:
    # <sprite="emoticon-1" name="emoticon-1_03"> is the sprite emoticon-1/emoticon-1_03.
    for i, (eye, m) in enumerate(EMOTICON_1):
        write("emoticon-1", f"emoticon-1_{i:02d}", face(24, "#F5C518", "#B8860B", eye, m))
    for i in range(8):
        write("emoticon-2", f"emoticon-2_{i:02d}", symbol(i))
    write("emoticons", "e1_0", face(32, "#F5C518", "#B8860B", "round", "smile"))
    write("emoticons", "e2_0", svg(32, 32, "<path transform='scale(1.33)' d='M12 21C4 15 2 11 2 8"
                                            "C2 5 4 3 7 3C9 3 11 4 12 6C13 4 15 3 17 3C20 3 22 5 22 8"
                                            "C22 11 20 15 12 21Z' fill='#D62828'/>"))
    chat_sheet()


if __name__ == "__main__":
    main()
