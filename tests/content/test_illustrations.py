"""The illustrations' sources expand to sound SVG, and mistakes in them are reported."""

import re
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "content"))

import drawing
from illustrations import BACKGROUNDS, EXPRESSIONS, LEADS, background_svg, figure_svg
from jobs import ContentError


class IllustrationsTest(unittest.TestCase):
    def test_every_reference_resolves_and_pictures_share_no_id(self):
        # The renderer silently leaves out whatever refers to a missing id.
        pictures = [figure_svg(lead, expression) for lead in LEADS for expression in EXPRESSIONS]
        pictures += [background_svg(name) for name in [*BACKGROUNDS, "title"]]
        taken = set()
        for picture in pictures:
            ids = set(re.findall(r'\bid="([^"]+)"', picture))
            self.assertEqual(set(re.findall(r'(?:href="|url\()#([\w-]+)', picture)) - ids, set())
            self.assertEqual(ids & taken, set())
            taken |= ids

    def test_scattering_is_repeatable(self):
        self.assertEqual(background_svg.__wrapped__("title"), background_svg.__wrapped__("title"))

    def test_mistakes_name_their_file(self):
        cases = {
            "<svg>\n<g></svg>": r"scene\.svg:2: ",
            '<svg><g fill="$wall"/></svg>': r"scene\.svg: no value for 'wall'",
            '<svg><include src="absent"/></svg>': r"absent\.svg: ",
            '<svg><brush width="2" d="M0,0 L5,5"/></svg>': r"scene\.svg: ",
        }
        for source, message in cases.items():
            with self.subTest(source), tempfile.TemporaryDirectory() as folder:
                Path(folder, "scene.svg").write_text(source, encoding="utf-8")
                with self.assertRaisesRegex(ContentError, message):
                    drawing.load(Path(folder), "scene", "scene")
