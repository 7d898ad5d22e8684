"""Makes the translation table and the enumeration of its keys from one flat file for each language."""

import json
import sys
from pathlib import Path

HEADER = """// Generated from the keys of assets/Localization/EN.json.
#pragma once

#include "engine/EnumNames.h"

namespace lumarix {{

enum class LocalizationKeys {{
{members}}};

inline std::span<const std::string_view> MemberNames(LocalizationKeys) {{
    static constexpr std::string_view kNames[] = {{
{names}    }};
    return kNames;
}}

}}  // namespace lumarix
"""


def write_if_changed(path, text):
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def main(table_path, header_path, *language_paths):
    languages = {path.stem: json.loads(path.read_text(encoding="utf-8")) for path in language_paths}
    keys = sorted(languages["EN"])
    table = {key: {"Values": {code: texts[key] for code, texts in languages.items() if key in texts}} for key in keys}
    write_if_changed(table_path, json.dumps({"Translations": table}, ensure_ascii=False, separators=(",", ":")))
    write_if_changed(header_path, HEADER.format(members="".join(f"    {key},\n" for key in keys),
                                                names="".join(f'        "{key}",\n' for key in keys)))


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
