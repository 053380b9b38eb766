"""The incremental, parallel runner behind the content build."""

import hashlib
import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

SOURCES = Path(__file__).resolve().parents[2] / "content"
COMMON = "kvl/res/common/"

# Language code -> resource folder.
LANGUAGES = {
    "en": "kvl/res/language/english/",
    "fr": "kvl/res/language/french/",
    "jp": "kvl/res/language/japanese/",
    "kr": "kvl/res/language/korean/",
    "zh": "kvl/res/language/china/",
}


class ContentError(Exception):
    """A mistake in the sources; its text starts with the file and line to mend."""


@dataclass(frozen=True)
class Job:
    """Makes one resource. It runs again only when `recipe`, all that decides its bytes, changes."""

    output: str
    recipe: str
    make: Callable[[Path], None]


def text_job(output, text):
    return Job(output, text, lambda path: path.write_text(text, encoding="utf-8"))


def run_tool(command, stdin=b""):
    """Runs a program and returns its standard output."""
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if done.returncode != 0:
        raise ContentError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def _digest(job):
    return hashlib.sha256(job.recipe.encode()).hexdigest()


def _make(job, folder):
    target = folder / job.output
    target.parent.mkdir(parents=True, exist_ok=True)
    # The name keeps its ending, by which the tools choose a format.
    unfinished = target.with_name("unfinished-" + target.name)
    try:
        job.make(unfinished)
    except ContentError as error:
        unfinished.unlink(missing_ok=True)
        raise ContentError(f"{error} (while making {job.output})") from error
    unfinished.replace(target)


def run(jobs, folder):
    """Brings `folder` up to date, deletes what no job makes any more, and returns how many jobs ran."""
    wanted = {}
    for job in jobs:
        if job.output in wanted:
            raise ContentError(f"{job.output} is made twice")
        wanted[job.output] = _digest(job)

    ledger = folder.with_name(folder.name + "-ledger.json")
    made = json.loads(ledger.read_text()) if ledger.exists() else {}
    for output in made.keys() - wanted.keys():
        (folder / output).unlink(missing_ok=True)
    stale = [job for job in jobs if made.get(job.output) != wanted[job.output] or not (folder / job.output).exists()]

    # Should a job fail, the ledger must not vouch for files that were already replaced.
    redone = {job.output for job in stale}
    folder.mkdir(parents=True, exist_ok=True)
    ledger.write_text(json.dumps({output: digest for output, digest in wanted.items() if output not in redone}))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda job: _make(job, folder), stale))
    ledger.write_text(json.dumps(wanted))
    return len(stale)
