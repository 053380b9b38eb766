"""Reads text sources, keeping the file and line for error messages."""

import tomllib

from jobs import ContentError


def source_lines(path):
    """Yields ("file:line", text) for every line that is neither blank nor a "#" comment."""
    try:
        text = path.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as error:
        raise ContentError(f"{path}:1: cannot be read: {error}") from error
    for number, line in enumerate(map(str.strip, text.splitlines()), 1):
        if line and not line.startswith("#"):
            yield f"{path}:{number}", line


def read_table(path):
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        raise ContentError(f"{path}: {error}") from error


def known(place, what, name, names):
    """Returns `name`, provided that it is one of `names`."""
    if name not in names:
        raise ContentError(f'{place}: there is no {what} "{name}" (there are: {", ".join(names)})')
    return name
