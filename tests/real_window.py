"""Plays the opening of the first level in a real window, with a mouse that the X server moves.

The journeys tap the scene directly; this checks the rest of the way: the window, its scale and the pointer events
that Qt hands over. It needs a display, so CTest runs it under xvfb-run, and xdotool moves the mouse.

A lesson of the tutorial ends when the player has turned its ring, so a drag that reaches a ring shows in the log as
the player's own selection before the lesson's. The answer ends the lessons, which lets a tap, a swipe and a long press
through to the rings, and then the back button, which is hidden until then.

    real_window.py BUILD_FOLDER
"""

import json
import math
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

CANVAS = (1440, 2880)
RING_CENTRE = (720, 1545)  # from the top left, in canvas units
INNER, OUTER = 320, 588
PLAY = (720, 1844)
ANSWER = (720, 2482)
BACK = (167, 178)
PATIENCE = 60


class Window:
    def __init__(self, game):
        self.game = game
        geometry = {}
        for _ in range(PATIENCE * 4):
            geometry = self.largest()
            if geometry.get("WIDTH", 0) > 100:
                break
            time.sleep(0.25)
        else:
            raise SystemExit("the window does not open")
        width, height = geometry["WIDTH"], geometry["HEIGHT"]
        self.scale = min(width / CANVAS[0], height / CANVAS[1])
        self.origin = (geometry["X"] + (width - CANVAS[0] * self.scale) / 2,
                       geometry["Y"] + (height - CANVAS[1] * self.scale) / 2)

    @staticmethod
    def largest():
        """The game's own window: Qt also makes small ones of the same class, and with no window manager none is
        marked visible."""
        found = subprocess.run(["xdotool", "search", "--class", "^lumarix$"], capture_output=True, text=True).stdout
        best = {}
        for window in found.split():
            shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True,
                                   text=True).stdout
            geometry = {key: int(value) for key, value in (line.split("=") for line in shell.split())}
            if geometry.get("WIDTH", 0) * geometry.get("HEIGHT", 0) > best.get("WIDTH", 0) * best.get("HEIGHT", 0):
                best = geometry
        return best

    def at(self, point):
        return [str(round(self.origin[i] + point[i] * self.scale)) for i in (0, 1)]

    def move(self, point):
        subprocess.run(["xdotool", "mousemove", *self.at(point)], check=True)

    def press(self, point):
        self.move(point)
        subprocess.run(["xdotool", "mousedown", "1"], check=True)

    def release(self):
        subprocess.run(["xdotool", "mouseup", "1"], check=True)

    def click(self, point):
        self.press(point)
        time.sleep(0.05)
        self.release()

    def drag(self, points, step_seconds=1 / 60):
        self.press(points[0])
        for point in points[1:]:
            time.sleep(step_seconds)
            self.move(point)
        time.sleep(0.05)
        self.release()


def on_ring(radius, degrees):
    """Counter-clockwise from the bottom, where the answers are read."""
    angle = math.radians(degrees)
    return (RING_CENTRE[0] + radius * math.sin(angle), RING_CENTRE[1] + radius * math.cos(angle))


def arc(radius, start, end, step=3):
    count = max(1, round(abs(end - start) / step))
    return [on_ring(radius, start + (end - start) * k / count) for k in range(count + 1)]


class Log:
    def __init__(self, path):
        self.path = path
        self.seen = 0

    def lines(self):
        return self.path.read_text(errors="replace").splitlines() if self.path.exists() else []

    def wait_for(self, pattern, what):
        """The new lines up to and with the first that matches, which must come in time."""
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            lines = self.lines()
            for index in range(self.seen, len(lines)):
                if re.search(pattern, lines[index]):
                    new, self.seen = lines[self.seen:index + 1], index + 1
                    return new
            time.sleep(0.1)
        raise SystemExit(f"{what}: no line like '{pattern}' in the log")

    def selections(self, lines):
        return [float(match.group(1)) for line in lines if (match := re.search(r"SelectItem (-?[\d.]+)", line))]


def shortest_turn(a, b):
    return (b - a + 180) % 360 - 180


def mapped_libraries(process):
    return Path(f"/proc/{process.pid}/maps").read_text()


