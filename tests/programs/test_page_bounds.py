"""Pages that the privacy page's view lays out otherwise than as they stand, as a player meets them: pages whose
layout would keep a core busy for long are refused, again each time that the view loads them, and cells that span
no rows or columns are laid out alike at every launch."""

import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image

from pages import SLOW_PAGES, TABLE, END_TABLE, PageTest, Pages, nested, press, words

LONG_LAYOUT = "its layout takes too long"

# Each with what the log gives as the reason.
COSTLY_PAGES = {
    "cells that lack rows between other boxes": ("<style>i{display:table-cell}</style><div>" + "<i></i><b></b>" * 9000,
                                                 "its tables lack too many of their boxes"),
    "six nested tables": (nested(TABLE, END_TABLE, 6, words(117_000)), "it nests too many tables"),
    "text in hundreds of elements": (nested("<div>", "</div>", 490, words(100_000)), "its text lies too deep"),
    "cells reaching to the end of their group": ("<table>" + "<tr><td rowspan=0>a</td></tr>" * 3000 + "</table>",
                                                 "its tables have too many cells"),
    "text that styles add": ('<style>b::before{content:"' + "x" * 1000 + '"}</style>' + "<b></b>" * 2000,
                             "its styles add too much text"),
    **{shape: (SLOW_PAGES[shape], LONG_LAYOUT) for shape in [
        "paragraphs each in a layer of their own", "cells reaching down through thousands of rows"]},
}

# Spans of zero or less in one table, and what they are read as in the other.
SPANS = ("<table border=1><tr><td colspan={} rowspan={}>alpha beta<td rowspan={}>gamma<td>delta<tr><td>epsilon"
         "<td>zeta<tr><td>eta<td>theta<td>iota</table><table border=1><tbody><tr><td rowspan={}>one<td>two<tr>"
         "<td>three</tbody><tbody><tr><td>four<td>five</tbody></table>")
NO_SPANS = SPANS.format(0, -1, 0, 0)
SPANS_READ = SPANS.format(1, 1, 3, 2)


class PageBoundsTest(PageTest, unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.pages = self.enterContext(Pages())

    def refusals(self, driver, said, count):
        """What the log gives as the reasons of the next loads that the view cannot show, once there are that many."""
        reasons = []
        deadline = time.monotonic() + 120
        while len(reasons) < count:
            self.assertLess(time.monotonic(), deadline, "the page was never shown or refused")
            driver.do("settle")
            reasons += [line.split(": ", 1)[1] for line in said.read().splitlines() if line.startswith("cannot show")]
        return reasons

    def test_a_page_whose_layout_would_take_long_is_refused_each_time_that_it_is_loaded(self):
        log = self.folder / "app.log"
        driver = self.at_home(self.folder, "--verbose", stderr=self.enterContext(log.open("w")))
        said = self.enterContext(log.open())
        for shape, (page, reason) in COSTLY_PAGES.items():
            with self.subTest(shape=shape):
                self.assertLessEqual(len(page), 256 << 10)
                self.pages.page = page
                self.open_page(driver)
                reasons = self.refusals(driver, said, 1)
                # A failed load is loaded again a second later.
                for _ in range(2):
                    driver.do("frames 60")
                    self.pages.wait_for_request()
                    reasons += self.refusals(driver, said, 1)
                press(driver, "web_close.png")
                self.assertEqual(reasons, [reason] * 3)

    def shot_of(self, driver, page, name):
        self.pages.page = page
        self.open_page(driver)
        driver.do("settle", "frames 30", f"shot {self.folder / name}")
        press(driver, "web_close.png")
        with Image.open(self.folder / name) as shot:
            return shot.convert("RGB").tobytes()

    def test_cells_that_span_no_rows_or_columns_are_laid_out_alike_at_every_launch(self):
        shots = []
        for launch in range(2):
            driver = self.at_home(self.folder / str(launch))
            shots += [self.shot_of(driver, page, f"{launch}-{index}.png")
                      for index, page in enumerate([NO_SPANS, SPANS_READ, NO_SPANS])]
            driver.process.communicate()
        # With all their text, black on white.
        self.assertIn(bytes(3), shots[1])
        for index, shot in enumerate(shots):
            self.assertEqual(shot, shots[1], f"shot {index}")


if __name__ == "__main__":
    unittest.main()
