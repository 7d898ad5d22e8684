"""A second launch on a data folder in use hands its reward link to the running game and leaves.

CTest runs it under xvfb-run, since both launches open the display.

    second_launch.py BUILD_FOLDER
"""

import subprocess
import sys
import tempfile
import time
from pathlib import Path

LINK = "lumarix://s_1A2b3C"
PATIENCE = 60


def wait_for(condition):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.25)
    return False


def main(build):
    game = Path(build) / "bin" / "lumarix"
    with tempfile.TemporaryDirectory() as data:
        log = Path(data) / "lumarix.log"
        first = subprocess.Popen([game, "--data", data], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            if not wait_for(lambda: log.exists() and "Saves Loaded." in log.read_text(errors="replace")):
                print("the first launch did not start")
                return 1
            second = subprocess.run([game, "--data", data, LINK], capture_output=True, timeout=PATIENCE)
            handed = wait_for(lambda: f"DeepLink url: {LINK}" in log.read_text(errors="replace"))
            alive = first.poll() is None
        finally:
            first.terminate()
            first.wait(timeout=PATIENCE)
    failures = [complaint for complaint, failed in (
        (f"the second launch ended with {second.returncode}", second.returncode != 0),
        ("the running game did not get the link", not handed),
        ("the running game ended", not alive)) if failed]
    for failure in failures:
        print(failure)
    print(f"{3 - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
