#!/usr/bin/env python3
"""Levels 31 to 100, each stated by hand with the designer's own trial route.

  tools/levels.py write           writes assets/levels/31.json .. 100.json
  tools/levels.py try [N ...]     plays each trial route in the real game (headless) and prints
                                  won or not, the key and coins it took, and the route's tightest gap

The trial route is only the designer's try; it is not in the level file, and the solver
(`./play levels prove`) finds its own way."""

import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from levelkit import Level, clearances, flight_seconds, pickups, script  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
L = {}


def level(n, name, floor="meadow", size=(12, 22)):
    L[n] = Level(name, floor, size)
    return L[n]


# ---- 31-40: white clouds, slanted strips, strips in line ----

(level(31, "Fair weather")
 .pair("Red", (0, -7), (0, 7))
 .cloud((0, 0), 1.6, dark=False).cloud((-2.5, 4), 1.0, dark=False).cloud((2.5, -3.5), 1.1, dark=False)
 .coin_line((0, -3), (0, 3), 4)
 .fly("Red", (0, -7), (0, 7)))

(level(32, "White and grey")
 .pair("Red", (-3, -7), (-3, 7)).pair("Blue", (3, -7), (3, 7))
 .cloud((-3, 0), 1.4, dark=False).cloud((3, 1), 1.2)
 .coin((0.2, 1), (-3, -3), (-3, 3))
 .fly("Red", (-3, -7), (-3, 7))
 .fly("Blue", (3, -7), (3, -2.5), (0.2, 1), (3, 4.5), (3, 7)))

(level(33, "Key in the mist")
 .pair("Red", (-3, -7), (-3, 7)).pair("Blue", (3, -7), (3, 7))
 .cloud((0, 1.5), 1.8, dark=False).cloud((-4, -1.5), 0.9).cloud((4, -1.5), 0.9)
 .key((0, 1.5)).coin((-1.5, -1.5), (1.5, -1.5))
 .fly("Red", (-3, -7), (-3, -4), (-1.5, -1.5), (-3, 1), (-3, 7))
 .fly("Blue", (3, -7), (3, -4), (1.5, -1.5), (0, 1.5), (3, 4.5), (3, 7)))

(level(34, "Slanted strip", "meadow")
 .pair("Red", (0, -7), (2.5, 6), rotation=45)
 .coin_line((-1, -3), (0.5, 2), 3)
 .fly("Red", (0, -7), (-1, -3), (-0.3, 1), (1.2, 4.6), (2.5, 6)))

(level(35, "Herringbone", "meadow")
 .pair("Red", (-3, -7), (-2.5, 6), rotation=-45).pair("Blue", (3, -7), (2.5, 6), rotation=45)
 .coin((-3, -1), (3, -1))
 .fly("Red", (-3, -7), (-3, 1), (-1.1, 4.2), (-2.5, 6))
 .fly("Blue", (3, -7), (3, 1), (1.1, 4.2), (2.5, 6)))

(level(36, "Crossed strips", "meadow")
 .pair("Red", (-3, -7), (2.5, 5), rotation=45).pair("Blue", (3, -7), (-2.5, 5), rotation=-45)
 .key((-4.2, -1)).coin((3, -3), (3, -1))
 .fly("Red", (-3, -7), (-4.2, -1), (-2, 4.5), (0.4, 2.8), (2.5, 5))
 .fly("Blue", (3, -7), (3, -1), (0.5, 0), (-1, 2.6), (-2.5, 5))
 .hold("Blue", 3.5, "left"))

(level(37, "Strips in line", "desert")
 .pair("Red", (-2, -7), (0, 2)).pair("Blue", (2, -7), (0, 7.5))
 .coin((2, -2), (2, 2))
 .fly("Red", (-2, -7), (-2, -3), (0, -1), (0, 2))
 .fly("Blue", (2, -7), (2, 3), (0, 5), (0, 7.5))
 .hold("Red", 1.75))

(level(38, "Overfly", "desert")
 .pair("Red", (0, -7), (0, 0)).pair("Blue", (-3, -7), (0, 7))
 .cloud((-2.5, 1), 1.0).cloud((2.5, 1), 1.0)
 .coin((0, 3.5), (0, 5))
 .fly("Blue", (-3, -7), (-3, -5), (0, -3), (0, 7))
 .fly("Red", (0, -7), (-1.5, -8.5), (-4.5, -8), (-4.5, -3.5), (0, -2.5), (0, 0)))

