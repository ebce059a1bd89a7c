#!/usr/bin/env python3
"""Renders the user guide (Markdown) into one HTML page for the help button and the packages.

usage: render_guide.py GUIDE.md OUT.html VERSION

The version goes into the guide's "About" section, so the installed guide names the version it belongs to.
"""
import html
import sys

import markdown


def main():
    source, target, version = sys.argv[1:4]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    about = "## About\n"
    if about in text:
        text = text.replace(about, about + "\nThis guide belongs to vuna version " + version + ".\n", 1)
    body = markdown.markdown(text, extensions=["tables", "fenced_code"])
    page = (
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>vuna " + html.escape(version) + " user guide</title>\n"
        "<style>body{font-family:sans-serif;max-width:52em;margin:2em auto;padding:0 1em;line-height:1.5}"
        "pre,code{background:#f4f4f4}pre{padding:.5em;overflow-x:auto}img{max-width:100%}</style>\n"
        "</head>\n<body>\n" + body + "\n</body>\n</html>\n"
    )
    with open(target, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
