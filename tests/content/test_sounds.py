"""The sounds loop cleanly and leave each other room, and mistakes in a score are reported."""

import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "content"))

import sounds
import synthesiser
from jobs import ContentError
from score import read_score
from source_text import read_table

INSTRUMENTS = read_table(sounds.FOLDER / "instruments.toml")


def score_of(source):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, "tune.score")
        path.write_text(source, encoding="utf-8")
        return read_score(path, INSTRUMENTS)


def left_channel(played):
    return np.frombuffer(played, "<i2")[::2] / 32768


class SoundsTest(unittest.TestCase):
    def test_a_loop_is_in_tune_and_rings_on_into_its_start(self):
        loop = left_channel(synthesiser.play_loop(score_of("tempo 60\nbar 4\nvoice strings 1 0\nnotes . . A4 -")))
        self.assertEqual(len(loop), 2 * synthesiser.RATE)
        self.assertAlmostEqual(np.abs(np.fft.rfft(loop)).argmax() / 2, 440, delta=2)
        self.assertGreater(np.abs(loop[:200]).max(), 0.01)
        self.assertLessEqual(abs(loop[0] - loop[-1]), np.abs(np.diff(loop[-200:])).max() * 1.1)

    def test_a_sharp_effect_over_sharp_music_does_not_clip(self):
        tick = score_of("voice escapement 1 0\nnotes A5 . . . . . . .")
        peaks = [np.abs(left_channel(play(tick))).max() for play in (synthesiser.play_loop, synthesiser.play_once)]
        self.assertLess(sum(peaks), 1)

    def test_the_shipped_effects_are_equally_loud(self):
        # A sharp sound reaches the peak limit before its level, and is left quieter than the others.
        for name in sounds.effects():
            with self.subTest(name):
                played = synthesiser.play_once(read_score(sounds.FOLDER / "effects" / f"{name}.score", INSTRUMENTS))
                energy = np.cumsum(np.mean((np.frombuffer(played, "<i2").reshape(-1, 2) / 32768) ** 2, axis=1))
                moment = synthesiser.MOMENT
                loudest = np.max(energy[moment:] - energy[:-moment]) / moment
                self.assertAlmostEqual(10 * np.log10(loudest), synthesiser.EFFECT_LEVEL, delta=1.5)

    def test_mistakes_name_their_file_and_line(self):
        cases = {
            "tempo 0": "2: the tempo",
            "voice kazoo 1 0": '2: there is no instrument "kazoo"',
            "voice flute 1 0\nnotes C4 H4": '3: "H4" is not a note',
            "voice flute 1 0\nnotes C4 - | D4": "3: bar 2 has 1 steps",
            "voice flute 1 0\nnotes C4 -\nvoice bass 1 0\nnotes C2 - | - -": "4: this voice has 4 steps",
        }
        for source, message in cases.items():
            with self.subTest(message), self.assertRaisesRegex(ContentError, r"tune\.score:" + message):
                score_of("bar 2\n" + source)