def without_a_session_bus(folder):
    """A session with no bus, where the bus library would launch one: a stand-in launcher notes that it was asked."""
    launcher = folder / "dbus-launch"
    launcher.write_text(f"#!/bin/sh\ntouch '{folder / 'asked'}'\nexit 1\n")
    launcher.chmod(0o755)
    environment = {name: value for name, value in os.environ.items() if name != "DBUS_SESSION_BUS_ADDRESS"}
    return environment | {"PATH": f"{folder}:{os.environ['PATH']}", "XDG_RUNTIME_DIR": str(folder)}


def play(build, data):
    session = data.parent / "session"
    session.mkdir(mode=0o700)
    # SDL's silent driver stands in for a sound card, so that the sounds of play go all the way to the mixer.
    game = subprocess.Popen([str(build / "bin" / "lumarix"), "--data", str(data)], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, env=without_a_session_bus(session) | {"SDL_AUDIODRIVER": "dummy"})
    log = Log(data / "lumarix.log")
    problems = []
    try:
        window = Window(game)
        log.wait_for(r"Loaded in", "the game loads")
        if "libSDL2" in mapped_libraries(game):
            problems.append("sound libraries were loaded before any sound played")
        if (session / "asked").exists():
            problems.append("the game looked for a session bus where there is none")
        time.sleep(1.5)  # the language popup comes in
        window.click(PLAY)
        log.wait_for(r"Activate1", "Play starts the first level and its tutorial")

        for ring, radius in (("inner", INNER), ("outer", OUTER)):
            time.sleep(0.5)
            window.drag(arc(radius, 20, 100))
            turned = log.wait_for(r"Activate1", f"the drag on the {ring} ring ends its lesson")
            if len(log.selections(turned)) < 2:
                problems.append(f"the {ring} ring's lesson ended without the player's selection: {turned}")

        time.sleep(0.5)
        window.click(ANSWER)
        time.sleep(2.5)  # the pair is counted and the lesson's dark lifts

        window.click(on_ring(INNER, 120))
        tapped = log.selections(log.wait_for(r"SelectItem", "a tap on a cell selects it"))[0]
        time.sleep(1.5)
        window.click(on_ring(INNER, 0))
        again = log.selections(log.wait_for(r"SelectItem", "a tap on the cell at the bottom"))[0]
        if again != tapped:
            problems.append(f"the tapped cell did not come to the bottom: {tapped} then {again}")

        window.drag([on_ring(INNER, -6), on_ring(INNER, 0), on_ring(INNER, 6)], step_seconds=0.03)
        swiped = log.selections(log.wait_for(r"SelectItem", "a swipe selects a neighbour"))[0]
        if abs(abs(shortest_turn(tapped, swiped)) - 40) > 0.5:
            problems.append(f"a swipe went from {tapped} to {swiped}, not to a neighbour")

        time.sleep(1.5)
        window.press(on_ring(OUTER, 0))
        log.wait_for(r"OnLongPress", "holding a cell enlarges it")
        window.release()

        # The way out of a newcomer's level leads to the next one.
        time.sleep(1)
        window.click(BACK)
        log.wait_for(r"Level start with index 1", "the back button leaves the first level")
        time.sleep(1.5)  # the record is written half a second after a change
        if "libSDL2_mixer" not in mapped_libraries(game):
            problems.append("the sounds of the first level did not load the mixer")
        problems += [f"the log says: {line}" for line in log.lines() if re.search("sound|mixer", line)]
    finally:
        game.send_signal(signal.SIGTERM)
        game.wait(timeout=PATIENCE)
    return problems


def recorded(build, data):
    """The record that the next start finds."""
    now = time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime())
    driver = subprocess.run([str(build / "bin" / "lumarix-drive"), "--data", str(data), "--now", now],
                            input="wait 5\nrecord\n",
                            capture_output=True, text=True, timeout=PATIENCE)
    return json.loads(driver.stdout.splitlines()[-1])["value"]


def main():
    build = Path(sys.argv[1])
    with tempfile.TemporaryDirectory() as folder:
        data = Path(folder) / "device"
        problems = play(build, data)
        card = recorded(build, data)["Cards"].get("Task_1_EN", {})
        if not card.get("IsSkiped"):
            problems.append(f"the first level is not recorded as left: {card}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
