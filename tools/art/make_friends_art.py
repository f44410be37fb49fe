#!/usr/bin/env python3
"""Writes the friends window's art SVG sources under content/art/friends/friends/.

Sprites (white glyphs, tinted by the templates): the tab icons "friends/tab_friend",
"friends/tab_block", "friends/tab_pending" (40x40), the sort icon "friends/sort" (32x32),
the block mark "friends/block" (40x40) and the unread badge "friends/badge" (28x28).
Run from the repository root: python3 tools/art/make_friends_art.py
The outputs are committed; rerun after changing this script.
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art",
                    "friends", "friends")
STROKE = "fill='none' stroke='#FFFFFF' stroke-width='3.2' stroke-linecap='round' stroke-linejoin='round'"


def svg(w, h, body):
    return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{w}' height='{h}' "
            f"viewBox='0 0 {w} {h}'>{body}</svg>\n")


SPRITES = {
    # Two heads and shoulders.
    "tab_friend": svg(40, 40, "<circle cx='15' cy='14' r='6' fill='#FFFFFF'/>"
                              "<path d='M4 34C4 25 9 22 15 22C21 22 26 25 26 34Z' fill='#FFFFFF'/>"
                              "<circle cx='27' cy='12' r='5' fill='#FFFFFF' opacity='0.8'/>"
                              "<path d='M24 20C30 19 36 22 36 31L28 31' fill='#FFFFFF' opacity='0.8'/>"),
    # A circle struck through.
    "tab_block": svg(40, 40, f"<circle cx='20' cy='20' r='13' {STROKE}/>"
                             f"<path d='M11 29L29 11' {STROKE}/>"),
    # An hourglass in a ring.
    "tab_pending": svg(40, 40, f"<circle cx='20' cy='20' r='14' {STROKE}/>"
                               f"<path d='M20 11L20 20L27 24' {STROKE}/>"),
    # Three bars narrowing, with an arrow down.
    "sort": svg(32, 32, f"<path d='M4 8L18 8M4 16L14 16M4 24L10 24' {STROKE}/>"
                        f"<path d='M25 6L25 26M20 21L25 26L30 21' {STROKE}/>"),
    "block": svg(40, 40, f"<circle cx='20' cy='20' r='14' {STROKE}/>"
                         f"<path d='M10 30L30 10' {STROKE}/>"),
    # A filled disc the count is written on.
    "badge": svg(28, 28, "<circle cx='14' cy='14' r='13' fill='#FFFFFF'/>"),
}


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, text in SPRITES.items():
        with open(os.path.join(ROOT, name + ".svg"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
