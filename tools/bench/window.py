"""What takes a real window to measure: the launch, waiting for a tap, and the memory that a whole story needs."""

import statistics
import subprocess
import tempfile
import time
from pathlib import Path

from programs import Display, Driver, flushed_store

WIDTH, HEIGHT = Display.WIDTH, Display.HEIGHT


def launch_seconds(display, folder):
    start = time.perf_counter()
    with display.start_app(folder, "--verbose", stderr=subprocess.PIPE) as app:
        next(line for line in app.process.stderr if "first picture" in line)
        return time.perf_counter() - start


def processor_seconds(pid):
    return sum(int(task.read_text().split()[0]) for task in Path(f"/proc/{pid}/task").glob("*/schedstat")) / 1e9


def peak_mebibytes(pid):
    status = Path(f"/proc/{pid}/status").read_text()
    return int(status.split("VmHWM:")[1].split()[0]) / 1024


def prepare_player(folder):
    """Gives a name and gets the tutorials over with. Returns the clicks from the launch to chapter 1."""
    with Driver(folder) as driver:
        start = driver.place("start_btn.png")
        driver.tap("start_btn.png")
        for box in [0, 1]:
            driver.tap("name_input_box.png", box)
            driver.do("type Ada")
        driver.tap("ok_btn.png")
        driver.tap("skip_btn.png")
        chooser = driver.place("home_choose_story.png")
        driver.tap("home_choose_story.png")
        driver.tap("tutorial_choose_chapter_btn.png")
        return [start, chooser, driver.place("choose_chapter_btn.png")]


def click_until_ending(display, folder):
    """The places are those of a first answer, of the third star, of Read or OK, and of the first ending."""
    while flushed_store(folder).get("Renzo Kagami", 0) <= 4:
        for x, y in [(0.5, 0.7), (0.5, 0.39), (0.5, 0.22), (0.3, 0.5)]:
            display.click(x * WIDTH, y * HEIGHT)
            time.sleep(0.25)
    for _ in range(50):
        display.click(0.5 * WIDTH, 0.7 * HEIGHT)
        time.sleep(0.25)


def main():
    with Display() as display, tempfile.TemporaryDirectory() as folder:
        clicks = prepare_player(folder)
        launches = [launch_seconds(display, folder) for _ in range(9)]
        print(f"launch to first picture          {statistics.median(launches):.3f} s (median of {len(launches)})")

        # Its warnings stay out of the figures: a click on a low rating finds no mail program, on purpose.
        with display.start_app(folder, stderr=subprocess.DEVNULL) as app:
            for place in clicks:
                time.sleep(1)
                display.click(*place)
            time.sleep(5)
            before = processor_seconds(app.process.pid)
            time.sleep(10)
            print(f"waiting for a tap in the reader  {(processor_seconds(app.process.pid) - before) * 10:.2f} % of a core")
            click_until_ending(display, folder)
            print(f"peak memory over a whole story   {peak_mebibytes(app.process.pid):.1f} MiB")


if __name__ == "__main__":
    main()
