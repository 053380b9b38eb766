"""Pages of the tests' own for the privacy page's view, served on loopback, and the ways to open them as a player
does."""

import string
import threading
from pathlib import Path
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from PIL import Image

from programs import Driver, wait_until
from test_driver import give_name

# What the app's whole log says as a page's layout begins, and as one that a stop was asked of ends, with why.
LAYING_OUT = "laying out "
STOPPED_LAYING_OUT = "stopped laying out "
HEEDED_STOP = "its layout was stopped"


def words(count):
    return " ".join(string.ascii_lowercase[word % 26] for word in range(count))


def nested(opening, closing, times, inside):
    return opening * times + inside + closing * times


TABLE, END_TABLE = "<table><tr><td>", "</td></tr></table>"

# Pages of some 250 KB or less that take from some tenths of a second to seconds to lay out or draw, up to as long as
# the view takes on before it refuses them, each made of other boxes: tables, boxes that styles make of other
# elements, the boxes that a table lacks and the library builds around its text, the lines of a list item, layers that
# the whole page is drawn again for, and the grid of a table whose cells reach down through all its rows.
SLOW_PAGES = {
    "tables": nested(TABLE, END_TABLE, 4, words(128_000)),
    "tables made of font elements": nested(
        "<font style='display:table'><font style='display:table-row'><font style='display:table-cell'>",
        "</font></font></font>", 4, words(120_000)),
    "text in the boxes that tables lack": nested(
        "<div style='display:table'>", "</div>", 4, ("<div style='display:table-row'>" + words(60) + "</div>") * 900),
    "a list item in tables": nested(TABLE, END_TABLE, 4, "<ul><li>" + words(120_000) + "</ul>"),
    "paragraphs each in a layer of their own": "<div>" + "".join(
        f"<p style='position:relative;z-index:{layer}'>p</p>" for layer in range(2500)) + " " * 120_000 + "</div>",
    "cells reaching down through thousands of rows": "<table><tr>" + "<td rowspan=0>a" * 21 + "<tr><td>" * 9000
                                                     + "</table>",
}


class Pages:
    """Serves `page`, text or bytes, as `content_type` at every address, and counts the requests for it."""

    def __init__(self, page=SLOW_PAGES["tables"]):
        # Text, or the bytes of a page in some encoding, or what gives either anew for each answer, with what the
        # answer says of them.
        self.page = page
        self.content_type = "text/html; charset=utf-8"
        asked = self.asked = threading.Semaphore(0)
        pages = self

        class Handler(BaseHTTPRequestHandler):
            def do_GET(self):
                asked.release()
                page = pages.page() if callable(pages.page) else pages.page
                body = page if isinstance(page, bytes) else page.encode()
                self.send_response(200)
                self.send_header("Content-Type", pages.content_type)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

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


class LogLines:
    """The lines of an app's whole log, read in order as the app writes them."""

    def __init__(self, path):
        self.file = path.open()
        self.unfinished = ""
        self.unread = []

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.file.close()

    def wait_for(self, wanted, what, meanwhile=lambda: None):
        """The next line that is wanted, as soon as the app has written it; the lines before it are passed over.
        `meanwhile` is done between looks."""

        def look():
            *lines, self.unfinished = (self.unfinished + self.file.read()).split("\n")
            self.unread += lines
            while self.unread:
                if wanted(line := self.unread.pop(0)):
                    return line
            meanwhile()
            return None

        return wait_until(look, what)


def about_loads(log_text):
    """The lines of a log that tell of the loads of pages, for a failure's message."""
    return "\n".join(line for line in log_text.splitlines() if "loading " in line or "laying out " in line
                     or line.startswith("cannot show"))


def layout_ends(log_text):
    """What became of each layout that the log shows begun: "heeded" a stop that was asked of it, "ran on" past one
    to some other end, or "ended" before any stop was asked of it, which then proves nothing about stops."""
    ends = []
    for line in log_text.splitlines():
        if line.startswith(LAYING_OUT):
            ends.append("ended")
        elif line.startswith(STOPPED_LAYING_OUT) and ends and ends[-1] == "ended":
            ends[-1] = "heeded" if line.endswith(": " + HEEDED_STOP) else "ran on"
    return ends


def is_sanitized(process):
    return "libasan" in Path(f"/proc/{process.pid}/maps").read_text()


def press(driver, picture):
    """Without waiting for the requests in flight, as settling would."""
    x, y = driver.place(picture)
    driver.do(f"tap {x} {y}", "frames 30")


def reach_home(driver):
    """From the first launch to the home menu, as a new player goes."""
    give_name(driver, "Ada")
    driver.tap("skip_btn.png")
    return driver


class PageTest:
    """For a test case that serves its own pages: `self.folder` and `self.pages` are the test's."""

    def at_home(self, data_folder, *options, **popen):
        """Without a log of the test's own, the whole log goes to a file beside the data folder, for `shown`."""
        log = None if "stderr" in popen else Path(f"{data_folder}.log")
        if log:
            options = (*options, "--verbose")
            popen["stderr"] = self.enterContext(log.open("w"))
        driver = self.enterContext(Driver(data_folder, "--server", self.pages.origin, *options, **popen))
        driver.log = log and self.enterContext(LogLines(log))
        return reach_home(driver)

    @staticmethod
    def shown(driver):
        """Once the page that was asked for has been shown, or has failed, however long its layout takes."""
        driver.log.wait_for(lambda line: line.startswith("finished loading"), "the page to be shown or refused",
                            lambda: driver.do("settle"))

    def open_page(self, driver):
        """Returns once the page has been asked for."""
        press(driver, "home_privacy_policy.png")
        self.pages.wait_for_request()

    def shot_of(self, driver, page, name):
        """The screen, as RGB bytes, once the page is shown; the view is closed again."""
        self.pages.page = page
        self.open_page(driver)
        self.shown(driver)
        driver.do("frames 30", f"shot {self.folder / name}")
        press(driver, "web_close.png")
        with Image.open(self.folder / name) as shot:
            return shot.convert("RGB").tobytes()
