"""Takes a new player round every scene and popup, in each language and layout, and keeps a picture of each."""

import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image
from programs import Driver, Server

LANGUAGES = ["en", "fr", "ja", "ko", "zh"]
# The screen and the design size of each layout.
LAYOUTS = {"phone": ("1334x750", 1334, 750), "tablet": ("1024x768", 2048, 1536)}
# Beyond the 30 seconds after which every request is given up.
TIME_OUT = 1810
SHEET_COLUMNS, THUMBNAIL_WIDTH = 3, 660


class Tour(Driver):
    def __init__(self, pictures, data, language, layout, *options):
        screen, self.width, self.height = LAYOUTS[layout]
        super().__init__(data, "--lang", language, "--size", screen, *options)
        self.pictures, self.suffix = pictures, f"{layout}-{language}.png"
        self.visited = set()

    def shoot(self, name):
        (self.pictures / name).mkdir(exist_ok=True)
        self.do(f"shot {self.pictures / name / self.suffix}")
        self.visited.add(self.ask("look")["scene"])

    def at(self, x, y):
        return f"{x * self.width} {y * self.height}"

    def touch(self, x, y, frames=30):
        self.do(f"tap {self.at(x, y)}", "settle", f"frames {frames}")

    def swipe(self, start, end):
        self.do(f"down {self.at(*start)}", f"move {self.at(*end)}", f"up {self.at(*end)}", "frames 60")

    def open(self, name):
        self.do(f"open {name}", "settle", "frames 20")

    def let_requests_finish(self):
        for _ in range(60):
            self.do("settle", "frames 5")

    def read_on(self, done):
        """Taps where a first answer would be."""
        while not done():
            self.touch(0.5, 0.7, frames=200)

    def leave_reader(self):
        self.read_on(lambda: self.ask("look")["scene"] != "ReadStory")


def first_launch(tour):
    tour.do("frames 60")
    tour.shoot("startup")
    tour.do("back")
    tour.shoot("startup-exit")
    tour.tap("no_btn.png")
    tour.tap("start_btn.png")
    tour.tap("ok_btn.png")
    tour.shoot("name-missing")
    tour.tap("ok_btn.png")
    for box, name in enumerate(["Juliette", "Moreau"]):
        tour.tap("name_input_box.png", box)
        tour.do(f"type {name}")
    tour.shoot("name")
    tour.tap("ok_btn.png")
    tour.shoot("home-tutorial")
    tour.tap("skip_btn.png")


def story(tour):
    tour.tap("home_prologue.png", frames=10)
    tour.shoot("loading")
    tour.do("frames 200")
    tour.touch(0.5, 0.99, frames=60)
    tour.shoot("reader-menu")
    tour.tap("story_set.png")
    tour.shoot("reader-settings")
    tour.do("back", "frames 200")
    tour.touch(0.5, 0.99, frames=60)
    tour.read_on(lambda: tour.places("shion_smile.png"))
    tour.shoot("reader")
    tour.read_on(lambda: tour.places("story_fenzhi_bg.png"))
    tour.shoot("reader-choice")
    tour.leave_reader()
    tour.shoot("after-prologue")
    tour.tap("itsuki_prologue.png", frames=90)
    tour.shoot("interlude")
    for chapter in range(1, 5):
        if chapter == 4:
            tour.tap("star_grey.png", 3)
            tour.shoot("rating")
            tour.tap("ok_btn.png")
        tour.tap("ok_btn.png", frames=200)
        if chapter == 1:
            tour.do("back")
            tour.shoot("reader-quit")
            tour.do("back")
        tour.leave_reader()
    tour.shoot("endings")
    tour.tap("back_btn.png")
    tour.shoot("home")
    tour.tap("home_choose_story.png")
    tour.shoot("chooser-tutorial")
    tour.touch(0.06, 0.6)
    tour.shoot("chooser")
    tour.swipe((0.9, 0.05), (0.15, 0.05))
    tour.shoot("chooser-ending")
    tour.tap("home_btn.png")


