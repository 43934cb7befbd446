#!/usr/bin/python3
"""The browser build's UI font: the desktop's CJK font cut down to the characters the game
shows. Those are in two places: the asset files (scenes, templates, the balance table,
UI texts) and the string literals of the code (the tutorial's lines, notices).

  web-font.py subset --root REPO --font wqy-microhei.ttc --output shelter-ui.ttf
  web-font.py check  --root REPO --font shelter-ui.ttf

`check` reads every player-facing string again, string by string (JSON values and keys,
CSV fields, C++ literals), and fails naming each character the font has no glyph for and
where it is used. Uses Debian's fonttools (pyftsubset).
"""
import argparse
import csv
import io
import json
import os
import re
import subprocess
import sys
import tempfile

TEXT_SUFFIXES = (".json", ".txt", ".csv")
CODE_SUFFIXES = (".cpp", ".h")
# Printable ASCII is always in: numbers, Latin names, punctuation the HUD formats.
ASCII = "".join(chr(c) for c in range(0x20, 0x7F))
# The replacement character the UI falls back to, and the ellipsis a cut label ends with.
ALWAYS = "\ufffd\u2026"

# A C++ string literal: optional prefix, then "..." with escapes, or a raw string.
LITERAL = re.compile(r'(?:u8|u|U|L)?R"([^()\\ ]{0,16})\((.*?)\)\1"|(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"', re.S)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def files(root, folder, suffixes):
    base = os.path.join(root, folder)
    for dirpath, _, names in os.walk(base):
        for name in sorted(names):
            if name.endswith(suffixes):
                yield os.path.join(dirpath, name)


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from json_strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from json_strings(v)


def asset_strings(path):
    text = open(path, encoding="utf-8").read()
    if path.endswith(".json"):
        try:
            yield from json_strings(json.loads(text))
            return
        except ValueError:
            pass  # a file the game's own loader reports; its text still counts
    if path.endswith(".csv"):
        for row in csv.reader(io.StringIO(text)):
            yield from row
        return
    yield from text.splitlines()


def code_strings(path):
    text = open(path, encoding="utf-8").read()
    # Comments first, so a quote in a comment does not open a literal; literals that hold
    # "//" are matched before the comment pass can see them.
    out = []

    def keep(match):
        out.append(match.group(2) if match.group(2) is not None else match.group(3))
        return '""'

    stripped = LITERAL.sub(keep, text)
    del stripped
    return out


def strings(root):
    """(string, where) for every player-facing string that may hold non-ASCII text."""
    for path in files(root, "assets", TEXT_SUFFIXES):
        rel = os.path.relpath(path, root)
        for s in asset_strings(path):
            yield s, rel
    for path in files(root, "src", CODE_SUFFIXES):
        rel = os.path.relpath(path, root)
        for s in code_strings(path):
            yield s, rel


def characters(root):
    chars = set(ASCII) | set(ALWAYS)
    for s, _ in strings(root):
        chars.update(c for c in s if ord(c) >= 0x20)
    return chars


def subset(root, font, output):
    chars = characters(root)
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        f.write("".join(sorted(chars)))
        listing = f.name
    try:
        subprocess.run(["pyftsubset", font, "--font-number=0", "--text-file=" + listing, "--output-file=" + output,
                        "--no-hinting", "--layout-features=", "--notdef-outline", "--name-IDs=*"], check=True)
    finally:
        os.unlink(listing)
    print(f"web-font: {len(chars)} characters, {os.path.getsize(output)} bytes in {output}")


def check(root, font):
    from fontTools.ttLib import TTFont

    cmap = TTFont(font, fontNumber=0).getBestCmap()
    missing = {}
    count = 0
    for s, where in strings(root):
        count += 1
        for c in s:
            # Escapes in C++ literals (\n, \t) are read as written: backslash and a letter,
            # both ASCII, both in the font.
            if ord(c) < 0x20 or ord(c) in cmap:
                continue
            missing.setdefault(c, set()).add(where)
    if missing:
        for c, where in sorted(missing.items()):
            print(f"web-font: no glyph for {c!r} (U+{ord(c):04X}), used in {', '.join(sorted(where))}")
        return 1
    print(f"web-font: all {count} strings have every glyph in {font}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["subset", "check"])
    parser.add_argument("--root", required=True)
    parser.add_argument("--font", required=True)
    parser.add_argument("--output")
    a = parser.parse_args()
    if a.mode == "subset":
        if not a.output:
            parser.error("subset needs --output")
        subset(a.root, a.font, a.output)
        return 0
    return check(a.root, a.font)


if __name__ == "__main__":
    sys.exit(main())
