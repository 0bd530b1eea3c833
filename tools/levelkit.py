"""Helpers for writing level files by hand: a compact way to state a level, the scenery
that suits its floor, and a designer's trial route turned into a touch script, with a
rough check of the clearances on that route (the game itself judges the win)."""

import json
import math
import random

# Window of a tall 540x1080 screen: the camera stands 24.4 above the origin, 60 degrees tall.
W, H, CAM_H = 540, 1080, 24.4
FOCAL = (H / 2) / math.tan(math.radians(30))
SPEED = 7.0  # units a second along a path
FLY = 1.5  # planes and the drone fly, and their paths are drawn, this high
MISSILE_FLY = 1.7

COLOURS = ("Red", "Blue", "Green", "Yellow")


def window(x, z, y=0.0):
    d = CAM_H - y
    return round(W / 2 + FOCAL * x / d), round(H / 2 - FOCAL * z / d)


# ---- scenery ----

SCENERY = {
    "meadow": ["tree", "tree", "tree", "rock", "house", "windsock"],
    "desert": ["rock", "rock", "hangar", "windsock", "house"],
    "snow": ["tree", "tree", "house", "rock", "hangar"],
    "sea": ["rock", "rock", "rock", "windsock"],
}
SPOTS = [(-5.4, 10.2), (5.4, -10.2), (5.3, 9.7), (-5.5, -9.8), (-5.6, 3.5), (5.6, -3.2),
         (-5.6, -4.5), (5.6, 4.8), (0.0, 10.5), (-2.8, -10.5), (2.9, 10.6), (5.6, 0.8), (-5.6, 0.4)]


def scenery(number, floor, busy, size=(12, 22)):
    """Decorations on the edges of the field, away from where fliers go; a fixed pick per level."""
    rnd = random.Random(number * 7919)
    kinds = SCENERY[floor]
    spots = list(SPOTS)
    rnd.shuffle(spots)
    out = []
    for x, z in spots[: 4 + rnd.randrange(4)]:
        x, z = x * (size[0] - 1) / 11, z * (size[1] - 1.4) / 20.6  # the spots are for a 12 x 22 field
        if any(math.hypot(x - bx, z - bz) < 1.8 for bx, bz in busy):
            continue
        kind = rnd.choice(kinds)
        d = {"kind": kind, "position": [round(x + rnd.uniform(-0.2, 0.2), 1), round(z + rnd.uniform(-0.2, 0.2), 1)]}
        if kind in ("house", "hangar", "rock"):
            d["rotation"] = rnd.choice([0, 15, 30, 60, 90, 120])
        if kind in ("tree", "rock"):
            d["scale"] = round(rnd.uniform(0.8, 1.25), 2)
        out.append(d)
    return out


# ---- a level in few words ----

