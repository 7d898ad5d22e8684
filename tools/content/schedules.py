"""The lists that tell the game which level comes when: schemes, calendar, prices and plans."""

from datetime import date, datetime, time, timedelta

from sources import LANGUAGES

SCHEMES = LANGUAGES + "EN_US EN_GB EN_IN EN_CA EN_AU DE_DE ES_ES FR_FR".split()
BUILT_IN_LEVELS = 6
EVENT_LEVELS = 50

_SCHEME_VERSION = "1.0"
_FIRST_HOME_SLOT = 8
_HOME_SLOT_SPACING = 13
_DESCRIPTIONS = 6
_AD_FREE_LEVELS = 10
_AD_SPACING = 3
_NOTIFICATION_TIME = time(18)
# How far each event's walk through the shared pool starts from that of the one before.
_POOL_STRIDE = 11

_COIN, _HINT, _ENERGY, _LIFE = 1, 2, 3, 4
_FREE_REWARDS = [(_COIN, 1), (_ENERGY, 2), (_HINT, 1), (_LIFE, 1), (_COIN, 2)]
_GOLD_PASS_REWARDS = [(_HINT, 1), (_COIN, 2), (_ENERGY, 3), (_COIN, 3), (_HINT, 2)]
_DOUBLED_EVERY = 10


def scheme_levels(scheme, campaign, home):
    """The campaign, with the levels about the scheme's own countries spread through it."""
    levels = list(campaign)
    for order, level in enumerate(level for level in home if scheme in level.tags):
        levels.insert(_FIRST_HOME_SLOT + order * _HOME_SLOT_SPACING, level)
    return levels


def levels_scheme(scheme, levels):
    names = [("pro_" if "pro" in level.tags else "") + level.task_name(scheme[:2]) for level in levels]
    return {"levelsSchemeVersion": f"{scheme}_{_SCHEME_VERSION}", "taskNameArray": names}


def difficulty_mapping(levels):
    return {
        "TasksId": {
            level.id: {"TaskDifficulty": str(level.difficulty), "TaskDescription": str(1 + level.id % _DESCRIPTIONS)}
            for level in levels
        }
    }


def ad_scheme(level_count):
    def has_ad(number):
        return number > _AD_FREE_LEVELS and number % _AD_SPACING == 0

    return {"LevelNumbers": {number: {"Type": int(has_ad(number))} for number in range(1, level_count + 1)}}


def _event_level(number, level):
    entry = {"Number": number, "Id": level.id}
    for track, rewards in (("Free", _FREE_REWARDS), ("GoldPass", _GOLD_PASS_REWARDS)):
        kind, count = rewards[(number - 1) % len(rewards)]
        entry[f"{track}RewardType"] = kind
        entry[f"{track}RewardCount"] = count * (2 if number % _DOUBLED_EVERY == 0 else 1)
    return entry


def _notification_days(first, last):
    """Two announcements, the opening day, four reminders and two last calls."""
    day = timedelta(days=1)
    reminders = [first + (last - first) * sixths // 6 for sixths in range(1, 5)]
    return [first - 5 * day, first - day, first, *reminders, last - 2 * day, last]


def _event(line, pool):
    event_id, name, first, last, emojis = line.columns(5)
    first, last = date.fromisoformat(first), date.fromisoformat(last)
    openers = [level for level in pool if name in level.tags]
    shared = [level for level in pool if "opener" not in level.tags]
    start = int(event_id) * _POOL_STRIDE % max(len(shared), 1)
    levels = openers + sorted(shared[start:] + shared[:start], key=lambda level: level.difficulty)
    if not openers or len(levels) < EVENT_LEVELS:
        raise line.error(f"{name} needs a level of its own and {EVENT_LEVELS} in all")
    event = {
        "Id": int(event_id),
        "LocalizationKey": f"{name}Title_CalendarEvent",
        "Year": str(first.year),
        "StartDate": datetime.combine(first, time.min).isoformat(),
        "EndDate": datetime.combine(last, time(23, 59, 59)).isoformat(),
    }
    for number, day in enumerate(_notification_days(first, last), 1):
        event[f"Notification{number}Date"] = datetime.combine(day, _NOTIFICATION_TIME).isoformat()
    return event | {
        "Locale": ["WW"],
        "SpriteNames": [],
        "Emojis": emojis.split(),
        "Info": f"{name} {first.year}",
        "Levels": [_event_level(number, level) for number, level in enumerate(levels[:EVENT_LEVELS], 1)],
    }


def calendar(lines, pool):
    return {"CalendarEvents": {event["Id"]: event for event in (_event(line, pool) for line in lines)}}
