"""Makes the translation table and the enumeration of its keys from one flat file for each language."""

import json
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[1] / "content"))
import hyphens  # noqa: E402  the content builder's, shared
from phrases import Phrases  # noqa: E402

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


PLACEHOLDER = re.compile(r"_[A-Za-z0-9]+_")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def check(path, texts, english):
    """Stops the build at the first key of a language that does not match the English one."""
    for key in english:
        if key not in texts:
            sys.exit(f"{path.name}: lacks the key {key}")
        if placeholders(texts[key]) != placeholders(english[key]):
            sys.exit(f"{path.name}: {key} has the placeholders {placeholders(texts[key])}, "
                     f"the English has {placeholders(english[key])}")
    for key in texts:
        if key not in english:
            sys.exit(f"{path.name}: has the key {key}, which the English lacks")


def main(table_path, header_path, words_path, *language_paths):
    hyphens.remember_in(words_path)
    languages = {path.stem: json.loads(path.read_text(encoding="utf-8")) for path in language_paths}
    # Only the languages that have a file are checked; a language without one simply is not offered yet.
    for path in language_paths:
        if path.stem != "EN":
            check(path, languages[path.stem], languages["EN"])
    # Japanese has no blanks: a line may break only between the phrases that the segmenter marks.
    if "JA" in languages:
        phrases = Phrases()
        languages["JA"] = {key: phrases.mark(text) for key, text in languages["JA"].items()}
        phrases.close()
    # A long word may break at the points of its language's dictionary, where the game shows a hyphen.
    for code, texts in languages.items():
        languages[code] = {key: hyphens.mark(text, code) for key, text in texts.items()}
    keys = sorted(languages["EN"])
    table = {key: {"Values": {code: texts[key] for code, texts in languages.items() if key in texts}} for key in keys}
    write_if_changed(table_path, json.dumps({"Translations": table}, ensure_ascii=False, separators=(",", ":")))
    write_if_changed(header_path, HEADER.format(members="".join(f"    {key},\n" for key in keys),
                                                names="".join(f'        "{key}",\n' for key in keys)))


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
