"""The looping music and the effects, played from the scores in content/sounds/ and encoded as MP3."""

from pathlib import Path

import synthesiser
from jobs import COMMON, SOURCES, Job, run_tool
from score import read_score
from source_text import read_table

FOLDER = SOURCES / "sounds"
# At a variable bit rate the encoder notes its padding in the file, so that players can loop without a gap.
ENCODE = f"sox -t raw -r {synthesiser.RATE} -e signed -b 16 -L -c 2 - -C -4.2".split()


def _names(kind):
    return sorted(path.stem for path in (FOLDER / kind).glob("*.score"))


def music():
    return _names("music")


def effects():
    return _names("effects")


def _job(name, score, play):
    recipe = repr((score, play.__name__, ENCODE, Path(synthesiser.__file__).read_text(encoding="utf-8")))
    return Job(f"{COMMON}sound/{name}.mp3", recipe, lambda path: run_tool([*ENCODE, path], play(score)))


def jobs():
    instruments = read_table(FOLDER / "instruments.toml")
    return [
        _job(name, read_score(FOLDER / kind / f"{name}.score", instruments), play)
        for kind, play in (("music", synthesiser.play_loop), ("effects", synthesiser.play_once))
        for name in _names(kind)
    ]
