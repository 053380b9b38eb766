"""Lists whose numbers no system of their style can write, as a player meets them on the privacy page: they are
written in decimal, as browsers write them, so that no marker is longer than a short list's."""

import tempfile
import unittest
from pathlib import Path

from pages import PageTest, Pages

ITEMS = "<li>item" * 20
# Numbers beyond what Roman numerals write, up to the largest that a list counts to.
ROMAN = "<ol start=2147483000 style=list-style-type:upper-roman>" + ITEMS + "</ol>"
DECIMAL = "<ol start=2147483000>" + ITEMS + "</ol>"
# Far past a 32-bit signed integer, which browsers ignore, and up to it, where they stop counting.
VALUES = "<ol type=I><li value=99999999999999>item<li value=2147483646>item" + ITEMS + "</ol>"
VALUES_IN_DECIMAL = "<ol><li type=I>item<li value=2147483646>item" + ITEMS + "</ol>"


class ListNumbersTest(PageTest, unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.pages = self.enterContext(Pages())

    def test_numbers_beyond_a_style_are_written_in_decimal(self):
        driver = self.at_home(self.folder / "data")
        for page, in_decimal in [(ROMAN, DECIMAL), (VALUES, VALUES_IN_DECIMAL)]:
            with self.subTest(page=page[:60]):
                expected = self.shot_of(driver, in_decimal, "decimal.png")
                shot = self.shot_of(driver, page, "page.png")
                # With its text, black on white.
                self.assertIn(bytes(3), shot)
                self.assertEqual(shot, expected)


if __name__ == "__main__":
    unittest.main()
