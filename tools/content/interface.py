"""The interface art: every picture of content/interface/pictures.toml, for each layout and language that needs it."""

from jobs import COMMON, LANGUAGES, ContentError
from svg import picture_job
from templates import FOLDER, Artist
from translations import place_of, read_table, read_translations

LAYOUT_FOLDERS = {"phone": "ui/", "tablet": "ui_pad/"}
TABLET_ZOOM = 1.5

# Section of the table -> language -> the folder that holds its layout folders.
HOMES = {"language": LANGUAGES, "common": {None: COMMON}, "bare": {None: None}}


def _layouts(entry):
    """Yields the layout folder, pixel size, zoom and drawing values of each layout that has the picture."""
    only = entry.get("only")
    if only != "tablet":
        yield LAYOUT_FOLDERS["phone"], entry["size"], 1, entry
    if only != "phone":
        zoom = entry.get("zoom", TABLET_ZOOM)
        values = entry | {"size": [round(side * zoom) for side in entry["size"]]} | entry.get("tablet", {})
        yield LAYOUT_FOLDERS["tablet"], values["size"], zoom, values


def _picture_jobs(name, entry, homes, captions):
    for language, home in homes.items():
        artist = Artist(captions, language)
        for folder, size, zoom, values in _layouts(entry):
            output = home + folder + name if home else name
            yield picture_job(output, artist.picture(values["art"], size, zoom, values))


def jobs(table=FOLDER / "pictures.toml"):
    captions = read_translations(FOLDER / "captions.toml")
    screens = read_table(table)
    styles = screens.pop("styles", {})
    work = []
    for sections in screens.values():
        for section, pictures in sections.items():
            for name, entry in pictures.items():
                try:
                    style = styles[entry["like"]] if "like" in entry else {}
                    work += _picture_jobs(name, style | entry, HOMES[section], captions)
                except KeyError as error:
                    raise ContentError(f"{place_of(table, name)}: {name}: {error} is missing or unknown") from error
                except ContentError as error:
                    raise ContentError(f"{place_of(table, name)}: {name}: {error}") from error
    return work