def around_the_story(tour):
    tour.do("back")
    tour.shoot("home-exit")
    tour.tap("no_btn.png")
    tour.tap("home_privacy_policy.png")
    tour.let_requests_finish()
    tour.shoot("privacy")
    tour.tap("web_close.png")
    tour.touch(0.5, 0.06)
    tour.shoot("invite")
    for x in [0.2, 0.4, 0.6]:
        tour.touch(x, 0.1)
        tour.do("type AB7")
    tour.tap("ok_btn.png")
    tour.shoot("invite-refused")
    tour.open("SettingScene")
    tour.shoot("settings")
    tour.open("SetEamilLayer")
    tour.tap("e_mail_adress_input_box.png")
    tour.do("type juliette@mail")
    tour.shoot("e-mail")
    tour.tap("ok_btn.png")
    tour.shoot("e-mail-wrong")


def off_the_roads(tour):
    tour.open("TransferData")
    tour.touch(0.5, 0.6)
    tour.shoot("transfer")
    tour.open("StartupScene")
    tour.do("frames 60", "start data-chain")
    tour.let_requests_finish()
    for flow in ["news", "other-apps", "rating"]:
        tour.open("Home")
        tour.do(f"start {flow}")
        tour.let_requests_finish()
        tour.shoot(f"home-{flow}")
    # Without letting time pass, in which it would finish and leave.
    tour.do("open LoadingDownload")
    tour.shoot("download")
    for name in sorted(set(tour.ask("classes")["classes"]) - tour.visited):
        tour.open(name)
        tour.shoot(f"alone-{name}")


def without_a_server(tour):
    tour.open("Home")
    tour.touch(0.5, 0.06)
    tour.shoot("waiting")
    tour.do(f"frames {TIME_OUT}")
    tour.shoot("home-no-network")
    for scene, button in [("UnlockLayer", "unlock_renzo.png"), ("TransferData", "ok@2x.png")]:
        tour.open(scene)
        tour.tap(button, 0, frames=TIME_OUT)
        tour.shoot(f"retry-{scene}")
    tour.open("StartupScene")
    tour.do("frames 60", "start data-chain", f"frames {TIME_OUT}")
    tour.shoot("retry-StartupScene")


def take_tour(pictures, language, layout):
    with tempfile.TemporaryDirectory() as data, Server(Path(data) / "server.db") as server:
        with Tour(pictures, data, language, layout, "--server", server.origin) as tour:
            for leg in [first_launch, story, around_the_story, off_the_roads]:
                leg(tour)
        with Tour(pictures, data, language, layout) as tour:
            without_a_server(tour)


def make_sheet(folder):
    """All the pictures of one screen side by side, beside their folder."""
    files = sorted(folder.iterdir())
    height = THUMBNAIL_WIDTH * 3 // 4
    sheet = Image.new("RGB", (SHEET_COLUMNS * THUMBNAIL_WIDTH, -(-len(files) // SHEET_COLUMNS) * height), "grey")
    for index, file in enumerate(files):
        with Image.open(file) as picture:
            picture.thumbnail((THUMBNAIL_WIDTH - 4, height - 4))
            sheet.paste(picture, (index % SHEET_COLUMNS * THUMBNAIL_WIDTH, index // SHEET_COLUMNS * height))
    sheet.save(folder.with_suffix(".jpg"), quality=90)


def main(pictures):
    shutil.rmtree(pictures, ignore_errors=True)
    pictures.mkdir(parents=True)
    with ThreadPoolExecutor() as pool:
        for tour in [pool.submit(take_tour, pictures, language, layout) for language in LANGUAGES for layout in LAYOUTS]:
            tour.result()
        screens = list(pictures.iterdir())
        list(pool.map(make_sheet, screens))
    print(f"{len(screens)} screens are in {pictures}")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
