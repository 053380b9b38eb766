"""The privacy page's work, as a player meets it: pages of the test's own that take seconds to lay out, on a server
of the test's own, opened and closed again and again, or left by quitting."""

import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from pages import SLOW_PAGES, PageTest, Pages, is_sanitized, press

# A quit takes a fraction of a second, and the page's layout several seconds, many more in the sanitized build: this
# only keeps an app that hangs, as it did when it waited for nothing, from holding up the tests.
QUIT_SECONDS = 20
# What the app logs for a layout that heeded its stop before it was done.
STOPPED = ": its layout was stopped"
LONG_LAYOUT = "its layout takes too long"


def status(process):
    """The threads and the resident memory in MB of a running process."""
    fields = dict(line.split(":", 1) for line in Path(f"/proc/{process.pid}/status").read_text().splitlines())
    return int(fields["Threads"]), int(fields["VmRSS"].split()[0]) // 1024


def settled(process, most_threads):
    """The threads and memory of the process once it runs no more than that many threads, or as they stand after
    some seconds: a thread that ends a moment after a page closes is none that the page left behind."""
    deadline = time.monotonic() + 5
    while (now := status(process))[0] > most_threads and time.monotonic() < deadline:
        time.sleep(0.05)
    return now


def ends_in(log):
    """The layouts that heeded a stop, or that had given their page up by then, once it had taken as long as a page
    may take."""
    return [line for line in log.read_text().splitlines()
            if line.startswith("stopped laying out") and STOPPED in line or line.endswith(": " + LONG_LAYOUT)]


class WebPageTest(PageTest, unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.pages = self.enterContext(Pages())

    def logged_at_home(self, data_folder, log, **popen):
        """With the whole log in that file, which no pipe can hold up."""
        data_folder.mkdir()
        return self.at_home(data_folder, "--verbose", stderr=self.enterContext(log.open("w")), **popen)

    def test_quitting_while_a_page_is_laid_out_ends_the_app_at_once_and_cleanly(self):
        for shape, page in SLOW_PAGES.items():
            self.pages.page = page
            # Each of them is given up after a second and a half of layout or more.
            for seconds in [0.5, 1.0]:
                with self.subTest(shape=shape, seconds=seconds):
                    log = self.folder / f"{shape} {seconds}.log"
                    driver = self.logged_at_home(self.folder / f"{shape} {seconds}", log)
                    self.open_page(driver)
                    time.sleep(seconds)
                    quitting = time.monotonic()
                    try:
                        driver.process.communicate(timeout=QUIT_SECONDS)
                    except subprocess.TimeoutExpired:
                        driver.process.kill()
                        raise
                    print(f"{shape}: quit after {seconds} s of layout: {time.monotonic() - quitting:.2f} s")
                    # A report of the sanitizers also ends the app with another code.
                    self.assertEqual(driver.process.returncode, 0)
                    self.assertEqual(len(ends_in(log)), 1, log.read_text())

    def test_slow_pages_closed_again_and_again_on_one_core_leave_no_threads_or_memory_behind(self):
        one_core = min(os.sched_getaffinity(0))
        log = self.folder / "app.log"
        driver = self.logged_at_home(self.folder / "data", log,
                                     preexec_fn=lambda: os.sched_setaffinity(0, {one_core}))
        seen = [status(driver.process)]
        # The transfers' thread, the watch over the layouts and the thread that does them.
        most_threads = seen[0][0] + 3
        shapes = list(SLOW_PAGES.values()) * 2
        for page in shapes:
            self.pages.page = page
            self.open_page(driver)
            time.sleep(2)
            press(driver, "web_close.png")
            seen.append(settled(driver.process, most_threads))
        time.sleep(3)
        seen.append(status(driver.process))
        print("threads and MB after each close:", seen)
        threads, memory = zip(*seen)
        self.assertLessEqual(max(threads), most_threads)
        # The address sanitizer keeps what was freed for a while, to catch a later use of it.
        if not is_sanitized(driver.process):
            self.assertLessEqual(memory[-1], memory[0] + 100)
        # Each layout heeded the close of its page, or had given it up.
        self.assertEqual(len(ends_in(log)), len(shapes), log.read_text()[-2000:])


if __name__ == "__main__":
    unittest.main()
