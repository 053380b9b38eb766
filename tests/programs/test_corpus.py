"""The project's own ordinary policy pages, in the layouts and encodings of real sites, as a player opens them in the
privacy page: each is shown, and legibly, and a page in another encoding is drawn as the same page in UTF-8."""

import re
import tempfile
import time
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

from pages import Pages, press, reach_home
from programs import Driver

CORPUS = Path(__file__).resolve().parent / "corpus"
REPEATED = re.compile(r"<!-- repeated: (\d+) -->(.*?)<!-- end of repeated -->", re.S)

# The pages written in UTF-8, each meant to be read on a light background but for those named.
PAGES = ["centred-table", "table-row", "sticky-footer-body-table", "sticky-footer-flex", "list-table",
         "long-table-layout", "flex-list", "grid-sections", "word-processor", "document-editor", "dark-variables",
         "gradient-header", "dark-media", "system-fonts", "themed-sections", "rounded-cards",
         "nested-blocks", "sticky-header-flex", "centred-card-flex",
         "measured-lines", "old-table-layout"]
DARK_PAGES = {"dark-variables"}

# The pages written in another encoding: the codec that writes them, and the name that an answer gives it.
ENCODED = {
    "fr-windows-1252": ("cp1252", "windows-1252"),
    "fr-iso-8859-15": ("iso-8859-15", "ISO-8859-15"),
    "ja-shift_jis": ("shift_jis", "Shift_JIS"),
    "ja-euc-jp": ("euc_jp", "EUC-JP"),
    "ko-euc-kr": ("euc_kr", "EUC-KR"),
    "zh-gbk": ("gbk", "GBK"),
    "zh-big5": ("big5", "Big5"),
}
# The name of an encoding in a page's own <meta>.
META_CHARSET = re.compile(r'(<meta[^>]*charset="?)[\w-]+', re.I)

UTF8 = "text/html; charset=utf-8"
BYTE_ORDER_MARK = "\ufeff".encode()

# WCAG's least contrast for large text: below it, text is hard to tell from its background.
LEAST_CONTRAST = 3
# Text covers some 6 to 16 % of the lines that it is on, replacement marks about twice as much, and a screen of
# text shows ink on a few per cent of it.
DENSEST_INK = 0.25
LEAST_INK = 0.01
# A band of one colour this tall, other than the page's background, that holds no text is text hidden on it.
TALLEST_EMPTY_BAND = 60


def page(name):
    """A page of the corpus as a server has it, with its repeated sections written out."""
    with (CORPUS / f"{name}.html").open(encoding="utf-8", newline="") as file:
        return REPEATED.sub(lambda repeated: repeated[2] * int(repeated[1]), file.read())


def in_utf8(text):
    return META_CHARSET.sub(r"\1utf-8", text, count=1).encode()


def encoded_cases():
    """Each encoded page as it is served, by name: its bytes and the content type of their answer."""
    cases = {}
    for name, (codec, label) in ENCODED.items():
        written = page(name).encode(codec)
        cases[f"{name} with its charset"] = (name, written, f"text/html; charset={label}")
        cases[f"{name} without a charset"] = (name, written, "text/html")
    # A byte-order mark outweighs what a server that was set up for other pages says.
    cases["ko-euc-kr in UTF-8 with a byte-order mark"] = (
        "ko-euc-kr", BYTE_ORDER_MARK + in_utf8(page("ko-euc-kr")), "text/html; charset=windows-1252")
    return cases


ENCODED_CASES = encoded_cases()

# The cases that the view draws wrongly today, and why. Each is marked as an expected failure until it is mended, and
# then comes off this list.
DRAWN_WRONGLY_TODAY = {}


def luminance(pixels):
    """WCAG's relative luminance of sRGB pixels."""
    linear = pixels / 255
    linear = np.where(linear <= 0.04045, linear / 12.92, ((linear + 0.055) / 1.055) ** 2.4)
    return linear @ np.array([0.2126, 0.7152, 0.0722])


def contrast(first, second):
    return (np.maximum(first, second) + 0.05) / (np.minimum(first, second) + 0.05)


def commonest(colours):
    values, counts = np.unique(colours, return_counts=True)
    return values[counts.argmax()]


def packed(pixels):
    return pixels[..., 0] << 16 | pixels[..., 1] << 8 | pixels[..., 2]


def unpacked(colours):
    return np.stack([colours >> 16, colours >> 8 & 255, colours & 255], axis=-1).astype(float)


def view_area(shot):
    """The page's part of a screenshot of the privacy page: below its title bar, left of the scroll bar."""
    pixels = np.asarray(shot.convert("RGB")).astype(np.int64)
    height, width, _ = pixels.shape
    return pixels[round(height * 0.1):, :width - 16]


