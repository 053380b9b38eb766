"""The three data files that the app decodes at launch, and the manifest of its packaged resources."""

import json
import os

from jobs import SOURCES, text_job
from source_text import read_table

DEFAULT_RESOURCE_SERVER = "https://res.corvane.example/"
CHAPTER_TYPE = "2"
ENDING_TYPE = "3"


def settings():
    return read_table(SOURCES / "startup" / "startup.toml")


def _character(number, lead, name):
    return {
        "id": number,
        "name": name,
        "avatar": f"pictures/{lead}_avatar.png",
        "bgpic": f"pictures/{lead}_bg.png",
        "lan": "en",
        "character_id": number,
        "popup_pic": f"pictures/{lead}_popup.png",
    }


def _chapters(number, data):
    """Chapters, then endings, each counted from 1. No lead has a prologue of their own."""
    units = [(CHAPTER_TYPE, sort) for sort in range(1, data["chapters"] + 1)]
    units += [(ENDING_TYPE, sort) for sort in range(1, data["endings"] + 1)]
    return [
        {"id": f"{number}{place:02}", "character_story_id": number, "chapter_type": kind, "sort": str(sort)}
        for place, (kind, sort) in enumerate(units, 1)
    ]


def _ending_entry(number, data):
    endings = ",".join(f"e{sort}" for sort in range(1, data["endings"] + 1))
    return {"id": number, "chapter_id": endings, "character_story_id": number, "lan": "en"}


def _answer(content):
    return {"code": "200", "notice": "", "content": content}


def resource_server():
    return (os.environ.get("CORVANE_RESOURCE_SERVER") or DEFAULT_RESOURCE_SERVER).rstrip("/") + "/"


def contents():
    """Kind of request -> the content of the answer that is packaged for it."""
    data = settings()
    leads = {str(number): lead for number, lead in enumerate(data["leads"].items(), 1)}
    user = {
        "user_id": data["user_id"],
        "firstname": None,
        "lastname": None,
        "share_code": data["share_code"],
        "steps": data["steps"],
        "chaper_record": [],
        "unlock": [],
        "characters": [_character(number, *lead) for number, lead in leads.items()],
        "chapters": {number: _chapters(number, data) for number in leads},
    }
    catalogue = {"characters": list(leads)} | {number: [_ending_entry(number, data)] for number in leads}
    pack = {"res_url": resource_server() + "pack/", "res_version": data["res_version"]}
    return {"UpdateUser": user, "ChapterPrice": catalogue, "CheckResVersion": pack}


def jobs():
    answers = contents()
    documents = {f"kvl/{kind}.json": _answer(content) for kind, content in answers.items()}
    pack = answers["CheckResVersion"]
    manifest = {"version": pack["res_version"], "url": pack["res_url"] + "project.manifest", "files": []}
    documents["rk117/project.manifest"] = manifest
    return [text_job(output, json.dumps(document) + "\n") for output, document in documents.items()]
