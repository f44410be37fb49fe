#!/usr/bin/env python3
"""Writes the art of the slot bonus and side screens: SVG sources under
content/art/slots/ (the bonus cards' back, seven faces and dimming cover; the
gamble's character parts, balloon and buttons; the jackpot strip's pool plate
and win banner; the side panels' plates) and the character's skeletal data
content/packs/slots/skeletons/slot_gambler_SkeletonData.json with its four
animations "dangcingfn", "dangcingfn2", "crying" and "an mung". Run from the
repository root and commit the output."""
import json
import os

ART = "content/art/slots"
SKEL = "content/packs/slots/skeletons"
FONT = "font-family='DejaVu Sans' font-weight='bold'"
CARD_W, CARD_H = 96, 132
# Card value: face label, top colour, bottom colour.
FACES = {"5": ("5", "#4CC35A", "#1E7A2C"), "7": ("7", "#3CA0F0", "#0C4C9A"),
         "10": ("10", "#F0A020", "#9A5A00"), "11": ("11", "#E8302A", "#8A100C"),
         "15": ("15", "#B05CE0", "#5A1A8A"), "20": ("20", "#F5C518", "#9A6A00"),
         "wild": ("WILD", "#FF5CA8", "#9A1450")}


def svg(w, h, body):
    return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{w}' height='{h}' "
            f"viewBox='0 0 {w} {h}'>{body}</svg>\n")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def gradient(top, bottom, gid="g"):
    return (f"<defs><linearGradient id='{gid}' x1='0' y1='0' x2='0' y2='1'>"
            f"<stop offset='0' stop-color='{top}'/><stop offset='1' stop-color='{bottom}'/>"
            f"</linearGradient></defs>")


def cards():
    back = (gradient("#7A2AA8", "#3A0E52") +
            f"<rect x='3' y='3' width='{CARD_W - 6}' height='{CARD_H - 6}' rx='12' fill='url(#g)' "
            "stroke='#F5C518' stroke-width='5'/>"
            f"<rect x='14' y='14' width='{CARD_W - 28}' height='{CARD_H - 28}' rx='8' fill='none' "
            "stroke='#FFD23F' stroke-opacity='0.6' stroke-width='2' stroke-dasharray='6 4'/>"
            f"<text x='{CARD_W / 2}' y='{CARD_H / 2 + 16}' font-size='46' {FONT} fill='#FFD23F' "
            "stroke='#5A2A00' stroke-width='2' text-anchor='middle'>?</text>")
    write(f"{ART}/slotcards/back.svg", svg(CARD_W, CARD_H, back))
    for name, (text, top, bottom) in FACES.items():
        size = 26 if len(text) > 2 else 52
        body = (gradient(top, bottom) +
                f"<rect x='3' y='3' width='{CARD_W - 6}' height='{CARD_H - 6}' rx='12' fill='#FFF8E4' "
                "stroke='#F5C518' stroke-width='5'/>"
                f"<circle cx='{CARD_W / 2}' cy='{CARD_H / 2}' r='38' fill='url(#g)' stroke='#2A1200' "
                "stroke-width='2'/>"
                f"<text x='{CARD_W / 2}' y='{CARD_H / 2 + size * 0.36:.0f}' font-size='{size}' {FONT} "
                "fill='#FFFFFF' stroke='#2A1200' stroke-width='1.5' text-anchor='middle'>"
                f"{text}</text>"
                f"<text x='{CARD_W / 2}' y='{CARD_H - 12}' font-size='14' {FONT} fill='{bottom}' "
                "text-anchor='middle'>SPINS</text>")
        write(f"{ART}/slotcards/face_{name}.svg", svg(CARD_W, CARD_H, body))
    write(f"{ART}/slotcards/blur.svg", svg(CARD_W, CARD_H,
          f"<rect x='0' y='0' width='{CARD_W}' height='{CARD_H}' rx='12' fill='#000000' fill-opacity='0.62'/>"))


