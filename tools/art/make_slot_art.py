#!/usr/bin/env python3
"""Writes the slot machine's art: SVG sources under content/art/slots/ (pay-line
segments and markers, bet-level buttons and icons, the machine's frame, reel,
spin button and big-win banner), the slot game's lobby tile
content/art/roomlist/game/slots.svg, and the skeletal data under
content/packs/slots/skeletons/ (one looping win animation per symbol and the
empty "0"; the nine line segments "1" to "9"; the spin button's "spin"; the
big-win "animation"). Run from the repository root and commit the output."""
import json
import os

ART = "content/art/slots"
SKEL = "content/packs/slots/skeletons"
FONT = "font-family='DejaVu Sans' font-weight='bold'"
SYMBOLS = ["cherry", "lemon", "grape", "bell", "bar", "seven", "diamond", "star", "wild"]
# The reels: pitch between reel centres, row height; the template uses the same.
PITCH = 130
ROW = 110


def svg(w, h, body):
    return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{w}' height='{h}' "
            f"viewBox='0 0 {w} {h}'>{body}</svg>\n")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def segment(left, right):
    y0 = ROW / 2 + left * ROW
    y1 = ROW / 2 + right * ROW
    path = f"M0 {y0:.0f} L{PITCH} {y1:.0f}"
    return svg(PITCH, 3 * ROW,
               f"<path d='{path}' stroke='#5A2A00' stroke-width='14' stroke-linecap='round'/>"
               f"<path d='{path}' stroke='#FFD23F' stroke-width='8' stroke-linecap='round'/>")


def plate(w, h, top, bottom, edge):
    return (f"<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'>"
            f"<stop offset='0' stop-color='{top}'/><stop offset='1' stop-color='{bottom}'/>"
            f"</linearGradient></defs>"
            f"<rect x='2' y='2' width='{w - 4}' height='{h - 4}' rx='{h // 4}' fill='url(#g)' "
            f"stroke='{edge}' stroke-width='3'/>")


def label(w, h, text, fill, size):
    return svg(w, h, f"<text x='{w / 2}' y='{h / 2 + size * 0.36:.0f}' font-size='{size}' {FONT} "
                     f"fill='{fill}' stroke='#2A1200' stroke-width='1.5' text-anchor='middle'>{text}</text>")


def art():
    for left in range(3):
        for right in range(3):
            write(f"{ART}/lines/{left * 3 + right + 1}.svg", segment(left, right))
    write(f"{ART}/lines/dot.svg", svg(32, 32, "<circle cx='16' cy='16' r='13' fill='#FFD23F' "
                                            "stroke='#5A2A00' stroke-width='4'/>"))
    on_off = {"on": 1.0, "off": 0.45}
    for state, alpha in on_off.items():
        green = ("#4CC35A", "#1E7A2C", "#C8FFB0") if state == "on" else ("#3C5A44", "#22352A", "#5E7A64")
        red = ("#F0543C", "#A0180C", "#FFC8A0") if state == "on" else ("#5E3A36", "#3A2220", "#7A5A56")
        write(f"{ART}/bet/green_{state}.svg", svg(128, 64, plate(128, 64, *green)))
        write(f"{ART}/bet/red_{state}.svg", svg(128, 64, plate(128, 64, *red)))
        ink = "#FFF6C8" if state == "on" else "#A8A08A"
        write(f"{ART}/bet/x1_{state}.svg", label(96, 40, "X1", ink, 28))
        write(f"{ART}/bet/x3_{state}.svg", label(96, 40, "X3", ink, 28))
        write(f"{ART}/bet/max_{state}.svg", label(96, 40, "MAX", ink, 26))
        auto = ("#3CA0F0", "#0C4C9A", "#C0E4FF") if state == "on" else ("#3A4A5E", "#22303E", "#5A6A7E")
        write(f"{ART}/bet/auto_{state}.svg", svg(128, 64, plate(128, 64, *auto)))
    write(f"{ART}/machine/frame.svg", svg(96, 96,
          "<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#F5C518'/>"
          "<stop offset='1' stop-color='#9A6A00'/></linearGradient></defs>"
          "<rect x='2' y='2' width='92' height='92' rx='20' fill='#3A0E52' stroke='url(#g)' stroke-width='10'/>"))
    write(f"{ART}/machine/reel.svg", svg(64, 64,
          "<rect x='0' y='0' width='64' height='64' rx='8' fill='#FBF6E8' stroke='#C8B88A' stroke-width='3'/>"))
    write(f"{ART}/machine/spin.svg", svg(160, 160,
          "<circle cx='80' cy='80' r='74' fill='#E8302A' stroke='#FFD23F' stroke-width='8'/>"
          "<circle cx='80' cy='80' r='54' fill='none' stroke='#FFFFFF' stroke-opacity='0.5' stroke-width='4' "
          "stroke-dasharray='18 12'/>"))
    write(f"{ART}/machine/bigwin.svg", svg(420, 150,
          plate(420, 150, "#8E3BB8", "#3A0E52", "#F5C518") +
          f"<text x='210' y='100' font-size='72' {FONT} fill='#FFD23F' stroke='#5A2A00' stroke-width='3' "
          "text-anchor='middle'>BIG WIN</text>"))
    write(f"{ART}/machine/coin.svg", svg(64, 64,
          "<circle cx='32' cy='32' r='28' fill='#F5C518' stroke='#8A5A00' stroke-width='4'/>"
          f"<text x='32' y='43' font-size='30' {FONT} fill='#8A5A00' text-anchor='middle'>$</text>"))
    write("content/art/roomlist/game/slots.svg", svg(240, 144,
          "<defs><radialGradient id='bg' cx='0.5' cy='0.45' r='0.75'><stop offset='0' stop-color='#B83B8E'/>"
          "<stop offset='1' stop-color='#5A1446'/></radialGradient></defs>"
          "<rect x='0' y='0' width='240' height='144' rx='18' fill='url(#bg)'/>"
          "<rect x='4' y='4' width='232' height='136' rx='15' fill='none' stroke='#FFFFFF' stroke-opacity='0.35' "
          "stroke-width='2'/>"
          "<rect x='40' y='34' width='160' height='76' rx='10' fill='#FBF6E8' stroke='#F5C518' stroke-width='5'/>"
          + "".join(f"<text x='{72 + i * 48}' y='90' font-size='44' {FONT} fill='#D0152B' text-anchor='middle'>7</text>"
                    for i in range(3))))


