"""Reads TOML tables, among them those that give a text in every language."""

import tomllib

from jobs import LANGUAGES, ContentError


def read_table(path):
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except tomllib.TOMLDecodeError as error:
        raise ContentError(f"{path}: {error}") from error


def place_of(path, key):
    """Where `key` is defined, as file:line, for an error message."""
    starts = (f"[{key}]", f'["{key}"]', f"{key} =", f'"{key}" =')
    lines = path.read_text(encoding="utf-8").splitlines()
    return f"{path}:{next((number for number, line in enumerate(lines, 1) if line.startswith(starts)), 1)}"


def read_translations(path):
    """Key -> language code -> text. Every key must have every language."""
    table = read_table(path)
    for key, texts in table.items():
        for language in LANGUAGES:
            if not texts.get(language):
                raise ContentError(f'{place_of(path, key)}: "{key}" has no {language} text')
    return table
