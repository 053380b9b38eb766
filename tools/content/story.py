"""Turns the plain-text scripts of content/story/ into the reader's JSON, one file a language.

content/story/README.md describes the format.
"""

import json
import re
import unicodedata
from dataclasses import dataclass, field

import illustrations
import sounds
import startup
from jobs import LANGUAGES, SOURCES, ContentError, text_job
from source_text import known, source_lines

UNCHANGED = "null"
BRANCHES = "ABC"
NAME_MARKER = "[NAME]"
VOICES = {"narrator": "voice-over", "you": NAME_MARKER, "choice": "voice-over"}
MOST_FIGURES = 3

# Estimated pixels on the phone, the tighter layout.
NARROW, WIDE = 17, 35
LONGEST_NAME, LONGEST_CHINESE_NAME = "名" * 17, "名" * 11
DIALOGUE_ROOM, ROW_ROOM, ANSWER_ROOM = 1750, 980, 690

# The reader knows where words end only by their blanks. These languages have none, so they get one row at a time.
UNSPACED_LANGUAGES = ("jp", "zh")
# Where a row may end, best first: after a sentence outside a quotation, after any sentence, after a clause.
SENTENCE_END = r"[。！？]+[」』]?(?![」』。！？])"
ROW_ENDS = (SENTENCE_END + r"(?![^「]*」)", SENTENCE_END, r"[、，；]|…+(?=[^…。！？」』])")


@dataclass
class Block:
    """A "> heading" with its texts, and the "@" directions that stand before it. `place` is "file:line"."""

    place: str
    heading: str
    directions: list
    texts: dict = field(default_factory=dict)


def _read_blocks(path):
    blocks, directions = [], []
    for place, line in source_lines(path):
        language, _, text = line.partition(":")
        if line.startswith("@"):
            directions.append((place, line[1:].split() or [""]))
        elif line.startswith(">"):
            blocks.append(Block(place, line[1:].strip(), directions))
            directions = []
        elif language not in LANGUAGES or not blocks or directions:
            raise ContentError(f'{place}: expected "@direction", "> speaker" or, after that, a text such as "en: ..."')
        elif language in blocks[-1].texts:
            raise ContentError(f"{place}: a second {language} text")
        elif text.strip():
            blocks[-1].texts[language] = (place, text.strip())
    if directions:
        raise ContentError(f"{directions[0][0]}: no line follows this direction")
    if not blocks:
        raise ContentError(f"{path}:1: the file is empty")
    for block in blocks:
        if missing := [language for language in LANGUAGES if language not in block.texts]:
            raise ContentError(f"{block.place}: missing translation: {', '.join(missing)}")
    return blocks


def _width(text, language):
    text = text.replace(NAME_MARKER, LONGEST_CHINESE_NAME if language == "zh" else LONGEST_NAME)
    return sum(WIDE if unicodedata.east_asian_width(letter) in "WF" else NARROW for letter in text)


def _displayable(place, text, language, room):
    if lost := re.search(r'["“”{}\[\]|]|(?<!.[0-9]):', text.replace(NAME_MARKER, LONGEST_NAME)):
        raise ContentError(f"{place}: the reader would not show the {lost.group()} in this text")
    if (width := _width(text, language)) > room:
        raise ContentError(f"{place}: too long: about {width} pixels where {room} fit")
    if language == "fr":
        # The reader breaks lines at blanks, which must not strand French punctuation...
        text = re.sub(r" (?=[!?;»])|(?<=«) ", "\N{NO-BREAK SPACE}", text)
    # ...and at hyphens, which would split a word.
    return text.replace("-", "\N{NON-BREAKING HYPHEN}")


def _rows(place, text, language):
    """The text in pieces that each fit one row, and end where a speaker would pause."""
    if _width(text, language) <= ROW_ROOM:
        return [text]
    for pattern in ROW_ENDS:
        for mark in reversed(list(re.finditer(pattern, text))):
            row, rest = text[: mark.end()], text[mark.end() :].lstrip()
            if _width(row, language) <= ROW_ROOM:
                return [row, *_rows(place, rest, language)]
    raise ContentError(f"{place}: too long for one row, and without a comma to pause at: {text}")