def gambler():
    g = f"{ART}/gambler"
    write(f"{g}/body.svg", svg(120, 130,
          gradient("#E8302A", "#8A100C") +
          "<path d='M20 128 Q10 40 60 30 Q110 40 100 128 Z' fill='url(#g)' stroke='#3A0A06' stroke-width='4'/>"
          "<path d='M48 34 L60 70 L72 34' fill='#FFF6C8' stroke='#3A0A06' stroke-width='3'/>"
          "<circle cx='60' cy='90' r='5' fill='#F5C518'/><circle cx='60' cy='110' r='5' fill='#F5C518'/>"))
    write(f"{g}/head.svg", svg(100, 100,
          "<circle cx='50' cy='54' r='38' fill='#F8C89A' stroke='#5A2A00' stroke-width='4'/>"
          "<path d='M14 40 Q50 -6 86 40 L82 30 Q50 4 18 30 Z' fill='#2A1200'/>"
          "<rect x='8' y='30' width='84' height='10' rx='5' fill='#2A1200'/>"
          "<rect x='24' y='2' width='52' height='32' rx='6' fill='#2A1200'/>"
          "<rect x='24' y='24' width='52' height='6' fill='#F5C518'/>"
          "<circle cx='36' cy='54' r='6' fill='#2A1200'/><circle cx='64' cy='54' r='6' fill='#2A1200'/>"
          "<path d='M34 72 Q50 84 66 72' fill='none' stroke='#5A2A00' stroke-width='4' stroke-linecap='round'/>"))
    write(f"{g}/arm.svg", svg(30, 80,
          "<rect x='5' y='2' width='20' height='62' rx='10' fill='#C82018' stroke='#3A0A06' stroke-width='3'/>"
          "<circle cx='15' cy='66' r='12' fill='#F8C89A' stroke='#5A2A00' stroke-width='3'/>"))
    write(f"{g}/tear.svg", svg(20, 28,
          "<path d='M10 2 Q20 16 16 22 Q10 28 4 22 Q0 16 10 2 Z' fill='#6CC8FF' stroke='#0C4C9A' stroke-width='2'/>"))
    write(f"{g}/balloon.svg", svg(160, 90,
          "<path d='M20 4 H140 Q156 4 156 20 V56 Q156 72 140 72 H60 L36 88 L42 72 H20 Q4 72 4 56 V20 Q4 4 20 4 Z' "
          "fill='#FFFFFF' stroke='#2A1200' stroke-width='4'/>"))
    plates = {"small": ("#3CA0F0", "#0C4C9A"), "big": ("#E8302A", "#8A100C"), "collect": ("#4CC35A", "#1E7A2C")}
    for name, (top, bottom) in plates.items():
        write(f"{g}/btn_{name}.svg", svg(150, 64, gradient(top, bottom) +
              "<rect x='2' y='2' width='146' height='60' rx='16' fill='url(#g)' stroke='#FFD23F' stroke-width='3'/>"))
    write(f"{g}/cover.svg", svg(150, 64,
          "<rect x='0' y='0' width='150' height='64' rx='16' fill='#000000' fill-opacity='0.6'/>"))


def jackpot():
    j = f"{ART}/jackpot"
    write(f"{j}/pool.svg", svg(120, 44, gradient("#3A0E52", "#1A0626") +
          "<rect x='2' y='2' width='116' height='40' rx='10' fill='url(#g)' stroke='#F5C518' stroke-width='3'/>"))
    write(f"{j}/thunder.svg", svg(480, 90, gradient("#8E3BB8", "#3A0E52") +
          "<rect x='3' y='3' width='474' height='84' rx='20' fill='url(#g)' stroke='#F5C518' stroke-width='5'/>"
          "<path d='M40 8 L22 48 H38 L26 84 L62 38 H44 L58 8 Z' fill='#FFD23F' stroke='#5A2A00' stroke-width='2'/>"
          "<path d='M440 8 L422 48 H438 L426 84 L462 38 H444 L458 8 Z' fill='#FFD23F' stroke='#5A2A00' stroke-width='2'/>"))
    write(f"{j}/panel.svg", svg(96, 96, gradient("#4A1868", "#22083A") +
          "<rect x='2' y='2' width='92' height='92' rx='18' fill='url(#g)' stroke='#F5C518' stroke-width='4'/>"))