(level(39, "Three in a row", "desert")
 .pair("Red", (-3.5, -7), (0, -1)).pair("Blue", (0, -7), (0, 3.5)).pair("Green", (3.5, -7), (0, 8))
 .key((4, 3)).coin((-3.5, -3), (0, -4))
 .fly("Green", (3.5, -7), (4, 3), (0, 6), (0, 8))
 .fly("Blue", (0, -7), (2, -4), (1.8, 0), (0, 2), (0, 3.5))
 .fly("Red", (-3.5, -7), (-3.5, -4), (0, -3), (0, -1))
 .hold("Green", 1.75).hold("Red", 1.0))

(level(40, "Saucer field", "desert")
 .pair("Red", (0, -7), (0, 7))
 .ufo((0, -2), (-2, 2), (2, 2), (0, 4.5))
 .coin((-1.5, 0), (4.5, 1.5))
 .fly("Red", (0, -7), (3, -4), (4.5, 0), (4.5, 3.5), (2.5, 6), (0, 7)))

# ---- 41-50: saucers, the drone sent away, the drone through dark clouds, short strips ----

(level(41, "Saucer slalom", "desert")
 .pair("Red", (-3, -7), (3, 7)).pair("Blue", (3, -7), (-3, 7))
 .ufo((-3, -1), (3, -1), (0, 3))
 .coin((0, -1), (-1.5, 0.8), (1.5, 0.8))
 .fly("Red", (-3, -7), (-1, -3), (-0.5, 0), (2.6, 3.2), (3, 7))
 .fly("Blue", (3, -7), (4.8, -3), (4.8, 0.5), (1.5, 0.8), (-1.5, 0.8), (-3.2, 4), (-3, 7))
 .hold("Blue", 1.75))

(level(42, "Easy landing", "meadow")
 .pair("Red", (-3, -7), (-3, 7)).pair("Blue", (3, -7), (3, 7))
 .coin_line((-3, -3), (-3, 3), 3).coin_line((3, -3), (3, 3), 3)
 .fly("Red", (-3, -7), (-3, 7))
 .fly("Blue", (3, -7), (3, 7)))

(level(43, "Move the drone", "meadow")
 .pair("Red", (0, -7), (0, 7))
 .uav((0, 0))
 .cloud((-3, 0), 1.6).cloud((3, 0), 1.6).cloud((-5.5, 0), 0.8).cloud((5.5, 0), 0.8)
 .key((0, 3))
 .fly("UAV", (0, 0), (0, 2), (-1.5, 4.5), (-4.5, 5))
 .fly("Red", (0, -7), (0, 7)))

(level(44, "Drone on the runway", "meadow")
 .pair("Red", (-3, -7), (-3, 7)).pair("Blue", (3, -7), (3, 7))
 .uav((-3, 3))
 .coin((-4.6, 4.8), (0, 0))
 .fly("UAV", (-3, 3), (-1.5, 3), (0, 1), (0, -2))
 .fly("Red", (-3, -7), (-3, 7))
 .fly("Blue", (3, -7), (3, 7)))

(level(45, "Drone in the crossing", "meadow")
 .pair("Red", (-3, -7), (3, 7)).pair("Blue", (3, -7), (-3, 7))
 .uav((0, 0))
 .coin((0, -3), (0, 3))
 .fly("UAV", (0, 0), (0, -3), (0, -4.5))
 .fly("Red", (-3, -7), (-2, -3), (3, 7))
 .fly("Blue", (3, -7), (4.5, -2), (4.5, 2), (-3, 7))
 .hold("Red", 2.5))

(level(46, "Drone courier", "snow")
 .pair("Red", (-3, -7), (-3, 7))
 .uav((3, -6))
 .cloud((3, 3.6), 1.2).cloud((1.2, 1.5), 1.2).cloud((4.8, 1.5), 1.2).cloud((3, -0.6), 1.2)
 .key((3, 1.5))
 .coin((-3, -2), (-3, 2))
 .fly("UAV", (3, -6), (3, 4.5))
 .fly("Red", (-3, -7), (-3, 7)))

(level(47, "Through the storm", "snow")
 .pair("Red", (-3, -7), (-3, 7)).pair("Blue", (3, -7), (3, 7))
 .uav((0, -6))
 .cloud((0, 2), 1.4).cloud((0, 5), 1.0)
 .coin((0, 2), (0, 5))
 .fly("UAV", (0, -6), (0, 7))
 .fly("Red", (-3, -7), (-3, 7))
 .fly("Blue", (3, -7), (3, 7)))

(level(48, "Courier run", "snow")
 .pair("Red", (-4, -7), (-4, 7)).pair("Blue", (4, -7), (4, 7))
 .uav((0, -7))
 .cloud((0, 3.6), 1.0).cloud((-1.7, 1.8), 1.0).cloud((1.7, 1.8), 1.0).cloud((0, 0), 1.0)
 .key((0, 1.8)).coin((-4, -2), (4, 1))
 .fly("UAV", (0, -7), (0, 9))
 .fly("Red", (-4, -7), (-4, 7))
 .fly("Blue", (4, -7), (4, 7)))

