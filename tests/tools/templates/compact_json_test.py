#!/usr/bin/env python3
"""compact_json.py --check on two fixtures: a template in the compact form
passes untouched, a loose one fails, is named, and is left as it was."""
import pathlib
import subprocess
import sys
import tempfile

COMPACT = """{
  "name": "Panel",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 0], "size": [0, 0]},
  "components": [{"class": "Image", "values": {"color": "panel", "sprite": "ui/panel"}}],
  "children": [
    {
      "name": "Title",
      "components": [
        {"class": "Text", "values": {"text": "A title long enough to need its own line here"}}
      ]
    }
  ]
}
"""

# The same template with a short object spread over several lines.
LOOSE = COMPACT.replace(
    '"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 0], "size": [0, 0]},',
    '"rect": {\n    "anchorMin": [0, 0],\n    "anchorMax": [1, 1],\n'
    '    "position": [0, 0],\n    "size": [0, 0]\n  },')


def check(script, path):
    return subprocess.run([sys.executable, script, "--check", str(path)],
                          capture_output=True, text=True)


def main(script):
    failures = []
    with tempfile.TemporaryDirectory() as work:
        compact = pathlib.Path(work) / "Compact.prefab.json"
        loose = pathlib.Path(work) / "Loose.prefab.json"
        compact.write_text(COMPACT, encoding="utf-8")
        loose.write_text(LOOSE, encoding="utf-8")
        if LOOSE == COMPACT:
            failures.append("the loose fixture is not loose")

        run = check(script, compact)
        if run.returncode != 0:
            failures.append(f"the compact fixture fails: {run.stderr}")

        run = check(script, loose)
        if run.returncode != 1:
            failures.append(f"the loose fixture exits {run.returncode}")
        if f"{loose}: not in the compact template form" not in run.stderr:
            failures.append(f"the loose fixture is not named: {run.stderr}")
        if loose.read_text(encoding="utf-8") != LOOSE:
            failures.append("--check rewrote the loose fixture")

        both = subprocess.run([sys.executable, script, "--check", str(compact), str(loose)],
                              capture_output=True, text=True)
        if both.returncode != 1 or str(compact) in both.stderr:
            failures.append(f"with both, only the loose one is named: {both.stderr}")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
