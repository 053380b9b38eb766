"""The privacy page's work, as a player meets it: a page of the test's own that takes seconds to lay out, on a
server of the test's own, opened and closed again and again, or left by quitting."""

import os
import string
import subprocess
import tempfile
import threading
import time
import unittest
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

from programs import Driver
from test_driver import give_name

# Some 250 KB of one-letter words in four nested tables: about the longest layout that the view takes on.
SLOW_PAGE = ("<table><tr><td>" * 4 + " ".join(string.ascii_lowercase[word % 26] for word in range(128_000)) +
             "</td></tr></table>" * 4).encode()

# A quit takes a fraction of a second, and the page's layout several seconds, many more in the sanitized build: this
# only keeps an app that hangs, as it did when it waited for nothing, from holding up the tests.
QUIT_SECONDS = 20


class SlowPages:
    """Serves the slow page, and counts the requests for it."""

    def __init__(self):
        asked = self.asked = threading.Semaphore(0)

        class Handler(BaseHTTPRequestHandler):
            def do_GET(self):
                asked.release()
                self.send_response(200)
                self.send_header("Content-Type", "text/html; charset=utf-8")
                self.send_header("Content-Length", str(len(SLOW_PAGE)))
                self.end_headers()
                self.wfile.write(SLOW_PAGE)

            def log_message(self, *_):
                pass

        self.server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.origin = f"http://127.0.0.1:{self.server.server_address[1]}"
        self.thread = threading.Thread(target=self.server.serve_forever)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *_):
        self.server.shutdown()
        self.server.server_close()

    def wait_for_request(self):
        if not self.asked.acquire(timeout=60):
            raise TimeoutError("the page was never asked for")


def status(process):
    """The threads and the resident memory in MB of a running process."""
    fields = dict(line.split(":", 1) for line in Path(f"/proc/{process.pid}/status").read_text().splitlines())
    return int(fields["Threads"]), int(fields["VmRSS"].split()[0]) // 1024


def press(driver, picture):
    """Without waiting for the requests in flight, as settling would."""
    x, y = driver.place(picture)
    driver.do(f"tap {x} {y}", "frames 30")


def is_sanitized(process):
    return "libasan" in Path(f"/proc/{process.pid}/maps").read_text()


class WebPageTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.pages = self.enterContext(SlowPages())

    def at_home(self, data_folder, **popen):
        driver = self.enterContext(Driver(data_folder, "--server", self.pages.origin, **popen))
        give_name(driver, "Ada")
        driver.tap("skip_btn.png")
        return driver

    def open_page(self, driver):
        """Returns once the page has been asked for: it comes at once, and then takes seconds to lay out."""
        press(driver, "home_privacy_policy.png")
        self.pages.wait_for_request()

    def test_quitting_while_a_page_is_laid_out_ends_the_app_at_once_and_cleanly(self):
        for seconds in [0.5, 2]:
            with self.subTest(seconds=seconds):
                driver = self.at_home(self.folder / str(seconds))
                self.open_page(driver)
                time.sleep(seconds)
                quitting = time.monotonic()
                try:
                    driver.process.communicate(timeout=QUIT_SECONDS)
                except subprocess.TimeoutExpired:
                    driver.process.kill()
                    raise
                print(f"quit after {seconds} s of layout: {time.monotonic() - quitting:.2f} s")
                # A report of the sanitizers also ends the app with another code.
                self.assertEqual(driver.process.returncode, 0)

    def test_slow_pages_closed_again_and_again_on_one_core_leave_no_threads_or_memory_behind(self):
        one_core = min(os.sched_getaffinity(0))
        driver = self.at_home(self.folder, preexec_fn=lambda: os.sched_setaffinity(0, {one_core}))
        seen = [status(driver.process)]
        for _ in range(8):
            self.open_page(driver)
            time.sleep(2)
            press(driver, "web_close.png")
            seen.append(status(driver.process))
        time.sleep(3)
        seen.append(status(driver.process))
        print("threads and MB after each close:", seen)
        threads, memory = zip(*seen)
        # The transfers' thread, the watch over the layouts and the thread that does them.
        self.assertLessEqual(max(threads), threads[0] + 3)
        # The address sanitizer keeps what was freed for a while, to catch a later use of it.
        if not is_sanitized(driver.process):
            self.assertLessEqual(memory[-1], memory[0] + 100)


if __name__ == "__main__":
    unittest.main()
