#!/usr/bin/env python3
"""Checks every #include "..." in src/ against the layer table tools/layers.txt.

    tools/layercheck.py [ROOT]      ROOT: the repository (default: this file's parent's parent)

A file may include files of its own folder and of the folders its folder sees: those its line of
the table names, and what they see in turn. Fails, naming the file, the line and the include, on
an include that points to a layer above its own or between two folders that may not see each
other, on a folder with sources that the table does not place, and on a table that names a
layer below a line or lets two parent folders see each other.
"""
import os
import posixpath
import re
import sys

SOURCES = (".h", ".hpp", ".cpp", ".cc", ".c", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_table(path, name):
    """{folder: [folders it names]} in table order; errors (naming the file `name`) for names
    not placed on a line above."""
    table, errors = {}, []
    with open(path, encoding="utf-8") as fh:
        for number, line in enumerate(fh, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            folder, names = words[0], words[1:]
            if folder in table:
                errors.append(f"{name}:{number}: {folder} has a second line")
            for other in names:
                if other not in table:
                    errors.append(f"{name}:{number}: {folder} names {other}, which is not a layer above this line")
            table[folder] = names
    return table, errors


def sees(table):
    """{folder: every folder it may include}: what it names, and what those see."""
    seen = {}
    for folder, names in table.items():  # in table order: every name has its set already
        s = set()
        for name in names:
            s.add(name)
            s |= seen.get(name, set())
        seen[folder] = s
    return seen


def parent_cycles(table):
    """Errors for folders whose parent folders would see each other through the table (a/x names
    b/y while b/z names a/w): no cycle between folders at any depth, not only between layers."""
    errors = []
    depth = max((f.count("/") for f in table), default=0)
    for d in range(1, depth + 1):
        edges = {}
        for folder, names in table.items():
            for name in names:
                a, b = "/".join(folder.split("/")[:d]), "/".join(name.split("/")[:d])
                if a != b:
                    edges.setdefault(a, {}).setdefault(b, f"{folder} names {name}")
        # A cycle, if any: a walk from each folder along the edges that comes back to it.
        for start in sorted(edges):
            path, seen = [start], {start}
            def walk(node):
                for nxt in sorted(edges.get(node, {})):
                    if nxt == start:
                        return path + [nxt]
                    if nxt not in seen:
                        seen.add(nxt)
                        path.append(nxt)
                        found = walk(nxt)
                        if found:
                            return found
                        path.pop()
                return None
            cycle = walk(start)
            if cycle:
                why = ", ".join(edges[a][b] for a, b in zip(cycle, cycle[1:]))
                errors.append(f"tools/layers.txt: {' and '.join(sorted(set(cycle)))} see each other ({why})")
                return errors
    return errors


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    table_path = os.path.join(root, "tools", "layers.txt")
    src = os.path.join(root, "src")
    table, errors = read_table(table_path, "tools/layers.txt")
    seen = sees(table)
    errors += parent_cycles(table)

    files = []
    for dirpath, dirnames, filenames in os.walk(src):
        dirnames.sort()
        folder = posixpath.relpath(dirpath, src).replace(os.sep, "/")
        ours = sorted(f for f in filenames if f.endswith(SOURCES))
        if ours and folder not in table:
            errors.append(f"src/{folder}: a folder with sources that tools/layers.txt does not place")
        files += [posixpath.join(folder, f) for f in ours]

    count = 0
    for rel in files:
        folder = posixpath.dirname(rel)
        if folder not in table:
            continue
        with open(os.path.join(src, rel), encoding="utf-8") as fh:
            lines = fh.read().split("\n")
        for number, line in enumerate(lines, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            spelling = m.group(1)
            target = posixpath.normpath(posixpath.join(folder, spelling))
            if not os.path.isfile(os.path.join(src, target)):
                target = posixpath.normpath(spelling)
                if not os.path.isfile(os.path.join(src, target)):
                    continue  # not a file of src/: the compiler finds it elsewhere or not at all
            count += 1
            to = posixpath.dirname(target)
            if to == folder or to in seen[folder]:
                continue
            where = f'src/{rel}:{number}: includes "{spelling}": '
            if to not in table:
                errors.append(where + f"{to} is not a layer of tools/layers.txt")
            elif folder in seen[to]:
                errors.append(where + f"{to} is a layer above {folder}")
            else:
                errors.append(where + f"{folder} and {to} may not see each other")

    if errors:
        print("\n".join(errors))
        print(f"layercheck: {len(errors)} {'fault' if len(errors) == 1 else 'faults'} against tools/layers.txt")
        return 1
    print(f"layercheck: {count} includes of {len(files)} files follow tools/layers.txt")
    return 0


if __name__ == "__main__":
    sys.exit(main())
