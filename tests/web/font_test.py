#!/usr/bin/python3
"""scripts/web-font.py on a small fixture: the subset holds the characters of asset texts
and of C++ literals (plain, escaped and raw) and nothing else, and `check` fails naming a
character the font has no glyph for and the file that uses it.

  font_test.py --font FONT.ttc
"""
import argparse
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "web-font.py")
FONT = None


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def run(*args):
    return subprocess.run(["/usr/bin/python3", SCRIPT, *args], capture_output=True, text=True)


class WebFontTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="shelter-font-")
        write(self.root, "assets/ui/texts.json", '{"title": "你好", "list": ["金币", {"开始": 1}]}')
        write(self.root, "assets/resources/table.csv", 'name,label\nwood,"木头"\n')
        write(self.root, "src/game/Notice.cpp",
              '// 注释 is a comment: not shown\nconst char* a = "确定";\nconst char* b = "引\\"号";\n'
              'const char* c = R"(原始)";\n')
        self.subset = os.path.join(self.root, "out", "ui.ttf")

    def cmap(self):
        from fontTools.ttLib import TTFont
        return TTFont(self.subset).getBestCmap()

    def test_subset_holds_every_shown_character_and_no_other(self):
        out = run("subset", "--root", self.root, "--font", FONT, "--output", self.subset)
        self.assertEqual(out.returncode, 0, out.stderr)
        cmap = self.cmap()
        for c in "你好金币开始木头确定引号原始A9":
            self.assertIn(ord(c), cmap, c)
        for c in "龍注释":
            self.assertNotIn(ord(c), cmap, c)
        self.assertEqual(run("check", "--root", self.root, "--font", self.subset).returncode, 0)

    def test_check_names_a_character_without_glyph_and_its_file(self):
        self.assertEqual(run("subset", "--root", self.root, "--font", FONT, "--output", self.subset).returncode, 0)
        # A text added after the subset was made: the subset lacks it.
        write(self.root, "assets/ui/more.json", '{"new": "龍"}')
        out = run("check", "--root", self.root, "--font", self.subset)
        self.assertEqual(out.returncode, 1)
        self.assertIn("U+9F8D", out.stdout)
        self.assertIn(os.path.join("assets", "ui", "more.json"), out.stdout)

    def test_check_fails_on_a_character_the_source_font_lacks(self):
        write(self.root, "src/game/Emoji.cpp", 'const char* e = "\U0001F600";\n')
        out = run("check", "--root", self.root, "--font", FONT)
        self.assertEqual(out.returncode, 1)
        self.assertIn("U+1F600", out.stdout)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--font", required=True)
    a, rest = parser.parse_known_args()
    FONT = a.font
    unittest.main(argv=[sys.argv[0], *rest])