def skeleton():
    bones = [{"name": "root"},
             {"name": "body", "parent": "root", "y": -30},
             {"name": "head", "parent": "body", "y": 80},
             {"name": "armL", "parent": "body", "x": -52, "y": 40},
             {"name": "armR", "parent": "body", "x": 52, "y": 40},
             {"name": "tear", "parent": "head", "x": 26, "y": -6}]
    slots = [{"name": "armL", "bone": "armL", "attachment": "arm"},
             {"name": "armR", "bone": "armR", "attachment": "arm"},
             {"name": "body", "bone": "body", "attachment": "body"},
             {"name": "head", "bone": "head", "attachment": "head"},
             {"name": "tear", "bone": "tear", "attachment": "tear"}]
    skins = {"armL": {"arm": {"sprite": "gambler/arm", "y": -30, "width": 30, "height": 80}},
             "armR": {"arm": {"sprite": "gambler/arm", "y": -30, "width": 30, "height": 80}},
             "body": {"body": {"sprite": "gambler/body", "y": 0, "width": 120, "height": 130}},
             "head": {"head": {"sprite": "gambler/head", "width": 100, "height": 100}},
             "tear": {"tear": {"sprite": "gambler/tear", "width": 20, "height": 28}}}

    def hidden_tear():
        return {"tear": {"color": [{"time": 0, "color": [1, 1, 1, 0]}]}}

    def sway(angle, period, lift):
        half = period / 2
        return {"body": {"rotate": [{"time": 0, "value": -angle}, {"time": half, "value": angle},
                                    {"time": period, "value": -angle}],
                         "translate": [{"time": 0, "x": 0, "y": 0}, {"time": half / 2, "x": 0, "y": lift},
                                       {"time": half, "x": 0, "y": 0}, {"time": half * 1.5, "x": 0, "y": lift},
                                       {"time": period, "x": 0, "y": 0}]},
                "armL": {"rotate": [{"time": 0, "value": -30}, {"time": half, "value": 30},
                                    {"time": period, "value": -30}]},
                "armR": {"rotate": [{"time": 0, "value": 30}, {"time": half, "value": -30},
                                    {"time": period, "value": 30}]}}

    animations = {
        "dangcingfn": {"bones": sway(6, 1.0, 8), "slots": hidden_tear()},
        "dangcingfn2": {"bones": {**sway(10, 0.6, 18),
                                  "armL": {"rotate": [{"time": 0, "value": -150}, {"time": 0.3, "value": -120},
                                                      {"time": 0.6, "value": -150}]},
                                  "armR": {"rotate": [{"time": 0, "value": 150}, {"time": 0.3, "value": 120},
                                                      {"time": 0.6, "value": 150}]}},
                        "slots": hidden_tear()},
        "crying": {"bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.25, "x": 0, "y": 30},
                                                    {"time": 0.5, "x": 0, "y": 0}]},
                             "armL": {"rotate": [{"time": 0, "value": -160}, {"time": 0.25, "value": -130},
                                                 {"time": 0.5, "value": -160}]},
                             "armR": {"rotate": [{"time": 0, "value": 160}, {"time": 0.25, "value": 130},
                                                 {"time": 0.5, "value": 160}]},
                             "tear": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": -24}]}},
                   "slots": {"tear": {"color": [{"time": 0, "color": [1, 1, 1, 1]},
                                                {"time": 0.5, "color": [1, 1, 1, 0]}]}}},
        "an mung": {"bones": {"head": {"rotate": [{"time": 0, "value": -14}, {"time": 0.6, "value": -20},
                                                  {"time": 1.2, "value": -14}],
                                       "translate": [{"time": 0, "x": 0, "y": -8}]},
                              "body": {"scale": [{"time": 0, "x": 1, "y": 0.94}, {"time": 0.6, "x": 1, "y": 0.9},
                                                 {"time": 1.2, "x": 1, "y": 0.94}]},
                              "armL": {"rotate": [{"time": 0, "value": 8}]},
                              "armR": {"rotate": [{"time": 0, "value": -8}]}},
                    "slots": hidden_tear()},
    }
    data = {"bones": bones, "slots": slots, "skins": {"default": skins}, "animations": animations}
    write(f"{SKEL}/slot_gambler_SkeletonData.json", json.dumps(data, separators=(",", ":")) + "\n")


cards()
gambler()
jackpot()
skeleton()