class Level:
    def __init__(self, name, floor="meadow", size=(12, 22)):
        self.name, self.floor, self.size = name, floor, size
        self.planes, self.tarmacs, self.drone, self.cannon = [], [], None, None
        self.pillars, self.clouds, self.ufos, self.coins, self.keys = [], [], [], [], []
        self.route = []  # (flier, [points]) in drawing order: a colour, "UAV" or "Cannon"
        self.extra_decor = []

    def plane(self, colour, at, heading=0):
        self.planes.append((colour, at, heading))
        return self

    def strip(self, colour, at, rotation=0, size=None):
        self.tarmacs.append((colour, at, rotation, size))
        return self

    def pair(self, colour, start, end, heading=0, rotation=0, size=None):
        return self.plane(colour, start, heading).strip(colour, end, rotation, size)

    def uav(self, at, heading=0):
        self.drone = (at, heading)
        return self

    def gun(self, at, heading=0):
        self.cannon = (at, heading)
        return self

    def pillar(self, *ats):
        self.pillars += ats
        return self

    def cloud(self, at, radius=1.2, dark=True, move=None, seconds=3.0):
        self.clouds.append((at, radius, dark, move, seconds))
        return self

    def ufo(self, *ats):
        self.ufos += ats
        return self

    def coin(self, *ats):
        self.coins += ats
        return self

    def coin_line(self, a, b, n):
        for i in range(n):
            t = i / (n - 1) if n > 1 else 0
            self.coins.append((round(a[0] + (b[0] - a[0]) * t, 2), round(a[1] + (b[1] - a[1]) * t, 2)))
        return self

    def key(self, *ats):
        self.keys += ats
        return self

    def fly(self, flier, *points):
        self.route.append((flier, list(points)))
        return self

    def hold(self, flier, d, how="back"):
        """The designer's route for flier starts with a holding leg (see with_wait)."""
        self.route = [(f, with_wait(pts, d, how) if f == flier else pts) for f, pts in self.route]
        return self

    def to_json(self, number):
        p2 = lambda p: [float(p[0]) if p[0] != int(p[0]) else int(p[0]), float(p[1]) if p[1] != int(p[1]) else int(p[1])]
        d = {"name": self.name, "field": {"size": list(self.size), "floor": self.floor}}
        d["planes"] = [{"colour": c, "position": p2(at), "heading": h} for c, at, h in self.planes]
        ts = []
        for c, at, rot, size in self.tarmacs:
            t = {"colour": c, "position": p2(at)}
            if rot:
                t["rotation"] = rot
            if size:
                t["size"] = list(size)
            ts.append(t)
        d["tarmacs"] = ts
        if self.drone:
            d["drones"] = [{"position": p2(self.drone[0]), "heading": self.drone[1]}]
        if self.cannon:
            d["cannon"] = {"position": p2(self.cannon[0])}
            if self.cannon[1]:
                d["cannon"]["heading"] = self.cannon[1]
        if self.ufos:
            d["ufos"] = [{"position": p2(u)} for u in self.ufos]
        if self.pillars:
            d["pillars"] = [{"position": p2(u)} for u in self.pillars]
        if self.clouds:
            cs = []
            for at, r, dark, move, secs in self.clouds:
                c = {"position": p2(at), "radius": r}
                if not dark:
                    c["dark"] = False
                if move:
                    c["moveTo"] = p2(move)
                    c["moveSeconds"] = secs
                cs.append(c)
            d["clouds"] = cs
        if self.coins:
            d["coins"] = [{"position": p2(u)} for u in self.coins]
        if self.keys:
            d["keys"] = [{"position": p2(u)} for u in self.keys]
        busy = [at for _, at, _ in self.planes] + [at for _, at, _, _ in self.tarmacs]
        d["decorations"] = self.extra_decor + scenery(number, self.floor, busy, self.size)
        return d


# ---- the designer's trial: a route as a touch script, and its clearances ----

PREFIX = """# The daily reward, then the home panel.
2.3 down 270 530
2.35 up 270 530
3.5 down 270 755
3.55 up 270 755
3.7 down 270 540
3.8 up 270 540
"""


def densify(points, step=0.3):
    out = [points[0]]
    for a, b in zip(points, points[1:]):
        n = max(1, int(math.ceil(math.dist(a, b) / step)))
        for i in range(1, n + 1):
            out.append((a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n))
    return out


def on_strip(level, colour, p, pad=0.0):
    for c, at, rot, size in level.tarmacs:
        if c != colour:
            continue
        w, l = size or (1.6, 3.0)
        r = math.radians(rot)
        dx, dz = p[0] - at[0], p[1] - at[1]
        along = dx * math.sin(r) + dz * math.cos(r)
        across = dx * math.cos(r) - dz * math.sin(r)
        if abs(along) <= l / 2 + pad and abs(across) <= w / 2 + pad:
            return True
    return False


