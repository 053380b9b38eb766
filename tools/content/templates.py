"""Fills in the drawings of content/interface/art/. The README beside that folder describes their notation."""

import re
from functools import cache

import illustrations
from jobs import SOURCES, ContentError
from lettering import lettering

FOLDER = SOURCES / "interface"
EXPRESSION = re.compile(r"\{([^{}]+)\}")
OWN_ELEMENT = re.compile(r"<(caption|include|figure|scenery)\s([^>]*)/>")
ATTRIBUTE = re.compile(r'([\w-]+)="([^"]*)"')
NUMBER = re.compile(r"-?[\d.]+")
CAPTION_BOX = ("x", "y", "width", "height", "size")


@cache
def _inside(file):
    """What a source file holds inside its outermost <svg>."""
    path = FOLDER / file
    if not path.is_file():
        raise ContentError(f"there is no drawing {path}")
    return re.search(r"<svg[^>]*>(.*)</svg>", path.read_text(encoding="utf-8"), re.DOTALL)[1]


@cache
def _compiled(expression):
    return compile(expression, "drawing", "eval")


def _evaluate(expression, values):
    try:
        value = eval(_compiled(expression), {"__builtins__": {}}, values)
    except (NameError, SyntaxError, TypeError) as error:
        raise ContentError(f"{{{expression}}}: {error}") from error
    return value if isinstance(value, str) else f"{value:g}"


def _attributes(attributes):
    return " ".join(f'{name}="{value}"' for name, value in attributes.items())


def _window(illustration, attributes):
    """Shows the `viewBox` of a whole SVG picture, cropped to fill the element's box."""
    picture = illustration[illustration.index("<svg") :]
    return f'<svg {_attributes(attributes)} preserveAspectRatio="xMidYMid slice">{picture}</svg>'


class Artist:
    """Draws pictures with their captions in one language; None stands for pictures that all languages share."""

    def __init__(self, captions, language):
        self._captions = captions
        self._language = language

    def picture(self, art, size, zoom, values):
        """A whole SVG document of `size` pixels, in which a unit of the drawing is `zoom` pixels."""
        width, height = size
        w, h = width / zoom, height / zoom
        drawing = self._draw(art, values | {"w": w, "h": h})
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {w:g} {h:g}">'
            f'<defs>{_inside("paints.svg")}{_inside("icons.svg")}</defs>{drawing}</svg>'
        )

    def _draw(self, art, values):
        text = EXPRESSION.sub(lambda match: _evaluate(match[1], values), _inside(f"art/{art}.svg"))
        return OWN_ELEMENT.sub(lambda match: self._expand(match[1], dict(ATTRIBUTE.findall(match[2])), values), text)

    def _expand(self, element, attributes, values):
        if element == "caption":
            return self._caption(attributes)
        if element == "include":
            return self._include(attributes, values)
        if element == "figure":
            return _window(illustrations.figure_svg(attributes.pop("lead"), attributes.pop("expression")), attributes)
        return _window(illustrations.background_svg(attributes.pop("name")), {"viewBox": "0 0 1040 680"} | attributes)

    def _include(self, attributes, values):
        x, y = attributes.pop("x", 0), attributes.pop("y", 0)
        given = {name: float(value) if NUMBER.fullmatch(value) else value for name, value in attributes.items()}
        box = {"w": given.get("width", values["w"]), "h": given.get("height", values["h"])}
        return f'<g transform="translate({x} {y})">{self._draw(given["art"], values | given | box)}</g>'

    def _caption(self, attributes):
        text = attributes.pop("text", None) or self._translation(attributes.pop("key"))
        box = [float(attributes.pop(name)) for name in CAPTION_BOX]
        lines = lettering(text, self._language, *box, attributes.pop("face", "plain"))
        return f'<g {_attributes({"text-anchor": "middle", "fill": "#fff8ec"} | attributes)}>{lines}</g>'

    def _translation(self, key):
        if self._language is None:
            raise ContentError("a picture that all languages share cannot have a translated caption")
        if key not in self._captions:
            raise ContentError(f'there is no caption "{key}"')
        return self._captions[key][self._language]
