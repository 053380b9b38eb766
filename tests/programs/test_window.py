"""The real window, played with a real mouse and keyboard. The driver plays along, to say what it should look like."""

import signal
import tempfile
import unittest
from contextlib import contextmanager
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab
from programs import Display, Driver, flushed_store, wait_until

# Blinking buttons and the tutorial's hand are not in step with the driver's.
MOVING_SHARE = 0.05


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        # The app would keep ignoring a hang-up that whatever started the tests ignores.
        signal.signal(signal.SIGHUP, signal.SIG_DFL)
        self.display = self.enterContext(Display())
        self.app_log = self.folder / "window.log"
        self.app = self.enterContext(self.display.start_app(self.folder / "window", "--verbose",
                                                            stderr=self.enterContext(self.app_log.open("w"))))
        self.driver = self.enterContext(Driver(self.folder / "driver"))

    def expect(self, scene):
        self.driver.do("frames 300", f"shot {self.folder}/expected.png")
        self.assertEqual(self.driver.ask("look")["scene"], scene)
        with Image.open(self.folder / "expected.png") as expected:

            def alike():
                difference = ImageChops.difference(ImageGrab.grab(xdisplay=self.display.name), expected.convert("RGB"))
                return difference.convert("L").histogram()[0] > (1 - MOVING_SHARE) * expected.width * expected.height

            wait_until(alike, f"the window to show {scene}")
        # The last frames of a fade show the picture already, but take no input yet.
        wait_until(self.no_change_of_scene, "the change of scene to end")

    def no_change_of_scene(self):
        said = self.app_log.read_text().splitlines()
        return said.count("a change of scene begins") == said.count("a change of scene is over")

    @contextmanager
    def app_held(self):
        """What is sent meanwhile reaches the app all at once, as from a quick hand on a busy machine."""
        self.app.process.send_signal(signal.SIGSTOP)
        try:
            yield
        finally:
            self.app.process.send_signal(signal.SIGCONT)

    def click(self, picture, index=-1):
        self.display.click(*self.driver.place(picture, index))
        self.driver.tap(picture, index)

    def type(self, text):
        self.display.act("type", text + "x")
        self.display.act("key", "BackSpace", "Return")
        self.driver.do(f"type {text}", "return")

    def escape(self):
        self.display.act("key", "Escape")
        self.driver.do("back")

    def test_closing_the_terminal_ends_the_app_in_order(self):
        self.expect("StartupScene")
        self.app.process.send_signal(signal.SIGHUP)
        self.assertEqual(self.app.process.wait(60), 0)

    def test_from_launch_to_the_first_chapter_and_out(self):
        self.expect("StartupScene")
        self.click("start_btn.png")
        self.expect("NameSetting")
        for box, name in enumerate(["Ada", "Lane"]):
            # The letters come with the tap that opens the box.
            with self.app_held():
                self.click("name_input_box.png", box)
                self.type(name)
        self.click("ok_btn.png")
        self.expect("Home")
        self.click("skip_btn.png")
        self.expect("Home")
        self.click("home_choose_story.png")
        self.expect("ChooseStory")
        self.click("tutorial_choose_chapter_btn.png")
        self.expect("ChooseStory")
        self.click("choose_chapter_btn.png")
        self.expect("ReadStory")
        self.escape()
        self.expect("ReadStory")

        store = flushed_store(self.folder / "window")
        self.assertEqual([store[key] for key in ["firstname", "lastname", "chapter_id"]], ["Ada", "Lane", "1"])

        self.click("ok_btn.png")
        self.expect("Home")
        self.escape()
        self.expect("Home")
        self.click("yes_btn.png")
        self.assertEqual(self.app.process.wait(60), 0)