(level(49, "Short runway", "meadow")
 .pair("Red", (0, -7), (0, 6), size=(1.2, 2))
 .coin_line((0, -3), (0, 3), 3)
 .fly("Red", (0, -7), (0, 6)))

(level(50, "Short and slanted", "meadow")
 .pair("Red", (-3, -7), (-3, 6), rotation=30, size=(1.2, 2)).pair("Blue", (3, -7), (3, 6), rotation=-30, size=(1.2, 2))
 .pillar((0, 0))
 .coin((-3, 0), (3, 0))
 .fly("Red", (-3, -7), (-3, 6))
 .fly("Blue", (3, -7), (3, 6)))

# ---- 51-60: the missile as a collector, a plane's own pillar, gates of drifting cloud ----

(level(51, "Pillars and saucers", "desert")
 .pair("Red", (-3, -7), (-3, 7)).pair("Blue", (3, -7), (3, 7))
 .pillar((-3, 0), (3, 0)).ufo((0, 0))
 .coin((-5, 0)).coin((4.8, 0))
 .fly("Red", (-3, -7), (-3, -3), (-5, -0.5), (-5, 0.5), (-3, 3), (-3, 7))
 .fly("Blue", (3, -7), (3, 7)))

(level(52, "Needle's eye", "desert")
 .pair("Red", (-3, -7), (-3, 7))
 .gun((3, -8))
 .ufo((2, 2), (4, 2))
 .key((3, 2)).coin((-3, -2), (-3, 2))
 .fly("Cannon", (3, -8), (3, 4.5))
 .fly("Red", (-3, -7), (-3, 7)))

(level(53, "Missile post", "desert")
 .pair("Red", (-3, -7), (-3, 7)).pair("Blue", (3, -7), (3, 7))
 .gun((0, -9))
 .ufo((-1.2, 5), (1.2, 5))
 .coin_line((0, -6), (0, 6), 6)
 .fly("Cannon", (0, -9), (0, 7.5))
 .fly("Red", (-3, -7), (-3, 7))
 .fly("Blue", (3, -7), (3, 7)))

(level(54, "Easy does it", "sea")
 .pair("Red", (-2, -7), (-2, 7)).pair("Blue", (2, -7), (2, 7))
 .cloud((0, 0), 1.3, dark=False)
 .coin((-2, 0), (2, 0), (0, 4))
 .key((2, 4))
 .fly("Red", (-2, -7), (-2, 7))
 .fly("Blue", (2, -7), (2, 7)))

(level(55, "Don't look back", "meadow")
 .pair("Red", (0, -4), (0, -8), heading=0)
 .pillar((0, 0))
 .coin((0, 0), (-2.5, 4), (2.5, 4))
 .fly("Red", (0, -4), (0, 2), (-2.5, 4), (-4.5, 1), (-4.5, -5), (-2, -8.5), (0, -8)))

(level(56, "Pillar hairpin", "meadow")
 .pair("Red", (-3, -7), (-3, -1)).pair("Blue", (3, -7), (3, -1))
 .pillar((-3, 4), (3, 4))
 .coin((0, 6), (-3, 4), (3, 4))
 .fly("Red", (-3, -7), (-4.5, -3), (-4.5, 5.5), (-1.5, 5.5), (-1.5, 1.5), (-3, 0.5), (-3, -1))
 .fly("Blue", (3, -7), (4.5, -3), (4.5, 5.5), (1.5, 5.5), (1.5, 1.5), (3, 0.5), (3, -1)))

(level(57, "Pillar posts", "meadow")
 .pair("Red", (-3, -7), (3, 7)).pair("Blue", (3, -7), (-3, 7))
 .pillar((0, -2), (0, 3))
 .key((-4.5, 0.5)).coin((4.5, -1))
 .fly("Red", (-3, -7), (-4.5, 0.5), (-1.5, 4.5), (3, 7))
 .fly("Blue", (3, -7), (4.5, -1), (1.5, 0.5), (-1.5, 0.5), (-3, 7)))

(level(58, "Opening gate", "snow")
 .pair("Red", (0, -7), (0, 7))
 .cloud((-1.3, 1), 1.2, move=(-4.2, 1), seconds=1.0).cloud((1.3, 1), 1.2, move=(4.2, 1), seconds=1.0)
 .coin((0, 1), (0, -3))
 .fly("Red", (0, -7), (0, 7)))

