"""What the local server hands out: the answers that all players share, and the files under public/."""

import json

import interface
import startup
from jobs import LANGUAGES, SOURCES, text_job
from source_text import read_table
from translations import read_translations

FOLDER = SOURCES / "server"


def _news(items, texts, language):
    return [
        {
            "id": str(number),
            "news_id": str(number),
            "title": texts[f"{name}_title"][language],
            "content": texts[f"{name}_text"][language],
            "image": f"news/{name}.jpg",
            "link_url": item.get("link", ""),
            "createtime": item["published"],
            "updatetime": item["published"],
            "expire": "",
            "lan": language,
        }
        for number, (name, item) in enumerate(items.items(), 1)
    ]


def _app(name, app):
    return app | {
        "bundle_id": f"example.corvane.{name}",
        "url_scheme": f"{name}://",
        "icon": f"{startup.resource_server()}icons/{name}.png",
        "click_callback": "",
    }


def jobs():
    data = read_table(FOLDER / "server.toml")
    texts = read_translations(FOLDER / "news.toml")
    answers = startup.contents()
    answers["CheckResVersion"]["res_version"] = data["pack_version"]
    answers["GetNews"] = {language: _news(data["news"], texts, language) for language in LANGUAGES}
    apps = {"apps": [_app(*entry) for entry in data["apps"].items()]}
    return interface.jobs(FOLDER / "pictures.toml") + [
        text_job("answers.json", json.dumps(answers) + "\n"),
        text_job("public/apps.json", json.dumps(apps) + "\n"),
        text_job("public/privacy/index.html", (FOLDER / "privacy.html").read_text(encoding="utf-8")),
    ]
