"""Sets a caption as SVG text, shrunk until it fits its box."""

from dataclasses import dataclass
from functools import cache
from xml.sax.saxutils import escape

from fonts import CALADEA, installed
from jobs import ContentError
from PIL import ImageFont

LINE_PITCH = 1.25
SMALLEST_SHARE = 0.6  # of the size asked for; a caption that needs less must be reworded
MEASURING_SIZE = 200


@dataclass(frozen=True)
class Face:
    family: str
    file: str
    middle: float  # of the letters, in ems above the baseline
    index: int = 0
    style: str = "normal"


LATIN_FACES = {
    "plain": Face("Caladea", CALADEA.format("Bold"), 0.32),
    "italic": Face("Caladea", CALADEA.format("BoldItalic"), 0.32, style="italic"),
    "script": Face("Dancing Script", "opentype/dancingscript/DancingScript-Bold.otf", 0.28),
}
EAST_ASIAN_FACES = {
    language: Face(f"Noto Serif CJK {region}", "opentype/noto/NotoSerifCJK-Bold.ttc", 0.38, index)
    for language, region, index in [("jp", "JP", 0), ("kr", "KR", 1), ("zh", "TC", 3)]
}


@cache
def _font(face):
    return ImageFont.truetype(str(installed(face.file)), MEASURING_SIZE, index=face.index)


@cache
def _ems(face, line):
    return _font(face).getlength(line) / MEASURING_SIZE


def lettering(text, language, x, y, width, height, size, face="plain"):
    """A <text> for each line of `text`, together centred on `y` and no larger than `width` by `height`."""
    chosen = LATIN_FACES[face]
    if language in EAST_ASIAN_FACES and not text.isascii():
        chosen = EAST_ASIAN_FACES[language]
        size *= 0.9  # These letters fill their em, and would look larger than Latin ones.
    lines = text.split("\n")
    fitted = min(size, width / max(_ems(chosen, line) for line in lines), height / (len(lines) * LINE_PITCH))
    if fitted < size * SMALLEST_SHARE:
        raise ContentError(f"{text!r} is too long for its place; shorten it or break the line")
    baseline = y + fitted * (chosen.middle - LINE_PITCH * (len(lines) - 1) / 2)
    font = f'font-family="{chosen.family}" font-weight="bold" font-style="{chosen.style}" font-size="{fitted:.1f}"'
    return "".join(
        f'<text x="{x:g}" y="{baseline + row * fitted * LINE_PITCH:.1f}" {font}>{escape(line)}</text>'
        for row, line in enumerate(lines)
    )