(level(59, "Sweeper", "snow")
 .pair("Red", (-2, -7), (-2, 7)).pair("Blue", (2, -7), (2, 7))
 .cloud((-4.8, 2), 1.2, move=(4.8, 2), seconds=2.0)
 .coin((-2, 2), (2, 2))
 .fly("Red", (-2, -7), (-2, 7))
 .fly("Blue", (2, -7), (2, 7))
 .hold("Blue", 2.5))

(level(60, "Swinging doors", "snow")
 .pair("Red", (-3, -7), (3, 7)).pair("Blue", (3, -7), (-3, 7))
 .cloud((-4.5, 0), 1.1, move=(-1, 0), seconds=2.5).cloud((4.5, 3), 1.1, move=(1, 3), seconds=2.5)
 .key((2.6, -0.6)).coin((-3, -4), (3, -4)))

# ---- 61-70: starting from the top, clearing the runway, four planes again ----

(level(61, "Heading home", "sea", (12, 20))
 .pair("Red", (-3, 6), (3, -6), heading=180).pair("Blue", (3, 6), (-3, -6), heading=180)
 .coin((0, 0), (-3, 0))
 .fly("Red", (-3, 6), (-3, 2), (3, -6))
 .fly("Blue", (3, 6), (4.8, 1), (4.5, -2.5), (-3, -6))
 .hold("Red", 3.5, "left"))

(level(62, "Island hop", "sea", (12, 20))
 .pair("Red", (-3, 6), (-3, -6), heading=180).pair("Blue", (3, 6), (3, -6), heading=180)
 .cloud((-3, 0), 1.0).cloud((3, 0), 1.0)
 .coin((0, 0), (0, 3))
 .fly("Red", (-3, 6), (-0.8, 1.5), (-0.8, -1.5), (-3, -6))
 .fly("Blue", (3, 6), (5.2, 3), (5.2, -3), (3, -6)))

(level(63, "Seagulls", "sea", (12, 20))
 .pair("Red", (-4, 6), (4, -6), heading=180).pair("Blue", (0, 6), (0, -6), heading=180)
 .ufo((2, 1.5), (-2, -1))
 .key((4.2, -0.1)).coin((-4.6, 0))
 .fly("Blue", (0, 6), (0, -6))
 .fly("Red", (-4, 6), (-4.6, -2), (-2, -4.5), (4, -6))
 .hold("Blue", 3.5, "left"))

(level(64, "Clear the runway", "desert")
 .pair("Red", (0, -7), (0, 7))
 .gun((3.5, 0.5))
 .ufo((0, 4))
 .coin((0, -2), (0, 1))
 .fly("Cannon", (3.5, 0.5), (0, 4))
 .fly("Red", (0, -7), (0, 7)))

(level(65, "Two runways, one gun", "desert")
 .pair("Red", (-3, -7), (-3, 7)).pair("Blue", (3, -7), (3, 7))
 .gun((-0.8, 0))
 .ufo((-3, 4), (3, 4))
 .coin((3, 0), (4.8, 4))
 .fly("Cannon", (-0.8, 0), (-3, 4))
 .fly("Red", (-3, -7), (-3, 7))
 .fly("Blue", (3, -7), (3, 1), (5.0, 4), (3, 7)))

(level(66, "Sharpshooter", "desert")
 .pair("Red", (-3, -7), (-3, 7)).pair("Blue", (3, -7), (3, 7))
 .gun((0, 0))
 .ufo((-3, 2))
 .key((-1.5, 1)).coin((3, -2), (3, 2))
 .fly("Cannon", (0, 0), (-1.5, 1), (-3, 2))
 .fly("Red", (-3, -7), (-3, 7))
 .fly("Blue", (3, -7), (3, 7)))

(level(67, "Four lanes", "meadow")
 .pair("Red", (-4.5, -7), (-4.5, 7)).pair("Blue", (-1.5, -7), (-1.5, 7))
 .pair("Green", (1.5, -7), (1.5, 7)).pair("Yellow", (4.5, -7), (4.5, 7))
 .coin((-4.5, 0), (-1.5, 0), (1.5, 0), (4.5, 0))
 .fly("Red", (-4.5, -7), (-4.5, 7)).fly("Blue", (-1.5, -7), (-1.5, 7))
 .fly("Green", (1.5, -7), (1.5, 7)).fly("Yellow", (4.5, -7), (4.5, 7)))

(level(68, "Swap pairs", "meadow")
 .pair("Red", (-4.5, -7), (-1.5, 7)).pair("Blue", (-1.5, -7), (-4.5, 7))
 .pair("Green", (1.5, -7), (4.5, 7)).pair("Yellow", (4.5, -7), (1.5, 7))
 .coin((-3, 0), (3, 0))
 .fly("Red", (-4.5, -7), (-4.5, -2), (-1.5, 4), (-1.5, 7))
 .fly("Blue", (-1.5, -7), (-1.5, -5), (-3, 2.5), (-4.5, 3.5), (-4.5, 7))
 .fly("Green", (1.5, -7), (1.5, -2), (4.5, 4), (4.5, 7))
 .fly("Yellow", (4.5, -7), (4.5, -5), (3, 2.5), (1.5, 3.5), (1.5, 7))
 .hold("Blue", 1.75).hold("Yellow", 1.75))