def flown(level, flier, points):
    """The path as the game keeps it: a plane's ends at its first point over its own strip."""
    pts = densify(points)
    if flier in COLOURS:
        for i, p in enumerate(pts):
            if on_strip(level, flier, p, pad=0.3):
                return pts[: i + 1]
    return pts


def script(level, start=4.8):
    lines = [PREFIX]
    t = start
    for flier, points in level.route:
        pts = densify(points)
        # The game takes a path point where the finger's ray crosses the drawing height: the
        # finger goes where each point shows at that height.
        y = MISSILE_FLY if flier == "Cannon" else FLY
        x0, y0 = window(*pts[0], y=y)
        lines.append(f"# {flier}")
        lines.append(f"{t:.4f} down {x0} {y0}")
        t += 1 / 60
        if flier == "Cannon":  # the first frame fires the missile
            lines.append(f"{t:.4f} move {x0} {y0}")
            t += 1 / 60
        for p in pts[1:]:
            lines.append(f"{t:.4f} move {' '.join(map(str, window(*p, y=y)))}")
            t += 1 / 60
        # The last points again, on a strip the path ends there; elsewhere a steady finger adds none.
        last = window(*pts[-1], y=y)
        lines.append(f"{t:.4f} up {last[0]} {last[1]}")
        t += 2 / 60
    return "\n".join(lines) + "\n", t


def position(path, t):
    """Where a flier is t seconds after the launch (paths start from the flier's place)."""
    d = t * SPEED
    for a, b in zip(path, path[1:]):
        s = math.dist(a, b)
        if d <= s:
            f = d / s if s else 0
            return (a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f), False
        d -= s
    return path[-1], True


def cloud_at(c, t):
    at, r, dark, move, secs = c
    if not move:
        return at
    legs = t / secs
    within = legs - math.floor(legs)
    back = int(math.floor(legs)) % 2 == 1
    u = 1 - within if back else within
    e = u * u * (3 - 2 * u)
    return (at[0] + (move[0] - at[0]) * e, at[1] + (move[1] - at[1]) * e)


R_PLANE, R_DRONE, R_MISSILE = 1.1, 0.71, 0.42


def clearances(level):
    """The tightest gap (units) between a flier and what would destroy it, over the whole flight,
    with the reason; fliers are taken as discs, which is on the safe side of the game's boxes."""
    paths = {f: flown(level, f, pts) for f, pts in level.route}
    fliers = [f for f in paths if f != "Cannon"]
    for c, at, _ in level.planes:
        if c not in paths:
            paths[c] = [at]
            fliers.append(c)
    if level.drone and "UAV" not in paths:
        paths["UAV"] = [level.drone[0]]
        fliers.append("UAV")
    rad = lambda f: R_DRONE if f == "UAV" else R_PLANE
    ufo_gone = {}
    missile_end = None
    if "Cannon" in paths:
        mp = paths["Cannon"]
        t = 0.0
        while t < 12:
            p, done = position(mp, t)
            hit = [i for i, u in enumerate(level.ufos) if i not in ufo_gone and math.dist(p, u) < 0.6 + 0.3]
            if hit:
                ufo_gone[hit[0]] = t + 0.5
                missile_end = t + 0.3
                break
            if done:
                missile_end = t + 0.3
                break
            t += 1 / 60
    worst = (99.0, "")
    armed = {}
    touching = {}
    dt = 1 / 60
    t = 0.0
    while t < 14:
        pos = {f: position(paths[f], t) for f in fliers}
        if all(done for _, done in pos.values()):
            break
        gaps = []
        for i, a in enumerate(fliers):
            pa = pos[a][0]
            for b in fliers[i + 1:]:
                gaps.append((math.dist(pa, pos[b][0]) - rad(a) - rad(b), f"{a}-{b} at {t:.2f}s"))
            for k, u in enumerate(level.ufos):
                if k in ufo_gone and t >= ufo_gone[k]:
                    continue
                gaps.append((math.dist(pa, u) - rad(a) - 0.6, f"{a}-UFO{k} at {t:.2f}s"))
            if level.cannon:
                gaps.append((math.dist(pa, level.cannon[0]) - rad(a) - 0.7, f"{a}-cannon at {t:.2f}s"))
            if a != "UAV":
                for k, c in enumerate(level.clouds):
                    if c[2]:
                        gaps.append((math.dist(pa, cloud_at(c, t)) - rad(a) - c[1] * 0.8, f"{a}-cloud{k} at {t:.2f}s"))
            if "Cannon" in paths and missile_end is not None and t < missile_end:
                mpos = position(paths["Cannon"], t)[0]
                gaps.append((math.dist(pa, mpos) - rad(a) - R_MISSILE, f"{a}-missile at {t:.2f}s"))
            for k, pl in enumerate(level.pillars):
                near = math.dist(pa, pl) < rad(a) * 0.85 + 0.35
                was = touching.get((a, k), False)
                if k in armed and near and not was and armed[k][1] <= t:
                    gaps.append((-1.0, f"{a} hits pillar{k} armed by {armed[k][0]} at {t:.2f}s"))
                if was and not near and k not in armed and t > 0.1:
                    armed[k] = (a, t)
                touching[(a, k)] = near
                if k in armed:
                    gaps.append((math.dist(pa, pl) - rad(a) * 0.85 - 0.35 - 0.0 if not near else 0.0, f"{a}-pillar{k} at {t:.2f}s"))
        for g in gaps:
            if g[0] < worst[0]:
                worst = g
        t += dt
    return worst


