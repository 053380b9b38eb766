"""Scripts compile to what the reader expects, and mistakes in them are reported with file and line."""

import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "content"))

import story
from jobs import LANGUAGES, SOURCES, ContentError

KEYS = ["Background_Pic", "Character_Pic", "Character", "Dialogue", "Background_Music", "Effect_Sound"]


def line(heading, text, **translations):
    texts = dict.fromkeys(LANGUAGES, text) | translations
    return f"> {heading}\n" + "".join(f"{language}: {text}\n" for language, text in texts.items())


# Eight lines of source.
OPENING = "@background cafe\n@music tender\n" + line("narrator", "Morning.")


def compiled(source):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, "scene.txt")
        path.write_text(source, encoding="utf-8")
        return story.compile_script(path, story.read_speakers(SOURCES / "story" / "speakers.txt"))


class StoryTest(unittest.TestCase):
    def test_compiled_form(self):
        script = compiled(
            OPENING
            + "@background cafe\n@sound door\n@show renzo takuro.sad\n"
            + line("takuro", "Hello, [NAME]!", fr="« Salut, [NAME] ! »")
            + line("choice", "Wave | Hide")
            + line("A takuro smile", "Ha.")
            + line("B you", "Shh.")
            + "@background harbour\n@music lanterns\n"
            + line("narrator", "At 10:30 we sail.")
        )
        both = "renzo_calm.png,takuro_sad.png"
        expected = [
            ("cafe.jpg", "[NA]", "voice-over", "Morning.", "tender.mp3", "null"),
            ("null", both, "Takuro", "Hello, [NAME]!", "null", "door.mp3"),
            ("null", both, "voice-over", "[A]. Wave [B]. Hide", "null", "null"),
            ("null", "renzo_calm.png,takuro_smile.png", "Takuro", "{A}Ha.", "null", "null"),
            ("null", both, "[NAME]", "{B}Shh.", "null", "null"),
            ("null", "null", "null", "", "null", "null"),
            ("harbour.jpg", both, "voice-over", "At 10:30 we sail.", "lanterns.mp3", "null"),
            ("null", "null", "null", "", "null", "null"),
        ]
        self.assertEqual(script["en"], [dict(zip(KEYS, values)) for values in expected])
        self.assertEqual(script["jp"][1]["Character"], "拓郎")
        self.assertEqual(script["fr"][1]["Dialogue"], "«\xa0Salut, [NAME]\xa0!\xa0»")

    def test_text_without_blanks_comes_one_row_at_a_time(self):
        rows = ["あ" * 8 + "。", "「" + "い" * 8 + "。" + "う" * 8 + "、" + "え" * 4 + "。」", "お" * 20 + "、", "か" * 20]
        speech = "@sound door\n" + line("A you", "Oh.", jp="".join(rows[:2])) + line("you", "Oh.", jp="".join(rows[2:]))
        said = compiled(OPENING + line("choice", "Yes | No") + speech)["jp"][2:-1]
        self.assertEqual([each["Dialogue"] for each in said], ["{A}" + rows[0], "{A}" + rows[1], *rows[2:]])
        self.assertEqual([each["Effect_Sound"] for each in said], ["door.mp3", "null", "null", "null"])

    def test_mistakes_name_their_file_and_line(self):
        plain, choice = line("you", "Oh."), line("choice", "Yes | No")
        cases = [
            (plain.replace("kr: Oh.\n", ""), "9: missing translation: kr"),
            (line("you", "Oh.", zh=""), "9: missing translation: zh"),
            ("@background moon\n" + plain, '9: there is no background "moon"'),
            ("@show odile\n" + plain, '9: there is no lead "odile"'),
            ("@show renzo.cross\n" + plain, '9: there is no expression "cross"'),
            ("@show renzo renzo.sad\n" + plain, "9: expected .* different leads"),
            ("@music door\n" + plain, '9: there is no music "door"'),
            ("@sound moo\n" + plain, '9: there is no sound "moo"'),
            (line("you", "Oh.", fr="1: non"), "11: the reader would not show the :"),
            (line("you", "Oh.", jp="あ" * 40 + "[NAME]"), "12: too long"),
            (line("you", "Oh.", zh="啊" * 29), "14: too long for one row"),
            (line("choice", "Yes | No", kr="A | B | C"), "13: expected the same two or three answers"),
            (choice + line("C you", "Oh."), "15: this line cannot follow an answer C"),
            (choice + "@background harbour\n" + line("A you", "Oh."), "15: a choice or a branch line cannot start"),
        ]
        for source, message in cases:
            with self.subTest(message), self.assertRaisesRegex(ContentError, r"scene\.txt:" + message):
                compiled(OPENING + source)

    def test_a_promised_chapter_must_exist(self):
        promised = story.startup.settings() | {"chapters": 99}
        with mock.patch("startup.settings", return_value=promised):
            with self.assertRaisesRegex(ContentError, r"renzo/\d+\.txt:1: cannot be read"):
                story.jobs()
