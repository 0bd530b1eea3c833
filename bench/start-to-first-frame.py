#!/usr/bin/env python3
"""Windowed start to the first frame, several programs in turns.

Each program is started as a returning player starts it (one untimed start first, so its
stores and kept shader programs exist), then ROUNDS timed starts, the programs taken in
turns and the order rotated every round, so that a change of the machine's load meets all
alike. A start is timed from spawning the process to its "first frame on screen" line on
stderr; the process is then stopped. Prints each program's median and range, its ratio to
the first program's median, and the load average before and after.

  bench/start-to-first-frame.py [--rounds N] NAME=PROGRAM [ARGS...] -- NAME=PROGRAM ...

A game program (any but a bare window) gets --data-dir of its own folder, unless given one.
Example:
  bench/start-to-first-frame.py --rounds 8 \\
    bare=build/default/bench/skylanes_bare_window -- \\
    game=build/default/src/app/skylanes
"""
import os
import shlex
import statistics
import subprocess
import sys
import tempfile
import time

LINE = b"first frame on screen"


def start_once(argv, env):
    """Milliseconds from spawn to the first-frame line; None if the program ended first."""
    began = time.perf_counter()
    child = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, env=env)
    seen = b""
    found = False
    while not found:
        chunk = os.read(child.stderr.fileno(), 4096)
        if not chunk:
            break
        seen += chunk
        found = LINE in seen
    elapsed = (time.perf_counter() - began) * 1e3
    child.stderr.close()
    child.stdin.close()  # the bare window ends when its input does
    child.terminate()
    child.wait()
    return elapsed if found else None


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def main(args):
    rounds = 8
    if len(args) >= 2 and args[0] == "--rounds":
        rounds = int(args[1])
        args = args[2:]
    programs = []
    current = []
    for a in args + ["--"]:
        if a == "--":
            if current:
                programs.append(current)
            current = []
        else:
            current.append(a)
    if not programs or any("=" not in p[0] for p in programs):
        print(__doc__, file=sys.stderr)
        return 2
    env = dict(os.environ)
    if not env.get("DISPLAY") and not env.get("WAYLAND_DISPLAY"):
        env.setdefault("SDL_VIDEODRIVER", "offscreen")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    scratch = tempfile.mkdtemp(prefix="skylanes-start-")
    named = []
    for i, p in enumerate(programs):
        name, program = p[0].split("=", 1)
        argv = [program] + p[1:]
        if "bare" not in os.path.basename(program) and "--data-dir" not in argv:
            argv += ["--data-dir", os.path.join(scratch, f"{i}-{name}")]
        named.append((name, argv))
    print(f"load before: {load()}")
    for name, argv in named:  # a returning player: stores and kept programs exist
        if start_once(argv, env) is None:
            print(f"{name}: ended before its first frame: {shlex.join(argv)}", file=sys.stderr)
            return 1
    times = {name: [] for name, _ in named}
    for r in range(rounds):
        order = named[r % len(named):] + named[:r % len(named)]
        for name, argv in order:
            ms = start_once(argv, env)
            if ms is None:
                print(f"{name}: ended before its first frame", file=sys.stderr)
                return 1
            times[name].append(ms)
    print(f"load after: {load()}")
    base = statistics.median(times[named[0][0]])
    print(f"| | median | range | against {named[0][0]} |")
    print("|---|---|---|---|")
    for name, _ in named:
        t = times[name]
        m = statistics.median(t)
        print(f"| {name} | {m:.1f} ms | {min(t):.0f}-{max(t):.0f} | {m / base:.2f} |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