def why_illegible(shot):
    """What keeps a reader from reading the page in that screenshot, or None."""
    pixels = view_area(shot)
    # Each row's background is its commonest colour, and its ink what stands out from that between the first and
    # the last pixel of that colour: what lies beside a box of colour is not written on it.
    colours = packed(pixels)
    backgrounds = np.array([commonest(row) for row in colours])
    ink = contrast(luminance(pixels.astype(float)), luminance(unpacked(backgrounds))[:, None]) >= LEAST_CONTRAST
    on_background = colours == backgrounds[:, None]
    columns = np.arange(colours.shape[1])
    ink &= columns >= on_background.argmax(axis=1)[:, None]
    ink &= columns < colours.shape[1] - on_background[:, ::-1].argmax(axis=1)[:, None]
    if ink.mean() < LEAST_INK:
        return f"it shows too little that stands out from its background: {ink.mean():.2%} of it"
    inked_rows = ink.any(axis=1)
    if ink[inked_rows].mean() > DENSEST_INK:
        return f"its marks are denser than letters: {ink[inked_rows].mean():.0%} of the lines that they are on"
    page_background = commonest(backgrounds)
    starts = [0, *np.flatnonzero(backgrounds[1:] != backgrounds[:-1]) + 1, len(backgrounds)]
    for top, bottom in zip(starts, starts[1:]):
        if bottom - top > TALLEST_EMPTY_BAND and backgrounds[top] != page_background and not ink[top:bottom].any():
            return f"a band of {bottom - top} rows in #{backgrounds[top]:06x} holds no text"
    return None


def background_lightness(shot):
    return luminance(unpacked(commonest(packed(view_area(shot)))))


class CorpusTest(unittest.TestCase):
    """One driver opens each page in turn, as a player who reads one policy after another."""

    @classmethod
    def setUpClass(cls):
        cls.folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        cls.pages = cls.enterClassContext(Pages())
        cls.log = cls.folder / "app.log"
        driver = Driver(cls.folder / "data", "--server", cls.pages.origin, "--verbose",
                        stderr=cls.enterClassContext(cls.log.open("w")))
        cls.driver = reach_home(cls.enterClassContext(driver))
        cls.in_utf8 = {}

    def show(self, body, content_type, name):
        """The screenshot of the page once the view has shown it or given up, and what the log says of it."""
        with self.log.open() as log:
            log.seek(0, 2)
            self.pages.page, self.pages.content_type = body, content_type
            press(self.driver, "home_privacy_policy.png")
            self.pages.wait_for_request()
            said = []
            deadline = time.monotonic() + 120
            shot = self.folder / f"{name}.png"
            try:
                while not any(line.startswith("finished loading") for line in said):
                    self.assertLess(time.monotonic(), deadline, "the page was never shown or refused")
                    self.driver.do("settle")
                    said += log.read().splitlines()
                self.driver.do("frames 30", f"shot {shot}")
            finally:
                press(self.driver, "web_close.png")
        with Image.open(shot) as picture:
            picture.load()
        self.assertEqual([line for line in said if line.startswith("cannot show")], [])
        return picture

    def assert_legible(self, shot, dark=False):
        self.assertIsNone(why_illegible(shot))
        if dark:
            self.assertLess(background_lightness(shot), 0.2)
        else:
            self.assertGreater(background_lightness(shot), 0.8)

    def shown_in_utf8(self, name):
        if name not in self.in_utf8:
            self.in_utf8[name] = self.show(in_utf8(page(name)), UTF8, f"{name} in UTF-8")
            self.assert_legible(self.in_utf8[name])
        return self.in_utf8[name]

    def test_what_no_one_can_read_is_found_illegible(self):
        text = "<p>We keep your reader's name and your place in the story on your device, and nowhere else.</p>" * 20
        for shape, unreadable in {
            "black on black": f"<html style='background:#111'><body style='color:#000'>{text}",
            "text on a black band": f"<div style='background:#000;color:#222;padding:40px'><h1>Privacy</h1></div>{text}",
            "replacement marks": "".join(f"<p>{' '.join(chr(0xfffd) * (3 + word % 5) for word in range(30))}"
                                         for _ in range(10)),
        }.items():
            with self.subTest(shape=shape):
                self.assertIsNotNone(why_illegible(self.show(unreadable, UTF8, shape)))


def shown_legibly(name):
    def test(self):
        self.assert_legible(self.show(page(name), UTF8, name), dark=name in DARK_PAGES)
    return test


def shown_as_in_utf8(case, name, body, content_type):
    def test(self):
        shot = self.show(body, content_type, case)
        self.assert_legible(shot)
        differing = (view_area(shot) != view_area(self.shown_in_utf8(name))).any(axis=-1).sum()
        self.assertEqual(differing, 0, "pixels that differ from those of the page in UTF-8")
    return test


def add_case(case, test):
    if case in DRAWN_WRONGLY_TODAY:
        test = unittest.expectedFailure(test)
    setattr(CorpusTest, "test_" + re.sub(r"\W+", "_", case), test)


for name in PAGES:
    add_case(name, shown_legibly(name))
for case, (name, body, content_type) in ENCODED_CASES.items():
    add_case(case, shown_as_in_utf8(case, name, body, content_type))


if __name__ == "__main__":
    unittest.main()
