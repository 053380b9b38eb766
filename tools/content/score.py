"""Reads the text scores of content/sounds/, whose README describes the format."""

import re
from dataclasses import dataclass, field

from jobs import ContentError
from source_text import known, source_lines

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
# A chord's four tones above its root; a plain triad doubles the root.
CHORDS = {"": (0, 4, 7, 12), "m": (0, 3, 7, 12), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}
HOLD, REST = "-", "."


@dataclass
class Note:
    pitch: int  # Semitones, middle C being 60.
    start: int
    steps: int = 1


@dataclass
class Voice:
    place: str = field(repr=False)
    instrument: dict
    level: float
    pan: float
    notes: list = field(default_factory=list)
    steps: int = 0


@dataclass
class Score:
    tempo: float = 120
    bar: int = 8
    reverb: float = 0.25
    voices: list = field(default_factory=list)

    @property
    def step_seconds(self):
        return 30 / self.tempo

    @property
    def steps(self):
        return self.voices[0].steps


def _parse(place, what, pattern, word):
    """Splits a word that starts with a note's letter into that note's semitone and the rest."""
    match = re.fullmatch(f"([A-G])([#b]?)({pattern})", word)
    if not match:
        raise ContentError(f'{place}: "{word}" is not a {what}')
    return SEMITONES[match[1]] + ACCIDENTALS[match[2]], match[3]


def _pitch(place, word):
    semitone, octave = _parse(place, "note", r"\d", word)
    return 12 * (int(octave) + 1) + semitone


def _bars(place, text, length):
    bars = [bar.split() for bar in text.split("|")]
    for number, bar in enumerate(bars, 1):
        if len(bar) != length:
            raise ContentError(f"{place}: bar {number} has {len(bar)} steps instead of {length}")
    return bars


def _play(voice, bar, pitch_of):
    for word in bar:
        if word == HOLD:
            for note in voice.notes:
                if note.start + note.steps == voice.steps:
                    note.steps += 1
        elif word != REST:
            voice.notes += [Note(pitch_of(tone), voice.steps) for tone in word.split("+")]
        voice.steps += 1


def _accompany(place, voice, lowest, bars, chords):
    """Repeats the bars of chord tones under every chord, each rooted within the octave above `lowest`."""
    for number, (root, quality) in enumerate(chords):
        base = lowest + (root - lowest) % 12
        tones = CHORDS[quality] + tuple(12 + tone for tone in CHORDS[quality][1:])
        pitches = {str(tone): base + interval for tone, interval in enumerate(tones, 1)}
        _play(voice, bars[number % len(bars)], lambda tone: pitches[known(place, "chord tone", tone, pitches)])


def read_score(path, instruments):
    score, chords = Score(), []
    for place, line in source_lines(path):
        keyword, _, rest = line.partition(" ")
        known(place, "keyword", keyword, ["tempo", "bar", "reverb", "chords", "voice", "notes", "pattern"])
        try:
            if keyword in ("tempo", "reverb"):
                setattr(score, keyword, float(rest))
                if score.tempo <= 0:
                    raise ContentError(f"{place}: the tempo must be above 0")
            elif keyword == "bar":
                score.bar = int(rest)
            elif keyword == "chords":
                chords += [_parse(place, "chord", "|".join(CHORDS), word) for word in rest.split()]
            elif keyword == "voice":
                name, level, pan = rest.split()
                instrument = instruments[known(place, "instrument", name, instruments)]
                score.voices.append(Voice(place, instrument, float(level), float(pan)))
            elif not score.voices:
                raise ContentError(f"{place}: a voice must come first")
            elif keyword == "notes":
                for bar in _bars(place, rest, score.bar):
                    _play(score.voices[-1], bar, lambda word: _pitch(place, word))
            else:
                lowest, rest = rest.split(maxsplit=1)
                _accompany(place, score.voices[-1], _pitch(place, lowest), _bars(place, rest, score.bar), chords)
        except ValueError as error:
            raise ContentError(f"{place}: cannot read the values of this {keyword}") from error

    if not any(voice.notes for voice in score.voices):
        raise ContentError(f"{path}:1: the score has no notes")
    for voice in score.voices:
        if voice.steps != score.steps:
            raise ContentError(f"{voice.place}: this voice has {voice.steps} steps, the first has {score.steps}")
    return score
