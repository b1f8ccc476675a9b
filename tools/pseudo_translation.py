#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the pseudo-language en_XA from a .ts file: every text accented, a third longer and
between the marks [ and ], its placeholders (%1 to %9, %n), access keys (&) and line breaks
kept. A text shown in this language that is not marked did not pass through translation.

    pseudo_translation.py SOURCE.ts OUTPUT.ts
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àƀçđéƒĝĥîĵķľɱñöþǫŕšţûṽŵẋýžÀƁÇĐÉƑĜĤÎĴĶĽṀÑÖÞǪŔŠŢÛṼŴẊÝŽ"))
# Kept as they are: placeholders, a doubled &, an access key with its letter, HTML entities.
KEPT = re.compile(r"%L?\d|%n|&&|&\w|&[a-z]+;|\n|\r")
FILLER = "·"


def pseudo(text: str) -> str:
    if not text.strip():
        return text
    out, pos = [], 0
    for m in KEPT.finditer(text):
        out.append("".join(ACCENTED.get(c, c) for c in text[pos:m.start()]))
        out.append(m.group(0))
        pos = m.end()
    out.append("".join(ACCENTED.get(c, c) for c in text[pos:]))
    body = "".join(out)
    # A third longer than the source, counted with the marks.
    extra = max(0, math.ceil(len(text) * 4 / 3) - len(text) - 2)
    return "[" + body + FILLER * extra + "]"


def main(source: str, output: str) -> None:
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