def skeleton(path, slots, skins, animations):
    bones = [{"name": "root"}] + [{"name": s["bone"], "parent": "root"} for s in slots]
    data = {"bones": bones, "slots": slots, "skins": {"default": skins}, "animations": animations}
    write(path, json.dumps(data, separators=(",", ":")) + "\n")


def skeletons():
    # One looping highlight per symbol (named as the symbol's sprite), and "0".
    skins = {"symbol": {f"slots/{s}": {"sprite": f"slots/{s}", "width": 104, "height": 104}
                        for s in SYMBOLS}}
    animations = {"0": {"slots": {"symbol": {"attachment": [{"time": 0, "name": ""}]}}}}
    for s in SYMBOLS:
        animations[f"slots/{s}"] = {
            "slots": {"symbol": {"attachment": [{"time": 0, "name": f"slots/{s}"}]}},
            "bones": {"symbol": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.4, "x": 1.18, "y": 1.18},
                                           {"time": 0.8, "x": 1, "y": 1}],
                                 "rotate": [{"time": 0, "value": 0}, {"time": 0.2, "value": -6},
                                            {"time": 0.6, "value": 6}, {"time": 0.8, "value": 0}]}}}
    skeleton(f"{SKEL}/slot_win_SkeletonData.json", [{"name": "symbol", "bone": "symbol"}], skins, animations)

    # A segment between two reels: the left end at the origin, drawn left to right.
    skins = {"segment": {f"slots/lines/{n}": {"sprite": f"lines/{n}", "x": PITCH / 2,
                                               "width": PITCH, "height": 3 * ROW} for n in range(1, 10)}}
    animations = {}
    for n in range(1, 10):
        animations[str(n)] = {
            "slots": {"segment": {"attachment": [{"time": 0, "name": f"slots/lines/{n}"}],
                                  "color": [{"time": 0, "color": [1, 1, 1, 0]}, {"time": 0.1, "color": [1, 1, 1, 1]}]}}}
    skeleton(f"{SKEL}/slot_line_SkeletonData.json", [{"name": "segment", "bone": "segment"}], skins, animations)

    skins = {"button": {"spin": {"sprite": "machine/spin", "width": 150, "height": 150}}}
    animations = {"spin": {"bones": {"button": {"rotate": [{"time": 0, "value": 0}, {"time": 0.6, "value": -360}]}}}}
    skeleton(f"{SKEL}/slot_spin_SkeletonData.json",
             [{"name": "button", "bone": "button", "attachment": "spin"}], skins, animations)

    skins = {"coin": {"coin": {"sprite": "machine/coin", "width": 64, "height": 64}}}
    animations = {"animation": {"bones": {"coin": {
        "translate": [{"time": 0, "x": 0, "y": -40}, {"time": 0.5, "x": 0, "y": 60}, {"time": 1, "x": 0, "y": -40}],
        "scale": [{"time": 0, "x": 0.6, "y": 0.6}, {"time": 0.5, "x": 1.3, "y": 1.3}, {"time": 1, "x": 0.6, "y": 0.6}],
        "rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 360}]}}}}
    skeleton(f"{SKEL}/slot_bigwin_SkeletonData.json",
             [{"name": "coin", "bone": "coin", "attachment": "coin"}], skins, animations)


art()
skeletons()