L[68].coins += [(0, 0)]

(level(69, "Four and a drone", "meadow")
 .pair("Red", (-4.5, -7), (-4.5, 7)).pair("Blue", (-1.5, -7), (-1.5, 7))
 .pair("Green", (1.5, -7), (1.5, 7)).pair("Yellow", (4.5, -7), (4.5, 7))
 .uav((-1.5, 1))
 .key((0, 3)).coin((1.5, 0))
 .fly("UAV", (-1.5, 1), (0, 3), (0, 9.5))
 .fly("Red", (-4.5, -7), (-4.5, 7)).fly("Blue", (-1.5, -7), (-1.5, 7))
 .fly("Green", (1.5, -7), (1.5, 7)).fly("Yellow", (4.5, -7), (4.5, 7)))

(level(70, "Quiet skies", "snow")
 .pair("Red", (-2, -7), (2, 7)).pair("Blue", (2, -7), (-2, 7))
 .cloud((0, -3), 1.0, dark=False).cloud((-3.5, 3), 1.2, dark=False)
 .coin((0, 0), (-1, -3))
 .fly("Red", (-2, -7), (2, 7))
 .fly("Blue", (2, -7), (4.5, -2), (4, 2), (-2, 7))
 .hold("Red", 2.5))

# ---- 71-80: the gun and the drone, long ways round, weather and pillars ----

(level(71, "Friendly fire", "desert")
 .pair("Red", (-3, -7), (-3, 7))
 .gun((1.5, -2)).uav((-1, 0.5)).ufo((-3, 2))
 .coin((-3, -2), (0.5, 5))
 .fly("UAV", (-1, 0.5), (0.5, 4), (0.5, 8))
 .fly("Cannon", (1.5, -2), (-3, 2))
 .fly("Red", (-3, -7), (-3, 7))
 .hold("Red", 1.75))

(level(72, "Crossfire", "desert")
 .pair("Red", (-3, -7), (-3, 7)).pair("Blue", (3, -7), (3, 7))
 .gun((0, -3)).uav((-1.5, 0)).ufo((-3, 3), (3, 4.5))
 .key((1.3, 2.0)).coin((3, 0)))

(level(73, "Back to front", "meadow")
 .pair("Red", (0, -1), (0, -7.5))
 .cloud((0, -4), 1.0).cloud((-2.2, -4), 1.0).cloud((2.2, -4), 1.0)
 .coin((-4.5, -1), (3.5, 2))
 .fly("Red", (0, -1), (0, 2), (-4.5, -1), (-4.8, -6), (-1.5, -7.5), (0, -7.5)))

(level(74, "Long way round", "meadow")
 .pair("Red", (-3, -7), (3, -7)).pair("Blue", (3, -4), (-3, -4))
 .cloud((0, -5.5), 1.2).cloud((0, -2), 1.2)
 .key((0, 5)).coin((-4, 2), (4, 2))
 .fly("Red", (-3, -7), (-4.5, -2), (-4, 2), (0, 5), (4, 2), (4.8, -3), (3, -7))
 .fly("Blue", (3, -4), (2.5, -0.2), (0, 1.2), (-2.5, -0.2), (-3, -4)))

(level(75, "Pillar in the storm", "snow")
 .pair("Red", (-3, -7), (-3, 7)).pair("Blue", (3, -7), (3, 7))
 .pillar((-3, 0)).cloud((0, 0), 1.2).cloud((3, 2), 0.9, move=(3, -2), seconds=2.0)
 .coin((-3, 0), (5, 0))
 .fly("Red", (-3, -7), (-3, 7))
 .fly("Blue", (3, -7), (5, -3), (5, 3), (3, 7)))

(level(76, "Morning flight", "meadow")
 .pair("Red", (0, -7), (0, 7))
 .cloud((2.5, 2), 1.4, dark=False).cloud((-2.5, -2), 1.2, dark=False)
 .coin_line((0, -4), (0, 4), 5)
 .fly("Red", (0, -7), (0, 7)))