class Script:
    """Follows one script block by block, and collects its lines in every language."""

    def __init__(self, speakers):
        self.speakers = speakers
        self.lines = {language: [] for language in LANGUAGES}
        self.playing = {}
        # Lead -> expression, left to right. Each branch stages a copy, so what it changes ends with it.
        self.figures = {}
        self.branch_figures = {}
        self.answers = ""

    def add(self, block):
        heading = re.fullmatch(rf"(?:([{BRANCHES}]) +)?([a-z_]+)(?: +(\w+))?", block.heading)
        if not heading:
            raise ContentError(f'{block.place}: expected "> [branch] speaker [expression]"')
        branch, speaker, expression = heading.groups("")
        known(block.place, "speaker", speaker, self.speakers)
        if branch and (branch not in self.answers or speaker == "choice"):
            raise ContentError(f"{block.place}: this line cannot follow an answer {branch}")

        figures = self._figures_of(branch)
        cues = self._direct(block, figures, always_shown=not branch and speaker != "choice")
        if expression:
            known(block.place, "figure on stage", speaker, figures)
            figures[speaker] = known(block.place, "expression", expression, illustrations.EXPRESSIONS)
        if self.playing.keys() != {"background", "music"}:
            raise ContentError(f"{block.place}: the first line needs a @background and a @music")

        for language, lines in self.lines.items():
            if lines and "background" in cues:
                # A reader that sees a new background coming leaves a two-row line the moment it is revealed, too soon
                # to read it. Behind a silent line the background waits for the player's tap.
                lines.append(_silent_line())
            name = self.speakers[speaker][language]
            first, *rest = [self._choice(block, language)] if speaker == "choice" else _speech(block, language, branch)
            lines.append(_line(cues, figures, name, first))
            lines += [_line({}, figures, name, dialogue) for dialogue in rest]

    def _figures_of(self, branch):
        if branch:
            return self.branch_figures.setdefault(branch, dict(self.figures))
        self.branch_figures.clear()
        return self.figures

    def _direct(self, block, figures, always_shown):
        """Carries out the block's directions, and returns the background, music and sound that it starts."""
        offered = {"background": illustrations.BACKGROUNDS, "music": sounds.music(), "sound": sounds.effects()}
        cues = {}
        for place, (kind, *names) in block.directions:
            if known(place, "direction", kind, [*offered, "show"]) == "show":
                figures.clear()
                figures.update(_figures(place, names))
                continue
            name = known(place, kind, " ".join(names), offered[kind])
            if not always_shown and (kind != "sound" or block.heading == "choice"):
                raise ContentError(f"{place}: a choice or a branch line cannot start this {kind}")
            if kind == "sound":
                cues[kind] = name
            elif self.playing.get(kind) != name:
                cues[kind] = self.playing[kind] = name
        return cues

    def _choice(self, block, language):
        place, text = block.texts[language]
        answers = [_displayable(place, answer.strip(), language, ANSWER_ROOM) for answer in text.split("|")]
        if len(answers) not in (2, 3) or not all(answers) or text.count("|") != block.texts["en"][1].count("|"):
            raise ContentError(f'{place}: expected the same two or three answers in every language, between "|"')
        self.answers = BRANCHES[: len(answers)]
        # The reader drops the brackets and shows the letter; the full stop keeps it from reading as a word.
        return " ".join(f"[{letter}]. {answer}" for letter, answer in zip(BRANCHES, answers))


def _speech(block, language, branch):
    """The dialogues that say the block's text, one after the other."""
    place, text = block.texts[language]
    text = _displayable(place, text, language, DIALOGUE_ROOM)
    marker = branch and f"{{{branch}}}"
    return [marker + piece for piece in (_rows(place, text, language) if language in UNSPACED_LANGUAGES else [text])]


def _figures(place, names):
    leads = {name.partition(".")[0] for name in names}
    if not 1 <= len(leads) == len(names) <= MOST_FIGURES:
        raise ContentError(f'{place}: expected "nobody" or up to {MOST_FIGURES} different leads')
    for name in [] if names == ["nobody"] else names:
        lead, _, expression = name.partition(".")
        known(place, "lead", lead, illustrations.LEADS)
        yield lead, known(place, "expression", expression or "calm", illustrations.EXPRESSIONS)


def _line(cues, figures, speaker, dialogue):
    def file(kind, ending):
        return cues[kind] + ending if kind in cues else UNCHANGED

    return {
        "Background_Pic": file("background", ".jpg"),
        # Stated on every line, since the reader does not look back for them after a resume.
        "Character_Pic": ",".join(f"{lead}_{expression}.png" for lead, expression in figures.items()) or "[NA]",
        "Character": speaker,
        "Dialogue": dialogue,
        "Background_Music": file("music", ".mp3"),
        "Effect_Sound": file("sound", ".mp3"),
    }


def _silent_line():
    return _line({}, {}, UNCHANGED, "") | {"Character_Pic": UNCHANGED}


def read_speakers(path):
    """Speaker id -> language -> the text of the name box."""
    speakers = {voice: dict.fromkeys(LANGUAGES, name) for voice, name in VOICES.items()}
    for block in _read_blocks(path):
        speakers[block.heading] = {language: name for language, (_, name) in block.texts.items()}
    return speakers


def compile_script(path, speakers):
    """Language -> the script's elements. The reader never shows the last one, so a silent one is appended."""
    script = Script(speakers)
    for block in _read_blocks(path):
        script.add(block)
    return {language: lines + [_silent_line()] for language, lines in script.lines.items()}


def _scripts():
    """Source name -> resource name, for every script that the start-up data promises."""
    data = startup.settings()
    units = [str(number) for number in range(1, data["chapters"] + 1)]
    units += [f"ending_{number}" for number in range(1, data["endings"] + 1)]
    return {"prologue": "prologue/prologue"} | {
        f"{lead}/{unit}": f"c{number}/{unit}" for number, lead in enumerate(data["leads"], 1) for unit in units
    }


def jobs():
    folder = SOURCES / "story"
    speakers = read_speakers(folder / "speakers.txt")
    return [
        text_job(f"{LANGUAGES[language]}{resource}.json", json.dumps(lines, ensure_ascii=False, indent=1) + "\n")
        for source, resource in _scripts().items()
        for language, lines in compile_script(folder / f"{source}.txt", speakers).items()
    ]
