"""Renders SVG text to the picture formats that the app ships."""

import io

from jobs import Job, run_tool
from PIL import Image


def _render(svg, path):
    png = run_tool(["rsvg-convert", "--format=png"], svg.encode())
    if path.suffix == ".jpg":
        Image.open(io.BytesIO(png)).convert("RGB").save(path, quality=90, subsampling=0)
    else:
        path.write_bytes(png)


def picture_job(output, svg):
    """A PNG or JPEG, by the ending of `output`, as large as the SVG's own width and height."""
    return Job(output, svg, lambda path: _render(svg, path))