(level(77, "Traffic circle", "meadow")
 .pair("Red", (0, -7), (0, 7)).pair("Blue", (-4, 0), (4, 0), heading=90, rotation=90)
 .pair("Green", (4, -4), (-4, 4), heading=270, rotation=90)
 .pillar((0, 0))
 .coin((0, 2.5)).coin((-2, -2.5), (2, 2.5))
 .fly("Red", (0, -7), (0, 7))
 .fly("Blue", (-4, 0), (-2.5, 2.5), (2.5, 2.5), (4, 0))
 .fly("Green", (4, -4), (0, -2.5), (-4.5, -1.5), (-4.8, 2), (-4, 4))
 .hold("Green", 2.5))

(level(78, "Eye of the storm", "snow")
 .pair("Red", (0, -7), (0, 7))
 .uav((0, 0))
 .cloud((0, 2.8), 1.1).cloud((2.6, 0), 1.1).cloud((-2.6, 0), 1.1).cloud((0, -2.8), 1.1)
 .key((0, 1.7)).coin((-3.5, 3.5), (3.5, -3.5))
 .fly("UAV", (0, 0), (0, 1.7), (4, 4), (4.5, 8))
 .fly("Red", (0, -7), (-1.4, -4.5), (-4.6, -3), (-4.6, 3), (-1.5, 4.6), (0, 7)))

(level(79, "Cloud bank", "snow")
 .pair("Red", (-3, -7), (3, 7)).pair("Blue", (3, -7), (-3, 7))
 .cloud((-5.2, 1), 1.1).cloud((-2.5, 1), 1.1).cloud((2.5, 1), 1.1).cloud((5.2, 1), 1.1)
 .coin((0, 1), (0, -2))
 .fly("Red", (-3, -7), (0, -3), (0, 4.5), (3, 7))
 .fly("Blue", (3, -7), (3, -4.5), (0, -1.5), (0, 3), (-3, 7))
 .hold("Blue", 1.75))

(level(80, "Rest stop", "sea")
 .pair("Red", (-3, -7), (-3, 7)).pair("Blue", (3, -7), (3, 7))
 .cloud((0, 2), 1.5, dark=False)
 .key((0, 2)).coin((-3, 0), (3, 0))
 .fly("Red", (-3, -7), (-3, -1), (0, 2), (-3, 5), (-3, 7))
 .fly("Blue", (3, -7), (3, 7)))

# ---- 81-90: everything together ----

(level(81, "Harbour", "sea")
 .pair("Red", (-4, -7), (4, 7)).pair("Blue", (0, -7), (-4, 7)).pair("Green", (4, -7), (0, 7))
 .ufo((0, 1)).gun((-4.5, -2))
 .coin((-2, 3), (2, -3))
 .fly("Cannon", (-4.5, -2), (0, 1))
 .fly("Blue", (0, -7), (-4, 7))
 .fly("Green", (4, -7), (0, 7))
 .fly("Red", (-4, -7), (4, 7))
 .hold("Red", 3.5, "left"))

(level(82, "Lighthouse", "sea")
 .pair("Red", (-3, -7), (-3, 7)).pair("Blue", (3, -7), (3, 7))
 .pillar((0, 0)).cloud((0, 4), 1.2).cloud((0, -4), 1.2)
 .coin((-3, 4), (3, 4)).coin((3, -2))
 .fly("Red", (-3, -7), (-3, 7))
 .fly("Blue", (3, -7), (3, 7)))

(level(83, "Gauntlet", "desert")
 .pair("Red", (-3, -7), (-3, 7)).pair("Blue", (3, -7), (3, 7))
 .ufo((-2.5, 1), (3, 3)).pillar((0, 1)).gun((1.2, -0.5))
 .cloud((-1, 5.5), 0.7, move=(1, 5.5), seconds=2.0)
 .coin((-4.9, 1), (0, 3))
 .fly("Cannon", (1.2, -0.5), (3, 3))
 .fly("Red", (-3, -7), (-3, -2), (-4.9, 1), (-3, 3.5), (-3, 7))
 .fly("Blue", (3, -7), (3, 7))
 .hold("Blue", 3.5, "left"))

(level(84, "Drone duty", "snow")
 .pair("Red", (-4, -7), (0, 7)).pair("Blue", (0, -7), (4, 7)).pair("Green", (4, -7), (-4, 7))
 .uav((0, 0))
 .key((-3.2, -0.4)).coin((-2, -2), (2, -2)))

(level(85, "Sunny interval", "meadow")
 .pair("Red", (-3, -7), (-3, 7), rotation=20).pair("Blue", (3, -7), (3, 7), rotation=-20)
 .cloud((0, 0), 1.6, dark=False).cloud((0, 5), 1.0, dark=False)
 .coin((-3, 0), (3, 0), (0, 0))
 .fly("Red", (-3, -7), (-3, 7))
 .fly("Blue", (3, -7), (3, 7)))

