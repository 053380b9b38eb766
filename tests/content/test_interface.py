"""The interface art and the sentence table: where pictures go, and how mistakes in their sources are reported."""

import plistlib
import re
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))

import interface
import sentences
from jobs import LANGUAGES, ContentError
from lettering import lettering
from PIL import Image
from svg import picture_job
from translations import read_translations


class InterfaceTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def table(self, text):
        path = self.folder / "table.toml"
        path.write_text(text, encoding="utf-8")
        return path

    def render(self, job):
        path = self.folder / "picture.png"
        job.make(path)
        return self.enterContext(Image.open(path))

    def test_pictures_go_to_the_folders_and_sizes_of_their_layouts(self):
        work = interface.jobs(self.table(
            '[a.common]\n"both.png" = { art = "dot", size = [10, 20] }\n'
            '"wide.png" = { art = "dot", size = [10, 20], only = "tablet", tablet = { size = [50, 20] } }\n'
            '[a.language]\n"head.png" = { art = "dot", size = [8, 8], only = "phone" }\n'
            '[a.bare]\n"res/bare.png" = { art = "dot", size = [6, 6], only = "phone" }\n'
        ))
        expected = {f"{home}ui/head.png": (8, 8) for home in LANGUAGES.values()} | {
            "kvl/res/common/ui/both.png": (10, 20),
            "kvl/res/common/ui_pad/both.png": (15, 30),
            "kvl/res/common/ui_pad/wide.png": (50, 20),
            "res/bare.png": (6, 6),
        }
        self.assertEqual({job.output: self.render(job).size for job in work}, expected)

    def test_a_long_caption_is_drawn_inside_its_box(self):
        cases = [("fr", "Votre histoire ici"), ("jp", "物語をはじめる"), ("kr", "이야기 시작하기")]
        for language, text in cases:
            with self.subTest(language):
                words = lettering(text, language, x=100, y=50, width=200, height=60, size=36)
                svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="500" height="100">{words}</svg>'
                right = self.render(picture_job("", svg)).getbbox()[2]
                self.assertAlmostEqual(right, 300 - 3, delta=5)

    def test_a_mistake_in_a_picture_names_its_line(self):
        cases = [
            ("language", 'art = "nothing"', "no drawing"),
            ("language", 'art = "button", paint = "night"', "'caption' is not defined"),
            ("language", 'art = "button", paint = "night", caption = "nothing"', "no caption"),
            ("language", 'art = "button", paint = "night", caption = "tagline"', "too long"),
            ("common", 'art = "button", paint = "night", caption = "ok"', "translated caption"),
        ]
        for section, keys, complaint in cases:
            with self.subTest(complaint), self.assertRaisesRegex(ContentError, f"table.toml:2: .*{complaint}"):
                interface.jobs(self.table(f'[a.{section}]\n"b.png" = {{ size = [260, 80], {keys} }}\n'))

    def test_a_missing_translation_names_its_line(self):
        with self.assertRaisesRegex(ContentError, re.escape('table.toml:2: "Rate Us" has no fr text')):
            read_translations(self.table('\n["Rate Us"]\nen = "Rate Us"\n'))

    def test_the_sentence_table_keeps_keys_and_line_breaks(self):
        (job,) = sentences.jobs()
        job.make(self.folder / job.output)
        table = plistlib.loads((self.folder / "language.plist").read_bytes())
        self.assertEqual(table["Operation failed！"].keys(), LANGUAGES.keys())
        self.assertIn("\n", table["Network_failed"]["en"])


if __name__ == "__main__":
    unittest.main()
