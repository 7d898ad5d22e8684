"""Fails when a source file includes a header from a floor that it does not stand on.

The linker catches calls in the wrong direction; this catches what lives in headers alone.
"""

import re
import sys
from pathlib import Path

BELOW_GAME = ("engine/", "platform/", "core/model/")
GAME = ("core/flow/", "shell/", "services/", "play/", "events/", "devtools/")
ADAPTERS = ("platform/desktop/", "platform/cloud/")

# For each floor, the most particular first: what it may include.
RULES = [
    (("app/",), ("",)),
    (("engine/",), ("engine/",)),
    (("localcloud/",), ("localcloud/", "platform/HttpTypes.h", "platform/Url.h", "engine/Json")),
    (ADAPTERS, ("engine/", "platform/", "localcloud/", *ADAPTERS)),
    (("platform/",), ("engine/", "platform/")),
    (("core/model/",), BELOW_GAME),
    (GAME, BELOW_GAME + GAME),
]


def may_include(file, header):
    allowed = next(allowed for floor, allowed in RULES if file.startswith(floor))
    if header.startswith(ADAPTERS) and not file.startswith(("app/", *ADAPTERS)):
        return False
    if header.startswith("engine/scene/") and file.startswith("core/model/"):
        return False
    return header.startswith(allowed)


def main(source):
    faults = [f"{path.relative_to(source)} must not include {header}"
              for path in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")])
              for header in re.findall(r'^#include "(.+)"', path.read_text(encoding="utf-8"), re.MULTILINE)
              if not may_include(str(path.relative_to(source)), header)]
    return "\n".join(faults) or None


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