(level(86, "Four corners revisited", "meadow")
 .pair("Red", (-1.5, -1.5), (4.5, 7.5), heading=225).pair("Blue", (1.5, -1.5), (-4.5, 7.5), heading=135)
 .pair("Green", (-1.5, 1.5), (4.5, -7.5), heading=315).pair("Yellow", (1.5, 1.5), (-4.5, -7.5), heading=45)
 .pillar((0, 5), (0, -5))
 .coin((-4.5, 0), (4.5, 0)))
L[86].coins += [(0, 0)]

(level(87, "Saucer convoy", "desert")
 .pair("Red", (-3, -7), (-3, 7)).pair("Blue", (3, -7), (3, 7))
 .ufo((-3, -2), (-3, 2.5), (3, 0)).gun((0, -9))
 .coin((-1.3, 0), (1.3, 0)))

(level(88, "Minefield", "snow")
 .pair("Red", (-3, -7), (3, 7)).pair("Blue", (3, -7), (-3, 7))
 .pillar((-1.5, -1.5), (1.5, 1.5), (0, 0), (-3, 3), (3, -3))
 .coin((-4.5, 0), (4.5, 0))
 .fly("Red", (-3, -7), (-4.5, -2), (-4.5, 1.5), (-1.5, 4), (3, 7))
 .fly("Blue", (3, -7), (4.6, -1), (4.6, 2), (2, 4.6), (-3, 7))
 .hold("Red", 2.5))
L[88].keys = [(-4.5, 1.5)]

(level(89, "Storm chasers", "snow")
 .pair("Red", (-3, -7), (-3, 7)).pair("Blue", (3, -7), (3, 7))
 .uav((0, -7))
 .cloud((-3, 1), 1.2, move=(3, 1), seconds=2.0).cloud((3, 4), 1.0, move=(-3, 4), seconds=2.0)
 .coin((0, 2.5)).coin((-3, -3), (3, -3))
 .fly("UAV", (0, -7), (0, 8))
 .fly("Red", (-3, -7), (-3, 7))
 .fly("Blue", (3, -7), (3, 7))
 .hold("Red", 4.5, "right"))

(level(90, "Lazy river", "sea")
 .pair("Red", (-2, -7), (-2, 7)).pair("Blue", (2, -7), (2, 7))
 .cloud((0, -2), 1.2, dark=False).cloud((0, 3), 1.2, dark=False, move=(0, 5), seconds=3.0)
 .coin((-2, 0), (2, 0))
 .fly("Red", (-2, -7), (-2, 7))
 .fly("Blue", (2, -7), (2, 7)))

# ---- 91-100: the last run ----

(level(91, "Night mail", "snow")
 .pair("Red", (-4, -7), (4, 7)).pair("Blue", (0, -7), (0, 7)).pair("Green", (4, -7), (-4, 7))
 .uav((-4, 0)).cloud((0, 2), 1.0)
 .coin((0, 2), (-2, -3)))
L[91].keys = [(-4.5, -2.2)]

(level(92, "Tower run", "desert")
 .pair("Red", (-4.5, -7), (-4.5, 7)).pair("Blue", (-1.5, -7), (-1.5, 7))
 .pair("Green", (1.5, -7), (1.5, 7)).pair("Yellow", (4.5, -7), (4.5, 7))
 .pillar((-3, 0), (0, 0), (3, 0))
 .coin((-4.5, 0), (-1.5, 0), (1.5, 0), (4.5, 0))
 .fly("Red", (-4.5, -7), (-4.5, 7)).fly("Blue", (-1.5, -7), (-1.5, 7))
 .fly("Green", (1.5, -7), (1.5, 7)).fly("Yellow", (4.5, -7), (4.5, 7)))

(level(93, "Air show", "meadow")
 .pair("Red", (-4.5, -7), (4.5, 7)).pair("Blue", (-1.5, -7), (1.5, 7))
 .pair("Green", (1.5, -7), (-1.5, 7)).pair("Yellow", (4.5, -7), (-4.5, 7))
 .coin((0, 0)))
L[93].keys = [(-0.75, -1.4)]

(level(94, "Clear morning", "meadow")
 .pair("Red", (-3, -7), (3, 7)).pair("Blue", (3, -7), (-3, 7))
 .cloud((0, 0), 1.4, dark=False)
 .coin((0, 0), (-3, 3), (3, 3))
 .fly("Red", (-3, -7), (-3, 3), (3, 7))
 .fly("Blue", (3, -7), (3, -4), (-3, 7))
 .hold("Blue", 3.5, "left"))

