"""Pages that the privacy page's view lays out otherwise than as they stand, as a player meets them: pages whose
layout would keep a core busy for long are refused, again each time that the view loads them, at little cost even
when the server stamps each answer anew, and give back the memory that their layout took; pages that once ended the
app or kept it busy are shown or refused, and a quit while each is read ends the app cleanly; and cells that span no
rows or columns are laid out alike at every launch."""

import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image

from pages import (LAYING_OUT, SLOW_PAGES, TABLE, END_TABLE, PageTest, Pages, about_loads, is_sanitized, nested, press,
                   words)
from programs import wait_until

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

# Refused after a second or so of a core, and some tens of MiB.
COSTLIEST_REFUSAL = (SLOW_PAGES["cells reaching down through thousands of rows"], LONG_LAYOUT)


# Each shown page says so in this colour.
SHOWN_COLOUR = (0, 0, 255)
SHOWN = "<p style='color:#0000ff;font-size:40px'>Shown</p>"
# A quit takes a fraction of a second: this only keeps an app that hangs from holding up the tests.
QUIT_SECONDS = 20

# Pages that once ended the app, or kept a core busy for minutes and quitting waiting, each with what the log gives as
# the reason of its refusal, or None for one that is shown.
HOSTILE_PAGES = {
    "a root element that is a table row": ("<html style=display:table-row>" + SHOWN, None),
    "every element a cell": ("<style>*{display:table-cell}</style>" + SHOWN, None),
    "a root element that its rule makes a cell": ("<style>:root{display:table-cell}</style>" + SHOWN, None),
    "sixty thousand selectors and thousands of custom properties": (
        "<style>a" + ",a" * 59_999 + "{" + "".join(f"--{name}:0;" for name in range(13_900)) + "color:var(--1)}"
        "</style>" + SHOWN, LONG_LAYOUT),
    "tens of thousands of unclosed references": (
        "<style>p{color:" + "var(" * 65_000 + "</style><div style=--a:0>" + SHOWN + "</div>", None),
    "lengths at the limits of a number": (
        SHOWN + "<p style='border:2147483000px solid red;position:relative;left:-2147483000px'>far</p>", None),
    "a selector of twelve thousand steps": (
        "<style>" + "a " * 12_000 + "{color:red}</style>" + SHOWN, "its layout takes too much memory"),
    "hundreds of gradients stacked over each other": (
        SHOWN + "<div style='height:400px;margin-bottom:-398px;background:radial-gradient(circle,red,blue,green)'>"
        "</div>" * 200, None),
    "a long value inherited through hundreds of elements": (
        "<style>html{visibility:" + "x" * 200_000 + "}</style>" + "<div>" * 480 + SHOWN, None),
}
# Whatever page it is given, the app stays within this, in MiB.
MOST_MEMORY = 300


def shows(driver, colour, shot):
    """Whether the screen holds that colour."""
    driver.do("frames 10", f"shot {shot}")
    with Image.open(shot) as screen:
        return any(seen == colour for _, seen in screen.convert("RGB").getcolors(1 << 24))


def stamped(page):
    """The page as a server gives it that writes the time of each answer in it."""
    return lambda: page + f"<!-- answered at {time.time_ns()} -->"


def memory_held(process, measure="VmRSS"):
    """In MiB; the most that it has held, for VmHWM."""
    status = Path(f"/proc/{process.pid}/status").read_text()
    return next(int(line.split()[1]) for line in status.splitlines() if line.startswith(measure + ":")) / 1024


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

    def refusals_in(self, log, reason):
        return [line for line in log.read_text().splitlines() if line.endswith(": " + reason)]

    def settle_until_refused(self, driver, log, reason, times):
        """A layout may take longer than a settle waits, in the sanitized build above all."""
        wait_until(lambda: driver.do("settle") or len(self.refusals_in(log, reason)) >= times, "the refusals")
        self.assertEqual(len(self.refusals_in(log, reason)), times, log.read_text()[-2000:])

    def test_a_refused_page_that_a_server_stamps_anew_at_each_load_is_laid_out_once(self):
        log = self.folder / "app.log"
        driver = self.at_home(self.folder, "--verbose", stderr=self.enterContext(log.open("w")))
        page, reason = COSTLIEST_REFUSAL
        self.pages.page = stamped(page)
        self.open_page(driver)
        self.settle_until_refused(driver, log, reason, 1)
        # A failed load is loaded again a second later.
        for times in range(2, 7):
            driver.do("frames 60")
            self.pages.wait_for_request()
            self.settle_until_refused(driver, log, reason, times)
        layouts = [line for line in log.read_text().splitlines() if line.startswith(LAYING_OUT)]
        self.assertEqual(len(layouts), 1, about_loads(log.read_text()))

    def test_a_refused_page_gives_back_the_memory_that_its_layout_took(self):
        log = self.folder / "app.log"
        driver = self.at_home(self.folder, "--verbose", stderr=self.enterContext(log.open("w")))
        self.pages.page = "<p>One line."
        self.open_page(driver)
        driver.do("settle", "frames 30")
        press(driver, "web_close.png")
        shown = memory_held(driver.process)

        page, reason = COSTLIEST_REFUSAL
        self.pages.page = page
        self.open_page(driver)
        self.settle_until_refused(driver, log, reason, 1)
        press(driver, "web_close.png")
        # The address sanitizer keeps what was freed for a while, to catch a later use of it.
        if not is_sanitized(driver.process):
            self.assertLess(memory_held(driver.process) - shown, 20)

    def test_pages_that_once_ended_the_app_or_kept_a_core_busy_are_shown_or_refused(self):
        log = self.folder / "app.log"
        driver = self.at_home(self.folder / "data", "--verbose", stderr=self.enterContext(log.open("w")))
        for shape, (page, reason) in HOSTILE_PAGES.items():
            with self.subTest(shape=shape):
                self.assertLessEqual(len(page), 256 << 10)
                self.pages.page = page
                self.open_page(driver)
                if reason:
                    self.settle_until_refused(driver, log, reason, 1)
                else:
                    wait_until(lambda: shows(driver, SHOWN_COLOUR, self.folder / "shot.png"), "the page shown")
                press(driver, "web_close.png")
        refusals = [line for line in log.read_text().splitlines() if line.startswith("cannot show")]
        self.assertEqual(len(refusals), sum(1 for _, reason in HOSTILE_PAGES.values() if reason), refusals)
        if not is_sanitized(driver.process):
            self.assertLess(memory_held(driver.process, "VmHWM"), MOST_MEMORY)

    def test_quitting_while_each_of_those_pages_is_read_ends_the_app_at_once_and_cleanly(self):
        for shape, (page, _) in HOSTILE_PAGES.items():
            with self.subTest(shape=shape):
                log = self.folder / f"{shape}.log"
                driver = self.at_home(self.folder / shape, "--verbose", stderr=self.enterContext(log.open("w")))
                self.pages.page = page
                self.open_page(driver)
                try:
                    driver.process.communicate(timeout=QUIT_SECONDS)
                except subprocess.TimeoutExpired:
                    driver.process.kill()
                    raise
                # A report of the sanitizers also ends the app with another code.
                self.assertEqual(driver.process.returncode, 0, log.read_text()[-2000:])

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
