"""The app's font files. Their names are those of commercial faces; openly licensed ones are shipped in their place."""

import shutil
from functools import partial
from pathlib import Path

from jobs import ContentError, Job

CALADEA = "truetype/crosextra/Caladea-{}.ttf"  # SIL Open Font License 1.1
ROBOTO = "truetype/roboto/unhinted/RobotoTTF/Roboto-{}.ttf"  # Apache License 2.0

SHIPPED = {
    "fonts/georgia.ttf": CALADEA.format("Bold"),
    "fonts/Shonar.ttf": CALADEA.format("Regular"),
    "fonts/MinionPro-BoldCnIt.otf": CALADEA.format("BoldItalic"),
    "fonts/arial.ttf": ROBOTO.format("Regular"),
    "fonts/Thonburi.ttf": ROBOTO.format("Regular"),
}


def installed(file):
    """The full path of a font that one of the project's packages installs."""
    path = Path("/usr/share/fonts") / file
    if not path.is_file():
        raise ContentError(f"{path}: no such font; install the packages in packages.txt")
    return path


def _copy_job(output, source):
    status = source.stat()
    return Job(output, f"{source} {status.st_size} {status.st_mtime}", partial(shutil.copyfile, source))


def jobs():
    return [_copy_job(output, installed(file)) for output, file in SHIPPED.items()]