(level(95, "Everything at once", "sea")
 .pair("Red", (-4, -7), (4, 7)).pair("Blue", (0, -7), (0, 7)).pair("Green", (4, -7), (-4, 7))
 .uav((-2, 1)).gun((4.5, -9.5)).ufo((0, 3)).pillar((2.5, 0))
 .cloud((-3, 4), 0.9, move=(-3, 1), seconds=2.5)
 .coin((-2, -3), (2, -3)).coin((-3.5, -1)))

(level(96, "Homecoming", "meadow")
 .pair("Red", (-3, 6), (-3, -7), heading=180).pair("Blue", (3, 6), (3, -7), heading=180)
 .cloud((0, 0), 1.2, dark=False)
 .coin((-3, 0), (3, 0)).key((0, 0))
 .fly("Red", (-3, 6), (-3, 2), (0, 0), (-3, -2), (-3, -7))
 .fly("Blue", (3, 6), (3, -7)))

(level(97, "Long haul", "desert")
 .pair("Red", (-4, -7.5), (4, 7.5)).pair("Blue", (4, -7.5), (-4, 7.5))
 .ufo((0, 0), (-3, 3.5), (3, -3.5))
 .cloud((0, 5), 1.0, move=(0, 2.5), seconds=2.0)
 .coin((-4, 0), (4, 0)))

(level(98, "Patrol", "snow")
 .pair("Red", (-3, -7), (-3, 7)).pair("Blue", (3, -7), (3, 7))
 .uav((0, -4)).gun((0, -9.5)).ufo((3, 2)).cloud((-3, 2), 1.0)
 .coin((0, 0), (0, 4)))
L[98].coins += [(-1.2, 2)]

(level(99, "Sky parade", "sea")
 .pair("Red", (-4.5, -7), (-4.5, 7)).pair("Blue", (-1.5, -7), (-1.5, 7))
 .pair("Green", (1.5, -7), (1.5, 7)).pair("Yellow", (4.5, -7), (4.5, 7))
 .cloud((0, 0), 1.4, dark=False).cloud((-3, 3), 1.0, dark=False)
 .coin((-4.5, 0), (-1.5, 0), (1.5, 0), (4.5, 0)).key((1.5, 3))
 .fly("Red", (-4.5, -7), (-4.5, 7)).fly("Blue", (-1.5, -7), (-1.5, 7))
 .fly("Green", (1.5, -7), (1.5, 7)).fly("Yellow", (4.5, -7), (4.5, 7)))

(level(100, "Hundredth flight", "meadow")
 .pair("Red", (-4.5, -7), (1.5, 7)).pair("Blue", (-1.5, -7), (4.5, 7))
 .pair("Green", (1.5, -7), (-4.5, 7)).pair("Yellow", (4.5, -7), (-1.5, 7))
 .uav((0, -3)).gun((0, -9.5)).ufo((0, 3)).pillar((-3, 0), (3, 0))
 .cloud((0, 5.4), 0.8, move=(0, 4.5), seconds=2.0)
 .coin((-4.7, 3), (4.7, 3), (0, 0), (0, -5)))


def write():
    for n, lv in sorted(L.items()):
        path = os.path.join(ROOT, "assets", "levels", f"{n}.json")
        with open(path, "w") as f:
            json.dump(lv.to_json(n), f, indent=2)
            f.write("\n")
    print(f"wrote {len(L)} level files")


def trial(numbers):
    game = os.path.join(ROOT, "build", "default", "src", "app", "skylanes")
    bad = 0
    for n in numbers:
        lv = L[n]
        if not lv.route:
            print(f"{n:3} no trial route: proven by the solver only ({lv.name})")
            continue
        text, end = script(lv)
        with tempfile.TemporaryDirectory() as tmp:
            s = os.path.join(tmp, "route.txt")
            with open(s, "w") as f:
                f.write(text)
            out = subprocess.run([game, "--headless", "--level", str(n), "--data-dir", tmp, "--script", s,
                                  "--seconds", str(flight_seconds(lv) + 3)], capture_output=True, text=True)
            out = out.stdout + out.stderr
        last = [l for l in out.splitlines() if "stopped after" in l]
        won = bool(last) and f"LevelNum {n}," in last[-1]
        keys = bool(last) and "AllKey 1" in last[-1]
        gap, why = clearances(lv)
        coins, _ = pickups(lv)
        bad += not won
        print(f"{n:3} {'won ' if won else 'LOST'} key {'yes' if keys else ('-  ' if not lv.keys else 'no ')} "
              f"coins {coins}/{len(lv.coins)} gap {gap:5.2f} {why:32} {lv.name}")
    return bad


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "write":
        write()
    elif len(sys.argv) > 1 and sys.argv[1] == "try":
        nums = [int(a) for a in sys.argv[2:]] or sorted(L)
        sys.exit(1 if trial(nums) else 0)
    else:
        print(__doc__)
