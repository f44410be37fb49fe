#!/usr/bin/env python3
"""Writes screen templates compactly: two-space indent, and every array or
object that fits within 100 columns on one line (its key included) kept on
one line. With --check, rewrites nothing and names each file not in that form
(exit status 1).

  tools/templates/compact_json.py [--check] [FILE...]

Without files it takes every shipped template: the tracked JSON files under
content/packs/*/templates/, content/builtin/ and content/resources/."""
import json
import os
import pathlib
import subprocess
import sys

WIDTH = 100
TEMPLATE_DIRS = ["content/packs/*/templates", "content/builtin", "content/resources"]


def render(value, indent, lead=0):
    """The value's text, its first line starting `lead` columns after `indent`."""
    flat = json.dumps(value, ensure_ascii=False)
    # One column is kept for the comma that may follow.
    if not isinstance(value, (list, dict)) or not value or indent + lead + len(flat) < WIDTH:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + render(v, indent + 2) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = []
    for k, v in value.items():
        key = json.dumps(k, ensure_ascii=False) + ": "
        items.append(pad + key + render(v, indent + 2, len(key)))
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def compact(text):
    return render(json.loads(text), 0) + "\n"


def shipped_templates(root):
    # Git pathspecs: "*" also matches across directories.
    specs = [d + "/*.json" for d in TEMPLATE_DIRS]
    listed = subprocess.run(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard", "--", *specs],
        cwd=root, check=True, capture_output=True, text=True).stdout.split()
    return [pathlib.Path(p) for p in listed]


def main(args):
    check = "--check" in args
    paths = [pathlib.Path(a) for a in args if a != "--check"]
    if not paths:
        root = pathlib.Path(__file__).resolve().parents[2]
        os.chdir(root)
        paths = sorted(shipped_templates(root))
    loose = []
    for path in paths:
        text = path.read_text(encoding="utf-8")
        wanted = compact(text)
        if text == wanted:
            continue
        if check:
            loose.append(path)
        else:
            path.write_text(wanted, encoding="utf-8")
    for path in loose:
        print(f"{path}: not in the compact template form", file=sys.stderr)
    if loose:
        print("rewrite with tools/templates/compact_json.py", file=sys.stderr)
    return 1 if loose else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
