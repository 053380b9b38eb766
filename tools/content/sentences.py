"""The sentence table that the app looks its labels and messages up in."""

import plistlib

from jobs import SOURCES, text_job
from translations import read_translations


def jobs():
    sentences = read_translations(SOURCES / "sentences.toml")
    return [text_job("language.plist", plistlib.dumps(sentences, sort_keys=False).decode())]