def pickups(level):
    """Coins and keys that the route passes through."""
    paths = [flown(level, f, pts) for f, pts in level.route]
    got = lambda p, r: any(math.dist(p, q) < r for path in paths for q in densify(path, 0.1))
    return sum(got(c, 0.9) for c in level.coins), sum(got(k, 0.9) for k in level.keys)


def flight_seconds(level):
    return max((sum(math.dist(a, b) for a, b in zip(p, p[1:])) / SPEED for p in
                (flown(level, f, pts) for f, pts in level.route)), default=0)


def with_wait(points, d, how):
    """The route with a holding leg at its start: out d units and back, to arrive later."""
    if d <= 0:
        return points
    (x0, z0), (x1, z1) = points[0], points[1]
    l = math.dist(points[0], points[1]) or 1
    fx, fz = (x1 - x0) / l, (z1 - z0) / l
    v = {"back": (-fx, -fz), "left": (-fz, fx), "right": (fz, -fx)}[how]
    out = (round(x0 + v[0] * d, 2), round(z0 + v[1] * d, 2))
    return [points[0], out, points[0]] + points[1:]


def in_field(level, points, pad=0.6):
    w, h = level.size
    return all(abs(x) <= w / 2 - pad and abs(z) <= min(h / 2 - pad, 9.6) for x, z in points)


def best_waits(level, steps=(0, 1.0, 1.75, 2.5, 3.5)):
    """Tries holding legs on each plane and the drone and keeps the set with the widest gap."""
    import itertools
    base = list(level.route)
    movers = [i for i, (f, _) in enumerate(base) if f != "Cannon"]
    best = (clearances(level)[0], {})
    options = []
    for i in movers:
        opts = [(0, "back")]
        for d in steps[1:]:
            for how in ("back", "left", "right"):
                pts = with_wait(base[i][1], d, how)
                if in_field(level, pts[:2]):
                    opts.append((d, how))
        options.append(opts)
    for combo in itertools.product(*options):
        if sum(1 for d, _ in combo if d) > 2:
            continue
        level.route = list(base)
        for i, (d, how) in zip(movers, combo):
            level.route[i] = (base[i][0], with_wait(base[i][1], d, how))
        g = clearances(level)[0]
        if g > best[0] + 0.05:
            best = (g, {base[i][0]: (d, how) for i, (d, how) in zip(movers, combo) if d})
    level.route = base
    return best
