"""The privacy page's work, as a player meets it: pages of the test's own that take seconds to lay out, on a server
of the test's own, opened and closed again and again, or left by quitting."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

from pages import LAYING_OUT, SLOW_PAGES, LogLines, PageTest, Pages, about_loads, is_sanitized, layout_ends, press
from programs import wait_until

# A quit takes a fraction of a second, and the page's layout seconds, many more in the sanitized build: this only
# keeps an app that hangs, as it did when it waited for nothing, from holding up the tests.
QUIT_SECONDS = 60
# A quit comes a moment after its layout begins, and the layouts of these pages take a good part of a second or
# more: one that has ended by then is rare, and it is tried again.
QUITS_TRIED = 5


def status(process):
    """The threads and the resident memory in MB of a running process."""
    fields = dict(line.split(":", 1) for line in Path(f"/proc/{process.pid}/status").read_text().splitlines())
    return int(fields["Threads"]), int(fields["VmRSS"].split()[0]) // 1024


def settled(process, most_threads):
    """The threads and memory of the process once it runs no more than that many threads, or as they stand when
    waiting for that is given up: a thread that ends a moment after a page closes is none that the page left
    behind."""
    try:
        wait_until(lambda: status(process)[0] <= most_threads, "the threads to end")
    except TimeoutError:
        pass
    return status(process)


def began_or_refused(line):
    """A page refused a moment ago is refused again at once, without a layout."""
    return line.startswith(LAYING_OUT) or line.startswith("cannot show")


class WebPageTest(PageTest, unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.pages = self.enterContext(Pages())

    def logged_at_home(self, data_folder, log, **popen):
        """With the whole log in that file, which no pipe can hold up."""
        data_folder.mkdir()
        return self.at_home(data_folder, "--verbose", stderr=self.enterContext(log.open("w")), **popen)

    def quit_during_layout(self, name):
        """The log of a launch that quit as soon as the page's layout had begun, and what became of the layout: the
        first launch whose layout had not ended before the quit, or the last one tried."""
        for attempt in range(QUITS_TRIED):
            log = self.folder / f"{name} {attempt}.log"
            driver = self.logged_at_home(self.folder / f"{name} {attempt}", log)
            with LogLines(log) as lines:
                self.open_page(driver)
                lines.wait_for(lambda line: line.startswith(LAYING_OUT), "the layout to begin")
            try:
                driver.process.communicate(timeout=QUIT_SECONDS)
            except subprocess.TimeoutExpired:
                driver.process.kill()
                raise
            # A report of the sanitizers also ends the app with another code.
            self.assertEqual(driver.process.returncode, 0, log.read_text()[-2000:])
            ends = layout_ends(log.read_text())
            self.assertEqual(len(ends), 1, about_loads(log.read_text()))
            if ends != ["ended"]:
                break
        return ends[0], log.read_text()

    def test_quitting_while_a_page_is_laid_out_ends_the_app_at_once_and_cleanly(self):
        for shape, page in SLOW_PAGES.items():
            self.pages.page = page
            with self.subTest(shape=shape):
                end, log = self.quit_during_layout(shape)
                self.assertNotEqual(end, "ended", f"its layout had ended before each of {QUITS_TRIED} quits: the "
                                                  "page no longer takes long enough to show that a quit stops it")
                # A layout that ran on past the quit would have held it up until it was done.
                self.assertEqual(end, "heeded", about_loads(log))

    def test_slow_pages_closed_again_and_again_on_one_core_leave_no_threads_or_memory_behind(self):
        one_core = min(os.sched_getaffinity(0))
        log = self.folder / "app.log"
        driver = self.logged_at_home(self.folder / "data", log,
                                     preexec_fn=lambda: os.sched_setaffinity(0, {one_core}))
        seen = [status(driver.process)]
        # The transfers' thread, the watch over the layouts and the thread that does them.
        most_threads = seen[0][0] + 3
        shapes = list(SLOW_PAGES.values()) * 2
        with LogLines(log) as lines:
            for page in shapes:
                self.pages.page = page
                self.open_page(driver)
                lines.wait_for(began_or_refused, "the layout to begin", lambda: driver.do("frames 1"))
                press(driver, "web_close.png")
                # Until the layout has heeded the close, or five seconds have passed.
                driver.do("settle")
                seen.append(settled(driver.process, most_threads))
                self.assertLessEqual(seen[-1][0], most_threads, f"threads and MB after each close: {seen}")
        print("threads and MB after each close:", seen)
        sanitized = is_sanitized(driver.process)
        driver.process.communicate(timeout=QUIT_SECONDS)
        memory = [megabytes for _, megabytes in seen]
        # The address sanitizer keeps what was freed for a while, to catch a later use of it.
        if not sanitized:
            self.assertLessEqual(memory[-1], memory[0] + 100)
        # Each layout heeded the close of its page, unless it had ended before the close came.
        ends = layout_ends(log.read_text())
        print("what became of the layouts:", ends)
        self.assertNotIn("ran on", ends, about_loads(log.read_text()))
        self.assertIn("heeded", ends, "no close came while its page was laid out")


if __name__ == "__main__":
    unittest.main()
