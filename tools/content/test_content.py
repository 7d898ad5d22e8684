import re
import tempfile
import unittest
from pathlib import Path

import hyphens
import lettering
import schedules
from glossary import Glossary
from levels import LevelReader, unmarked
from media import Studio, render_missing
from phrases import Phrases
from reference import Reference
from sources import LANGUAGES, ContentError, read_lines

FACTS = Path(__file__).parents[2] / "content"
HEADER = "[1] Match each country with its capital"
EIGHT = """France = Paris; Italy = Rome; Japan = Tokyo; Spain = Madrid
Egypt = Cairo; Peru = Lima; Norway = Oslo; Greece = Athens"""
LEVEL = f"{HEADER}\n{EIGHT}\nPoland = Warsaw"


def _shared_word(title, answer):
    """A word of four letters or more that begins a word on the other side, as "thai" begins "thailand"."""
    for one in re.findall(r"\w+", unmarked(title).casefold()):
        for other in re.findall(r"\w+", unmarked(answer).casefold()):
            shorter, longer = sorted((one, other), key=len)
            if len(shorter) >= 4 and longer.startswith(shorter):
                return shorter
    return None


class ContentTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        reference = Reference()
        cls.glossary = Glossary(FACTS, reference)
        cls.studio = Studio(FACTS, reference)
        cls.phrases = Phrases()

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def read(self, text):
        path = self.folder / "bad.txt"
        path.write_text(text, encoding="utf-8")
        reader = LevelReader(self.glossary, self.studio, self.phrases)
        return reader.read(path), "\n".join(reader.faults)

    def test_a_faulty_level_is_refused_with_its_file_and_line(self):
        cases = [
            (f"{HEADER}\n{EIGHT}", "1: level 1 has 8 pairs"),
            (f"{HEADER}\n{EIGHT}\nFrance = Lyon", '1: level 1 repeats the title "France"'),
            (f"{HEADER}\n{EIGHT}\nPoland = Paris", '1: level 1 repeats the answer "Paris"'),
            (f"{HEADER}\n{EIGHT}\nAlgeria = Algiers", "1: level 1 gives"),
            (f"{HEADER}\n{EIGHT}\nAtlantis = Warsaw", '4: "Atlantis" has no translation'),
            (f'{HEADER}\n{EIGHT}\n"Llanfairpwllgwyngyll" = Cardiff', "4: .* is too long for an inner cell"),
            (f'{HEADER}\n{EIGHT}\nPoland = "♞"', '4: .* has "♞", which the font lacks'),
            (f"{HEADER} | tune = text\nNo such song = Bach", '2: there is no tune "No such song"'),
            (f"{HEADER} | text = tune\nBach = Toccata", "2: only titles can be sounds"),
            (f"[1] Who knows?\n{EIGHT}", "1: .* a question of questions.txt"),
            (f"{LEVEL}\n{LEVEL}", "5: the id 1 is taken"),
            (f"{LEVEL}\n{LEVEL.replace('[1]', '[2]')}", "5: level 2 holds the same pairs as level 1"),
        ]
        self.assertEqual(self.read(LEVEL)[1], "")
        for text, fault in cases:
            with self.subTest(fault):
                self.assertRegex(self.read(text)[1], "bad.txt:" + fault)

    def test_no_title_shares_a_word_with_its_answer(self):
        # The builder refuses a title that spells its answer out; a shared word or stem gives it away as surely, as
        # "Pad thai" does "Thailand". A cell that reads alike in every language is foreign to most of them, and that it
        # looks like one language's word, as the term "Forte" looks like the French "Fort", is that language's kinship.
        self.assertEqual(_shared_word("Pad thai", "Thailand"), "thai")
        reader = LevelReader(self.glossary, self.studio, self.phrases)
        levels = [level for path in sorted((FACTS / "levels").rglob("*.txt")) for level in reader.read(path)]
        self.assertEqual(reader.faults, [])
        shared = []
        for level in levels:
            markers = {medium.marker for medium in level.media}
            for title, answer in level.pairs:
                if title["EN"] in markers or answer["EN"] in markers:
                    continue
                alike = any(len(set(map(unmarked, side.values()))) == 1 for side in (title, answer))
                for language in ["EN"] if alike else LANGUAGES:
                    if word := _shared_word(title[language], answer[language]):
                        shared.append(f"{level.id} {language}: {title[language]} = {answer[language]} ({word})")
        if shared:
            self.fail("\n".join(["titles that share a word with their answers:", *shared]))

    def test_lines_break_between_words_and_japanese_phrases_only(self):
        cases = [
            ("Brandenburg Gate", ["Brandenburg ", "Gate"]),
            ("Baden-Württemberg", ["Baden-", "Württemberg"]),
            ("-273 °C", ["-273 ", "°C"]),
            ("Bien joué !", ["Bien ", "joué !"]),
            ("« Très bien »", ["« Très ", "bien »"]),
            (self.phrases.mark("国と首都を組み合わせよう"), ["国と\u200b", "首都を\u200b", "組み合わせよう"]),
            (self.phrases.mark("ルイ・アームストロング"), ["ルイ・\u200b", "アームストロング"]),
            (self.phrases.mark("ブランデンブルク門"), ["ブランデンブルク\u200b", "門"]),
            (self.phrases.mark("ログイン方法"), ["ログイン\u200b", "方法"]),
        ]
        for text, pieces in cases:
            with self.subTest(text):
                self.assertEqual(lettering.pieces(text), pieces)

    def test_long_words_break_only_where_their_language_hyphenates_them(self):
        cases = [
            ("DE", "Überspringen", "Über|sprin|gen"),
            ("DE", "Freiheitsstatue", "Frei|heits|sta|tue"),
            ("EL", "Φινλανδία", "Φιν|λαν|δία"),
            ("TR", "Yunanistan", "Yu|na|nis|tan"),
            ("RU", "Galatasaray Rijksmuseum", "Galatasaray Ri|jksmu|seum"),
            ("EN", "Japan, 2026", "Japan, 2026"),
            ("JA", "アインシュタイン", "アインシュタイン"),
            ("EN", '<sprite name="settings"> _COUNT_ <color=#FFAE12>Congratulations</color>',
             '<sprite name="settings"> _COUNT_ <color=#FFAE12>Con|grat|ula|tions</color>'),
        ]
        for language, text, marked in cases:
            with self.subTest(text):
                self.assertEqual(hyphens.mark(text, language).replace(hyphens.MARK, "|"), marked)

    def test_phrase_marks_keep_out_of_tags_and_placeholders(self):
        text = '<color=#FFAE12>コインが_COUNT_枚</color>足りません。<link="https://a.example">利用規約</link>'
        marked = self.phrases.mark(text)
        self.assertEqual(marked.replace("\u200b", ""), text)
        for whole in ("<color=#FFAE12>", "_COUNT_", '<link="https://a.example">', "</link>"):
            self.assertIn(whole, marked)
        self.assertIn("\u200b", marked)

    def test_a_medium_that_cannot_be_rendered_is_named_and_not_cached(self):
        levels, _ = self.read(f"{HEADER} | picture = text\n{EIGHT}\nPoland = Warsaw")
        cache = self.folder / "cache"
        with self.assertRaisesRegex(ContentError, 'bad.txt:2: cannot make "France"'):
            render_missing(levels[0].media, cache)
        self.assertEqual(list(cache.iterdir()), [])

    def test_each_language_gets_its_own_form(self):
        cases = [
            ("Poland", {"PT": "Polónia", "PB": "Polônia", "JA": "ポーランド"}),
            ("Euclid", {"EN": "Euclid", "RO": "Euclid", "PB": "Euclides", "UK": "Евклід"}),
            ("Mercury (metal)", {"EN": "Mercury", "RU": "Ртуть", "PB": "Mercúrio"}),
            ("wolf", {"PL": "Wilk", "FR": "Loup"}),
            ("inch", {"TR": "İnç"}),
            ("2.54 cm", {"EN": "2.54 cm", "UK": "2,54 см"}),
        ]
        for english, forms in cases:
            with self.subTest(english):
                texts = self.glossary.translate(english)
                self.assertEqual({language: texts[language] for language in forms}, forms)

    def test_events_follow_one_another_and_open_on_their_own_theme(self):
        pool = LevelReader(self.glossary, self.studio, self.phrases).read(FACTS / "levels" / "events.txt")
        tags = {level.id: level.tags for level in pool}
        previous_end = ""
        for event in schedules.calendar(read_lines(FACTS / "calendar.txt"), pool)["CalendarEvents"].values():
            with self.subTest(event["Info"]):
                ids = [level["Id"] for level in event["Levels"]]
                self.assertEqual(len(set(ids)), schedules.EVENT_LEVELS)
                self.assertIn(event["Info"].split()[0], tags[ids[0]])
                self.assertLess(previous_end, event["StartDate"])
            previous_end = event["EndDate"]
