"""Names that the Unicode CLDR already holds in every language, looked up by their English form."""

import re
from pathlib import Path
from xml.etree import ElementTree

from sources import LANGUAGES

CLDR = Path("/usr/share/unicode/cldr/common")
NON_LATIN = ("UK", "RU", "EL", "JA")
QUANTITY = re.compile(r"(-?\d+)(?:\.(\d+))?(?: (\S+))?")
# Longer numbers are grouped in threes; four digits may be a year.
LONGEST_UNGROUPED = 4

_LOCALES = {"PT": ("pt", "pt_PT"), "PB": ("pt",)}
_CALENDAR = "dates/calendars/calendar[@type='gregorian']"
# Where two groups share an English name, the earlier one has it.
_GROUPS = {
    "country": "localeDisplayNames/territories/territory",
    "city": "dates/timeZoneNames/zone",
    "month": f"{_CALENDAR}/months/monthContext/monthWidth[@type='wide']/month",
    "day": f"{_CALENDAR}/days/dayContext/dayWidth[@type='wide']/day",
    "language": "localeDisplayNames/languages/language",
    "script": "localeDisplayNames/scripts/script",
    "currency": "numbers/currencies/currency",
}
_NAME_TAGS = {"city": "exemplarCity", "currency": "displayName"}
_LONG_UNITS = "units/unitLength[@type='long']/unit"
_SHORT_UNITS = "units/unitLength[@type='short']/unit"


def _plain(elements):
    """The text of the first element that is neither a variant nor a grammatical case."""
    for element in elements:
        if "alt" not in element.attrib and "case" not in element.attrib and element.text != "↑↑↑":
            return element.text
    return None


def _read_locale(locale):
    main = ElementTree.parse(CLDR / "main" / f"{locale}.xml")
    names = {}
    for group, path in _GROUPS.items():
        for element in main.iterfind(path):
            name = _plain(element.iterfind(_NAME_TAGS.get(group, ".")))
            if name:
                names[group, element.get("type")] = name
    for unit in main.iterfind(_LONG_UNITS):
        pattern = _plain(unit.iterfind("unitPattern[@count='one']")) or _plain(unit.iterfind("unitPattern"))
        names["unit", unit.get("type")] = pattern and pattern.replace("{0}", "").strip()
    for unit in main.iterfind(_SHORT_UNITS):
        names["measure", unit.get("type")] = _plain(unit.iterfind("unitPattern[@count='other']"))
    names["sign", "decimal"] = _plain(main.iterfind("numbers/symbols[@numberSystem='latn']/decimal"))
    annotations = ElementTree.parse(CLDR / "annotations" / f"{locale}.xml")
    for annotation in annotations.iterfind(".//annotation[@type='tts']"):
        names["emoji", annotation.get("cp")] = _plain([annotation])
    return {key: name for key, name in names.items() if name}


def _read_language(language):
    names = {}
    for locale in _LOCALES.get(language, (language.lower(),)):
        names.update(_read_locale(locale))
    return names


def _city_of_zone(zone):
    return zone.rsplit("/", 1)[-1].replace("_", " ")


class Reference:
    def __init__(self):
        self._names = {language: _read_language(language) for language in LANGUAGES}
        self._keys = {}
        # Latin-script locales leave out the cities that they spell as the time zone does.
        for key in [key for key in self._names["JA"] if key[0] == "city"]:
            for language in set(LANGUAGES) - set(NON_LATIN):
                self._names[language].setdefault(key, _city_of_zone(key[1]))
        for group in [*_GROUPS, "emoji", "unit", "measure"]:
            for key, name in self._names["EN"].items():
                if key[0] == group:
                    self._keys.setdefault(name, key)
                    self._keys[f"{group} {name}"] = key
                    self._keys[f"{group} {key[1]}"] = key

    def names(self, english):
        """Language to name, for the languages that have one. An emoji stands for its own name."""
        key = self._keys.get(english) or ("emoji", english.replace("\ufe0f", ""))
        return {language: names[key] for language, names in self._names.items() if key in names}

    def country_code(self, english):
        return self._keys.get(f"country {english}", (None, None))[1]

    def quantity(self, text):
        """A number, with or without a unit symbol, as each language writes it. Empty for any other text."""
        match = QUANTITY.fullmatch(text)
        if not match:
            return {}
        whole, fraction, symbol = match.groups()
        if len(whole.lstrip("-")) > LONGEST_UNGROUPED:
            whole = f"{int(whole):,}".replace(",", "\u00a0")
        patterns = dict.fromkeys(LANGUAGES, "{0}")
        if symbol:
            # A locale leaves out the symbols that it writes as English does.
            own = self.names(f"measure {{0}} {symbol}")
            patterns = {language: own.get(language, own["EN"]) for language in LANGUAGES if own}
        return {
            language: pattern.format(whole + (self._names[language]["sign", "decimal"] + fraction if fraction else ""))
            for language, pattern in patterns.items()
        }
