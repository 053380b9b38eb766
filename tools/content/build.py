#!/usr/bin/env python3
"""Turns the sources in content/ into the app's packaged resources, or into what the local server hands out."""

import argparse
import importlib
import sys
from pathlib import Path

import jobs

# Each is a module beside this one whose jobs() lists the resources it makes.
KINDS = ["sounds", "illustrations", "interface", "fonts", "sentences", "startup", "story"]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the resources go")
    parser.add_argument("--only", nargs="+", choices=KINDS, default=KINDS, help="make these kinds and nothing else")
    parser.add_argument(
        "--server", dest="only", action="store_const", const=["served"], help="make the local server's files instead"
    )
    options = parser.parse_args()
    try:
        work = [job for kind in options.only for job in importlib.import_module(kind).jobs()]
        count = jobs.run(work, options.folder.resolve())
    except jobs.ContentError as error:
        sys.exit(f"content: {error}")
    print(f"content: made {count} of {len(work)} resources")


if __name__ == "__main__":
    main()
