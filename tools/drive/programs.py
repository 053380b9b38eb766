"""Runs the built programs from Python: for the tests of whole programs, the screenshots and the benchmark."""

import json
import os
import sqlite3
import subprocess
import time
from contextlib import closing
from pathlib import Path

BUILD = Path(os.environ.get("CORVANE_BUILD", Path(__file__).resolve().parents[2] / "build"))


def wait_until(condition, what, seconds=60):
    deadline = time.monotonic() + seconds
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}")
        time.sleep(0.02)
    return result


def flushed_store(data_folder):
    """What a launch would find in the store, read behind the app's back."""
    with closing(sqlite3.connect(Path(data_folder) / "store.db")) as database:
        return dict(database.execute("SELECT key, value FROM entries"))


class Program:
    """A process that ends with its `with` block."""

    def __init__(self, command, **options):
        self.process = subprocess.Popen([str(word) for word in command], text=True, **options)

    def stop(self):
        self.process.terminate()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stop()
        self.process.communicate()


class Server(Program):
    def __init__(self, database):
        super().__init__([BUILD / "corvane-server", "--port", 0, "--db", database], stdout=subprocess.PIPE)
        self.origin = self.process.stdout.readline().strip()


class Driver(Program):
    def __init__(self, data_folder, *options, **popen):
        command = [BUILD / "corvane-drive", "--data-dir", data_folder, "--lang", "en", *options]
        super().__init__(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, encoding="utf-8", **popen)

    def stop(self):
        """It quits at the end of its input."""

    def ask(self, command):
        print(command, file=self.process.stdin, flush=True)
        return json.loads(self.process.stdout.readline())

    def do(self, *commands):
        for command in commands:
            if error := self.ask(command).get("error"):
                raise RuntimeError(f"{command}: {error}")

    def places(self, picture):
        """The middles of what shows that picture, back to front."""
        seen = [node["seen"] for node in self.ask("look")["nodes"] if node.get("picture", "").endswith("/" + picture)]
        return [(x + width / 2, y + height / 2) for x, y, width, height in seen if width and height]

    def place(self, picture, index=-1):
        if places := self.places(picture):
            return places[index]
        raise RuntimeError(f"{self.ask('look')['scene']} shows no {picture}")

    def tap(self, picture, index=-1, frames=60):
        x, y = self.place(picture, index)
        self.do(f"tap {x} {y}", "settle", f"frames {frames}")


class Display(Program):
    """A virtual screen of the phone layout's size, on which pixels are design units, with a real mouse and keyboard."""

    WIDTH, HEIGHT = 1334, 750

    def __init__(self):
        screen = f"{self.WIDTH}x{self.HEIGHT}x24"
        super().__init__(["Xvfb", "-displayfd", 1, "-noreset", "-screen", 0, screen], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL)
        self.name = ":" + self.process.stdout.readline().strip()
        self.environment = os.environ | {"DISPLAY": self.name, "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}

    def start_app(self, data_folder, *options, **popen):
        command = [BUILD / "corvane", "--data-dir", data_folder, "--lang", "en", *options]
        # Without the desktop's opener, so that no stray click starts anyone's mail program.
        return Program(command, env=self.environment | {"PATH": str(data_folder)}, **popen)

    def act(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True)

    def click(self, x, y):
        self.act("mousemove", round(x), round(self.HEIGHT - y), "click", 1)
