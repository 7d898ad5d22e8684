import re
import tempfile
import unicodedata
import unittest
from pathlib import Path

import hyphens
import lettering
import pictures
import schedules
import sounds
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
# A hard level may let a few pairs meet by their first letters, not most of them.
_MOST_FIRST_LETTERS_OF_A_HARD_LEVEL = 6


def _folded(text):
    """Lower case without accents or phrase marks, as a reader who skims takes a word in."""
    text = unicodedata.normalize("NFKD", unmarked(text).casefold())
    return "".join(letter for letter in text if not unicodedata.combining(letter))


def _words(text):
    return re.findall(r"\w+", _folded(text))


def _shared_word(title, answer):
    """A word of four letters or more, or its stem, that the other side holds: "thai" begins "thailand", "bosna" ends
    "saraybosna" and "anemo", the stem of "anemos", begins "anemometro"."""
    for one in _words(title):
        for other in _words(answer):
            shorter, longer = sorted((one, other), key=len)
            stem = shorter[:-1] if len(shorter) > 4 else shorter
            if len(shorter) >= 4 and (shorter in longer or longer.startswith(stem)):
                return shorter
    return None


def _reading(text):
    """What is left of a cell to tell it from another once its brackets and signs are skimmed over."""
    return " ".join(_words(re.sub(r"\(.*?\)", "", text)))


def _signs(text):
    return {letter for letter in text if unicodedata.category(letter).startswith("S")}


def _same_first_letter(title, answer):
    first = _folded(title)[:1]
    return first.isalpha() and any(word.startswith(first) for word in _words(answer))


class ContentTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        reference = Reference()
        cls.glossary = Glossary(FACTS, reference)
        cls.studio = Studio(FACTS, reference)
        cls.phrases = Phrases()
        reader = LevelReader(cls.glossary, cls.studio, cls.phrases)
        cls.shipped = [level for path in sorted((FACTS / "levels").rglob("*.txt")) for level in reader.read(path)]
        cls.shipped_faults = reader.faults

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

    def shipped_pairs(self):
        """Language, level and its pairs as the player takes them in: a spoken title by its words, a drawn sign by its
        text, a picture by nothing."""
        for level in self.shipped:
            media = {medium.marker: medium for medium in level.media}

            def taken_in(cell):
                medium = media.get(cell)
                if medium is None:
                    return cell
                if medium.render is sounds.speech:
                    return medium.recipe.split(":", 1)[1].strip()
                return medium.recipe if medium.render is pictures.glyph else None

            for language in LANGUAGES:
                pairs = [(taken_in(title[language]), taken_in(answer[language])) for title, answer in level.pairs]
                yield language, level, pairs

    def test_every_shipped_level_is_read_without_a_fault(self):
        self.assertEqual(self.shipped_faults, [])

    def test_no_title_shares_a_word_with_its_answer_or_another(self):
        # The builder refuses a title that spells its answer out; a shared word or stem gives it away as surely, as
        # "Pad thai" does "Thailand", in whatever language or script the player reads or hears it. An answer that holds
        # the word of another pair's title leads the player to the wrong pair.
        cases = [
            ("Pad thai", "Thailand", "thai"),
            ("Bosna-Hersek", "Saraybosna", "bosna"),
            ("Forte", "Fort", "fort"),
            ("Ανεμόμετρο", "Άνεμος", "ανεμοσ"),
            ("rana", "Rana", "rana"),
            ("Μπέιζμπολ", "Μπέιμπ Ρουθ", None),
            ("canis", "Cane", None),
            ("Baden-Württemberg", "Stuttgart", None),
        ]
        for title, answer, word in cases:
            with self.subTest(title):
                self.assertEqual(_shared_word(title, answer), word)
        shared = []
        for language, level, pairs in self.shipped_pairs():
            for index, (title, answer) in enumerate(pairs):
                if title and answer and (word := _shared_word(title, answer)):
                    shared.append(f"{level.id} {language}: {title} = {answer} ({word})")
                for other_title, _ in pairs[:index] + pairs[index + 1 :]:
                    title_words = {word for word in _words(other_title or "") if len(word) >= 4}
                    if answer and (words := title_words & set(_words(answer))):
                        shared.append(f"{level.id} {language}: {answer} points to {other_title} ({', '.join(words)})")
        if shared:
            self.fail("\n".join(["titles that share a word with an answer:", *shared]))

    def test_no_two_cells_of_a_side_read_alike(self):
        # "Λίρα (£)" and "Λίρα" differ only in what a player skims over.
        self.assertEqual(_reading("Λίρα (£)"), _reading("λιρα"))
        self.assertNotEqual(_reading("Liră sterlină"), _reading("Liră"))
        alike = []
        for level in self.shipped:
            markers = {medium.marker for medium in level.media}
            for language in LANGUAGES:
                for side in zip(*level.pairs):
                    cells = [cell[language] for cell in side if cell[language] not in markers]
                    readings = [_reading(cell) for cell in cells]
                    alike += [f"{level.id} {language}: {cell}" for cell, reading in zip(cells, readings)
                              if readings.count(reading) > 1]
        if alike:
            self.fail("\n".join(["cells that read like another on their ring:", *alike]))

    def test_no_answer_shows_the_sign_of_its_title(self):
        self.assertEqual(_signs("£") & _signs("Λίρα (£)"), {"£"})
        self.assertEqual(_signs("½") & _signs("50%"), set())
        shown = [
            f"{level.id} {language}: {title} = {answer}"
            for language, level, pairs in self.shipped_pairs()
            for title, answer in pairs
            if title and answer and _signs(title) & _signs(answer)
        ]
        if shown:
            self.fail("\n".join(["answers that show their title's sign:", *shown]))

    def test_a_hard_level_is_not_matched_by_first_letters(self):
        self.assertTrue(_same_first_letter("Cm", "Marie Curie"))
        self.assertFalse(_same_first_letter("1869", "Nine"))
        matched = []
        for language, level, pairs in self.shipped_pairs():
            if level.difficulty < 2:
                continue  # an easy level may teach that a symbol comes from its name
            same = [f"{title} = {answer}" for title, answer in pairs
                    if title and answer and _same_first_letter(title, answer)]
            if len(same) > _MOST_FIRST_LETTERS_OF_A_HARD_LEVEL:
                matched.append(f"{level.id} {language}: {'; '.join(same)}")
        if matched:
            self.fail("\n".join(["hard levels that first letters solve:", *matched]))

    def test_lines_break_between_words_and_japanese_phrases_only(self):
        cases = [
            ("Brandenburg Gate", ["Brandenburg ", "Gate"]),
            ("Baden-Württemberg", ["Baden-", "Württemberg"]),
            ("-273 °C", ["-273 ", "°C"]),
            ("Bien joué !", ["Bien ", "joué !"]),
            ("« Très bien »", ["« Très ", "bien »"]),
            (self.phrases.mark("国と首都を組み合わせよう"), ["国と\u200b", "首都を\u200b", "組み合わせよう"]),
        ]
        for text, pieces in cases:
            with self.subTest(text):
                self.assertEqual(lettering.pieces(text), pieces)

    def test_a_japanese_line_breaks_between_phrases_only_where_a_word_ends(self):
        # Each text is written as the game may break it, at the bars.
        cases = [
            "ルイ・|アームストロング",
            "レオナルド・|ダ・|ヴィンチ",  # which a dictionary lists whole
            "くるみ割り|人形",
            "立方体の|体積",
            "たこ焼き",
            "ひらがな",
            "ソ連崩壊",
            "ログイン|方法",
            "ブランデンブルク門",  # nor before a suffix
            "タイタニック号沈没",
            "はくちょう座",
            "みずがめ座",
            "ふたご座",  # nor after a prefix
            "不確定性原理",
            "ハッピー|バースデー",
            "タクシー|ドライバー",
            "ルービック|キューブ",
            "メキシコ|シティー",
            "チェルノブイリ|事故",
            "パスツール",  # whose pieces are words by chance
        ]
        for case in cases:
            with self.subTest(case):
                marked = self.phrases.mark(case.replace("|", ""))
                self.assertEqual("|".join(lettering.pieces(marked)).replace("\u200b", ""), case)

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
