"""The leads' figures and the backgrounds, drawn in content/figures/ and content/backgrounds/."""

from functools import cache

import drawing
from jobs import COMMON, SOURCES
from svg import picture_job

LEADS = ["renzo", "shion", "itsuki", "takuro"]
EXPRESSIONS = ["calm", "smile", "surprised", "sad", "blush"]
BACKGROUNDS = [
    "harbour", "cafe", "workshop", "concert_hall", "glasshouse", "ferry_deck", "street_rain", "festival", "rooftop",
]


@cache
def figure_svg(lead, expression):
    """A standalone 520 x 760 SVG whose ids no other illustration shares."""
    return drawing.load(SOURCES / "figures", lead, f"{lead}-{expression}", expression=expression)


@cache
def background_svg(name):
    """A standalone 1040 x 680 SVG whose ids no other illustration shares; "title" is the interface's backdrop."""
    return drawing.load(SOURCES / "backgrounds", name, name)


def jobs():
    figures = [
        picture_job(f"{COMMON}character/{lead}_{expression}.png", figure_svg(lead, expression))
        for lead in LEADS
        for expression in EXPRESSIONS
    ]
    return figures + [picture_job(f"{COMMON}background/{name}.jpg", background_svg(name)) for name in BACKGROUNDS]
