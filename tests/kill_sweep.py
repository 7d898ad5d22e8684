"""Kills the game at random moments while it plays, saves and downloads, and checks what the next start finds.

After every kill the stored record must still be readable, nothing may have been set aside as damaged, and every file
in the level cache must be whole: the same bytes as the cloud's copy.

    kill_sweep.py BUILD_FOLDER [KILLS] [SEED]
"""

import json
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

EXTENSIONS = (".json", ".jpg", ".mp3")


def drive(driver, data, seed):
    return subprocess.Popen([str(driver), "--data", str(data), "--seed", str(seed)], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)


def answers(process, commands, timeout):
    out, _ = process.communicate("".join(line + "\n" for line in commands), timeout=timeout)
    return [json.loads(line) for line in out.splitlines()]


def whole(cache, content):
    """The names in the cache that are not a whole copy of the cloud's file, and how many files it holds."""
    broken, count = [], 0
    for path in cache.rglob("*"):
        if path.is_dir():
            continue
        count += 1
        relative = path.relative_to(cache)
        originals = [content / "Tasks" / relative.parent / (path.stem + extension) for extension in EXTENSIONS]
        original = next((candidate for candidate in originals if candidate.exists()), None)
        if path.suffix != ".data" or original is None or original.read_bytes() != path.read_bytes():
            broken.append(str(relative))
    return broken, count


def check(driver, data, content, seed):
    started = drive(driver, data, seed)
    replies = answers(started, ["wait 10", "record", "errors"], timeout=120)
    problems = []
    if started.returncode != 0 or not all(reply["ok"] for reply in replies):
        problems.append(f"the next start failed: {replies}")
    else:
        errors = replies[2]["value"]
        problems += [f"logged: {error}" for error in errors if "damaged" in error.lower()]
    problems += [f"set aside: {path.name}" for path in data.glob("*.damaged*")]
    broken, count = whole(data / "Extra", content)
    problems += [f"not whole: {name}" for name in broken]
    return problems, count


def main(build, kills=20, seed=1):
    build = Path(build)
    driver, content = build / "bin" / "lumarix-drive", build / "content"
    chance = random.Random(seed)
    failures = files = 0
    with tempfile.TemporaryDirectory() as scratch:
        for kill in range(kills):
            data = Path(scratch) / f"device{kill % 4}"
            if kill % 4 == 0 and data.exists():
                shutil.rmtree(data)
            playing = drive(driver, data, seed + kill)
            playing.stdin.write("monkey 1000000\n")
            playing.stdin.flush()
            time.sleep(chance.uniform(0.3, 4.0))
            playing.send_signal(signal.SIGKILL)
            playing.wait()
            problems, count = check(driver, data, content, seed + kill)
            failures += bool(problems)
            files += count
            for problem in problems:
                print(f"kill {kill}: {problem}")
    print(f"{files} cached files compared with the cloud's")
    print(f"{kills - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], *map(int, sys.argv[2:])))
