#!/usr/bin/python3
"""Cuts a font to the characters the game's texts use: every text of every language table in
the i18n folder, every string literal of the C++ sources under SOURCE_DIRs (texts the code
shows itself, such as the languages' own names), and printable ASCII.

    cutfont.py FONT[:INDEX] I18N_DIR OUT.ttf [SOURCE_DIR...]
"""
import json
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def texts(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from texts(v)
    elif isinstance(value, list):
        for v in value:
            yield from texts(v)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    source, i18n, out = sys.argv[1:4]
    path, _, index = source.partition(':')
    used = {chr(c) for c in range(0x20, 0x7f)} | set('\u00a0\u2026\u00d7\u2013\u2014\u201c\u201d\u2018\u2019')
    for table in sorted(pathlib.Path(i18n).glob('*.json')):
        for text in texts(json.loads(table.read_text(encoding='utf-8'))):
            used.update(text)
    literal = re.compile(r'"(?:[^"\\\n]|\\.)*"')
    for folder in sys.argv[4:]:
        for code in sorted(pathlib.Path(folder).rglob('*')):
            if code.suffix in ('.cpp', '.h'):
                for text in literal.findall(code.read_text(encoding='utf-8')):
                    used.update(text[1:-1])
    font = TTFont(path, fontNumber=int(index or 0), lazy=False)
    options = subset.Options()
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.notdef_outline = True
    options.hinting = False  # the text rasteriser draws unhinted at these sizes
    cutter = subset.Subsetter(options)
    cutter.populate(text=''.join(sorted(used)))
    cutter.subset(font)
    font.save(out)
    print(f'cutfont: {len(used)} characters, {pathlib.Path(out).stat().st_size} bytes in {out}')


if __name__ == '__main__':
    main()
