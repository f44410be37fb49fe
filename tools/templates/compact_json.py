#!/usr/bin/env python3
"""Rewrites JSON files in place, compactly: two-space indent, and any array or
object that fits on one line within 100 columns kept on one line."""
import json
import sys

WIDTH = 100


def render(value, indent):
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= WIDTH or not isinstance(value, (list, dict)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + render(v, indent + 2) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = []
    for k, v in value.items():
        key = json.dumps(k, ensure_ascii=False) + ": "
        items.append(pad + key + render(v, indent + 2 + len(key) if False else indent + 2))
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def main(paths):
    for path in paths:
        with open(path, encoding="utf-8") as f:
            value = json.load(f)
        with open(path, "w", encoding="utf-8") as f:
            f.write(render(value, 0) + "\n")


if __name__ == "__main__":
    main(sys.argv[1:])
