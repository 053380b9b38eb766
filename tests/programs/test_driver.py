"""The command lines of the app and the driver, and the driver's language."""

import fcntl
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image
from programs import BUILD, Driver


def give_name(driver, name):
    driver.tap("start_btn.png")
    for box, text in enumerate([name, "Lane"]):
        driver.tap("name_input_box.png", box)
        driver.do(f"type {text}")
    driver.tap("ok_btn.png")


def open_to_all_copies(folder, program, resources):
    """Copies, in that folder, that anyone may read and run, whoever may reach the originals."""
    shutil.copytree(resources, folder / "resources", copy_function=shutil.copyfile)
    shutil.copyfile(program, folder / program.name)
    for path in [folder, *folder.rglob("*")]:
        path.chmod(0o644 if path.is_file() else 0o755)
    (folder / program.name).chmod(0o755)
    return folder / program.name, folder / "resources"


class DriverTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_a_start_that_cannot_work_ends_with_one_clear_line(self):
        (self.folder / "file").touch()
        (self.folder / "gone").mkdir(mode=0o755)
        hidden = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}
        headless = {name: value for name, value in os.environ.items() if name not in hidden}
        # The program starts in a folder, open to others, that is removed under it: no one can write there.
        in_a_removed_folder = ["sh", "-c", 'cd "$0" && rmdir "$0" && exec "$@"', self.folder / "gone"]
        for program, options, variables, complaint, wrapper in [
            ("corvane-drive", ["--colour"], {}, "--colour", []),
            ("corvane-drive", ["--size", "wide"], {}, "--size", []),
            ("corvane-drive", ["--size", "0x750"], {}, "--size", []),
            ("corvane-drive", ["--server", "ftp://host"], {}, "--server", []),
            ("corvane-drive", ["--resources", self.folder], {}, "no resources", []),
            ("corvane-drive", ["--data-dir", self.folder / "file" / "data"], {}, "data folder", []),
            ("corvane-drive", ["--data-dir", "."], {}, "cannot write to the data folder", in_a_removed_folder),
            ("corvane", [], {}, "display", []),
            ("corvane", [], {"DISPLAY": ":4242"}, "display", []),
        ]:
            with self.subTest(options=options, variables=variables):
                done = subprocess.run([*wrapper, BUILD / program, "--data-dir", self.folder, *options],
                                      env=headless | variables, stdin=subprocess.DEVNULL, capture_output=True,
                                      text=True, timeout=60)
                self.assertEqual(done.returncode, 1)
                self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
                self.assertIn(complaint, done.stderr)

    def test_a_folder_that_the_player_may_not_write_to_ends_with_one_clear_line(self):
        self.folder.chmod(0o755)
        program, resources, as_player = BUILD / "corvane-drive", BUILD / "resources", []
        if os.geteuid() == 0:
            # The superuser may write anywhere, so the player is someone else: the superuser becomes nobody for the
            # run, with a copy of the program and its resources that anyone may read, wherever the build lies.
            as_player = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
            program, resources = open_to_all_copies(self.folder / "shared", program, resources)
        read_only = self.folder / "read-only"
        read_only.mkdir()
        read_only.chmod(0o555)
        try:
            subprocess.run([*as_player, program, "--help"], capture_output=True, check=True)
        except (OSError, subprocess.CalledProcessError) as error:
            self.skipTest(f"the program cannot be run by a player who is not the superuser here: {error}")
        done = subprocess.run([*as_player, program, "--data-dir", read_only, "--resources", resources],
                              stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr.splitlines(), [f"corvane-drive: cannot write to the data folder {read_only}: "
                                                    "Permission denied"])
        self.assertEqual(list(read_only.iterdir()), [])

    def test_a_launch_clears_away_what_writes_cut_short_left_and_only_that(self):
        data, outside = self.folder / "data", self.folder / "outside"
        data.mkdir(mode=0o700)

        def make(path, mode=0o600):
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(f"half of {path.name}")
            path.chmod(mode)
            return path

        left_over = [make(data / name) for name in [
            "device-number.unfinished-Ab3dE9",
            "kvl/res/language/english/ui/renzo_avatar.png.unfinished-Qw12Er",
            "kvl/res/common/background/festival.jpg.unfinished-000000",
            "vntemp/.incoming/res/common/sound/tide.mp3.unfinished-zzZZ99",
            "rk117/res/common/character/renzo.png.unfinished-aB1cD2",
        ]]
        # The player's own, what has another shape, and what is no file of the app's alone.
        for name in ["notes.txt.unfinished-Ab3dE9", "photos/cat.jpg.unfinished-Ab3dE9", "device-number.unfinished-Ab3dE",
                     "kvl/res/language/english/ui/a.png.unfinished-Ab3dE9x"]:
            make(data / name)
        make(data / "device-number.unfinished-Pq45Rs", mode=0o644)
        (data / "rk117/twin.png.unfinished-Tw1nnn").hardlink_to(make(outside / "twin.txt"))
        (data / "kvl/res/link.png.unfinished-L1nk00").symlink_to(outside / "twin.txt")
        make(outside / "linked/leftover.png.unfinished-Ab3dE9")
        (data / "kvl/res/linked").symlink_to(outside / "linked", target_is_directory=True)
        (data / "vntemp/folder.unfinished-F0ld3r").mkdir()
        # What another copy of the app is writing.
        in_progress = make(data / "kvl/res/language/english/news/ferry.jpg.unfinished-Wr1t1n")

        # The app's own folders are made private, as an earlier version may have left them open.
        def state(path):
            status = path.lstat()
            if path.is_dir() and not path.is_symlink():
                return None
            return status.st_ino, status.st_mode, status.st_mtime_ns, path.read_text() if path.is_file() else None

        before = {path: state(path) for path in self.folder.rglob("*") if path not in left_over}
        with open(in_progress) as writing:
            fcntl.flock(writing, fcntl.LOCK_EX)
            with Driver(data) as driver:
                self.assertEqual(driver.ask("frames 1"), {})

        self.assertEqual([path for path in left_over if path.exists()], [])
        self.assertEqual({path: state(path) for path in self.folder.rglob("*") if path in before}, before)

    def test_the_language_follows_the_locale(self):
        for locale, folder in [("fr_CA.UTF-8", "french"), ("zh_TW", "china"), ("de_DE", "english"), ("C", "english")]:
            with self.subTest(locale):
                done = subprocess.run([BUILD / "corvane-drive"], input="look\n", capture_output=True, text=True,
                                      env=os.environ | {"LC_ALL": locale, "XDG_DATA_HOME": str(self.folder)})
                self.assertIn(f"/language/{folder}/", done.stdout)
        self.assertTrue((self.folder / "corvane" / "store.db").exists())

    def test_a_relative_data_folder_is_a_plain_path(self):
        subprocess.run([BUILD / "corvane-drive", "--data-dir", "file:a?b"], input="", cwd=self.folder, check=True)
        self.assertTrue((self.folder / "file:a?b" / "store.db").exists())

    def test_bad_commands_are_answered_and_survived(self):
        with Driver(self.folder) as driver:
            for command in ["", "dance", "frames", "frames -1", "frames 1.5", "tap 1", "tap 1 2 3", "tap nan 0",
                            "open Nothing", "shot /nowhere/a.png", "look here", "type no box"]:
                self.assertIn("error", driver.ask(command), command)
            self.assertEqual(driver.ask("frames 2"), {})
        self.assertEqual(driver.process.returncode, 0)

    def test_the_replies_describe_the_screen_the_store_and_what_happened(self):
        with Driver(self.folder, "--size", "1024x768") as driver:
            look = driver.ask("look")
            self.assertEqual((look["scene"], look["transition"]), ("StartupScene", False))
            self.assertEqual(look["nodes"][0]["seen"], [0, 0, 2048, 1536])
            self.assertEqual([node.get("button") for node in look["nodes"][:2]], [None, True])

            events = driver.ask("events")["events"]
            self.assertIn({"play": "kvl/res/common/sound/fun_time.mp3", "loop": True}, events)
            self.assertIn({"host": "getEquipmentOS", "args": []}, events)
            self.assertEqual(driver.ask("events"), {"events": []})

            give_name(driver, "Zoé 花")
            store = driver.ask("store")["store"]
            self.assertEqual((store["firstname"], store["loadCountForHome"]), ("Zoé 花", 1))
            self.assertIs(store["firstSetName"], False)

            driver.do(f"shot {self.folder}/home.png")
            with Image.open(self.folder / "home.png") as shot:
                self.assertEqual(shot.size, (1024, 768))

    def test_every_class_opens_alone_with_all_its_resources(self):
        for size in ["1334x750", "1024x768"]:
            with Driver(self.folder / size, "--size", size) as driver:
                for name in driver.ask("classes")["classes"]:
                    driver.do(f"open {name}")
                    look = driver.ask("look")
                    self.assertEqual(look["scene"], name)
                    self.assertTrue(look["nodes"], name)
                    driver.do("frames 40", "tap 600 400", "back", "frames 40")
                    self.assertEqual([event for event in driver.ask("events")["events"] if "missing" in event], [])
            self.assertEqual(driver.process.returncode, 0)

    def test_a_killed_app_keeps_the_name_and_the_place(self):
        with Driver(self.folder) as driver:
            give_name(driver, "Ada")
            driver.tap("skip_btn.png")
            driver.tap("home_prologue.png", frames=200)
            driver.do("tap 600 400", "frames 200")
            before = [node["text"] for node in driver.ask("look")["nodes"] if node.get("text")]
            driver.do("back")
            driver.process.kill()

        with Driver(self.folder) as driver:
            self.assertEqual(driver.ask("store")["store"]["firstname"], "Ada")
            driver.tap("start_btn.png")
            driver.tap("home_resume.png", frames=200)
            self.assertEqual([node["text"] for node in driver.ask("look")["nodes"] if node.get("text")], before)
