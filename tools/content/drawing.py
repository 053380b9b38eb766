"""Expands the illustrations' sources, which are SVG with four shorthands, into plain SVG.

<include src="shared/eyes" gaze="...">  Another file's content. Each attribute fills `$name` there and in the files
                                        that it includes in turn.
<brush width="3" d="M0,0 q5,9 0,20">    Strokes that taper at both ends; each is a move and one quadratic curve.
<repeat count="5" step="rotate(72)">    Copies of the children, each one step on from the last.
<scatter count="9" box="x y w h">       Copies of the children at random, but always the same, places in the box
                                        (or oval="cx cy rx ry"). size, turn and fade give a "least most" range.

Each becomes a group or a path that keeps the remaining attributes.
"""

import math
import random
import re
from string import Template
from xml.etree import ElementTree
from xml.etree.ElementTree import Element, SubElement

from jobs import ContentError

_NUMBER = re.compile(r"-?\d*\.?\d+")


def _numbers(text):
    return [float(number) for number in _NUMBER.findall(text)]


def _brush(node):
    width = float(node.attrib.pop("width"))
    outlines = []
    for stroke in node.get("d").split("M")[1:]:
        x0, y0, cx, cy, x1, y1 = _numbers(stroke)
        if "q" in stroke:
            cx, cy, x1, y1 = x0 + cx, y0 + cy, x0 + x1, y0 + y1
        spread = width / math.hypot(x1 - x0, y1 - y0)
        dx, dy = (y0 - y1) * spread, (x1 - x0) * spread
        outlines.append(
            f"M{x0:g},{y0:g}Q{cx + dx:.1f},{cy + dy:.1f} {x1:g},{y1:g}Q{cx - dx:.1f},{cy - dy:.1f} {x0:g},{y0:g}Z"
        )
    node.tag = "path"
    node.set("d", "".join(outlines))


def _copy_children(node, placements):
    children = list(node)
    node.tag = "g"
    node[:] = []
    for placement in placements:
        SubElement(node, "g", placement).extend(children)


def _repeat(node):
    count, step = int(node.attrib.pop("count")), node.attrib.pop("step")
    _copy_children(node, [{"transform": " ".join([step] * index)} if index else {} for index in range(count)])


def _scatter(node):
    count, is_oval = int(node.attrib.pop("count")), "oval" in node.attrib
    area = node.attrib.pop("oval" if is_oval else "box")
    left, top, across, down = _numbers(area)
    ranges = [_numbers(node.attrib.pop(name, usual)) for name, usual in (("size", "1 1"), ("turn", "0 0"))]
    fade = _numbers(node.attrib.pop("fade", "1 1"))
    chance = random.Random(f"{count} {area}")
    placements = []
    for _ in range(count):
        u, v = chance.random(), chance.random()
        if is_oval:
            u, v = math.sqrt(u) * math.cos(v * math.tau), math.sqrt(u) * math.sin(v * math.tau)
        size, turn, opacity = (chance.uniform(*limits) for limits in (*ranges, fade))
        transform = f"translate({left + u * across:.1f} {top + v * down:.1f}) rotate({turn:.0f}) scale({size:.2f})"
        placements.append({"transform": transform} | ({"fill-opacity": f"{opacity:.2f}"} if opacity < 1 else {}))
    _copy_children(node, placements)


_SHORTHANDS = {"brush": _brush, "repeat": _repeat, "scatter": _scatter}


def _expand(node, folder, values):
    for child in node:
        _expand(child, folder, values)
    if node.tag == "include":
        included = _read(folder, node.attrib.pop("src"), values | node.attrib)
        node.tag = "g"
        node.attrib = {name: value for name, value in node.attrib.items() if name in ("transform", "opacity")}
        node.extend(included)
    elif node.tag in _SHORTHANDS:
        _SHORTHANDS[node.tag](node)


def _read(folder, name, values) -> Element:
    path = folder / f"{name}.svg"
    try:
        root = ElementTree.fromstring(Template(path.read_text(encoding="utf-8")).substitute(values))
        _expand(root, folder, values)
    except ElementTree.ParseError as error:
        raise ContentError(f"{path}:{error.position[0]}: {error}") from error
    except KeyError as error:
        raise ContentError(f"{path}: no value for {error}") from error
    except (OSError, ValueError, ZeroDivisionError) as error:
        raise ContentError(f"{path}: {error}") from error
    return root


def load(folder, name, id_prefix, **values):
    """The text of `folder`/`name`.svg as plain SVG, with `id_prefix` before every id."""
    root = _read(folder, name, values)
    root.set("xmlns", "http://www.w3.org/2000/svg")
    text = ElementTree.tostring(root, encoding="unicode")
    return re.sub(r'(\bid="|href="#|url\(#)', rf"\g<1>{id_prefix}-", text)
