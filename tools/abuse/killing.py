"""Kills at random moments, saves included: the game starts every time and keeps what was stored before."""

import itertools
import random
import re
import threading
import time
from collections import namedtuple
from pathlib import Path

from game import (BOOSTERS, CURRENCIES, MAP, MENU, PLAIN_KEEPERS, ROOT, SHOP, SKIN_LEVEL, TASK_CLAIM, Fault, Game,
                  check, common_activity_lines, drive_command, keepers, lost, match_lines, met_tasks, play_lines,
                  quoted, scratch_folder, story_progress)

NAME = "kill"
STARS = 9
# What runs when the kill comes, and about how long it takes in real seconds. A match plays the first level of the
# first location whose tasks are not all met yet, and claims a task's reward.
ACTIVITIES = {
    "match": 7.0,
    # Gems from the stand-in store.
    "buy": 3.0,
    # Coins for gems, boosters and their packs for coins, skins for coins and gems, and a spin of the roulette.
    "coins": 4.0, "upgrade": 3.0, "pack": 5.0, "skin": 3.0, "spin": 8.0,
    # Rewards: the map's gift, the day's calendar and a level's reward on the map.
    "gift": 4.0, "calendar": 3.0, "level reward": 3.0,
    "wait": 1.0, "restart": 1.5,
    # The farm started over for a bonus.
    "refresh": 5.0,
    # A product bought, and taken back by the store before, during or after a match.
    "refund": 8.0,
}
# A refresh wants all of the location's tasks met, and a day since the last.
FARM_TASKS = 45
PREPARE = {"refresh": ("clock +90000", f"earn 0 {FARM_TASKS}", "wait 1")}
# What the refresh sets back: the farm's completed tasks and its stars.
FARM_COMPLETED, FARM_STARS = "Map_0_CompleteTasks", "LocationStars__0"
# What a refund takes back: each product of the store, the taps that buy it, and the stored value that tells that it
# is owned, or nothing for what is bought again and again. The Dino pack's location may stay with the VIP pass, which
# holds it too. The store's count of its refunds and those that wait to be
# acknowledged.
REFUNDABLE = {
    "org.nebrix.game.dinopack": (("drag 270 850 270 600", "wait 1", "~tap DinoPack/Buy"),
                                 ("org_nebrix_game_dinopack", 1)),
    "org.nebrix.game.apocalypsepack": (("drag 270 850 270 600", "wait 1", "~tap ApocalypsePack/Buy"),
                                       ("org_nebrix_game_apocalypsepack", 1)),
    "org.nebrix.game.tornadopack": (("~tap TornadoPack/Buy",), ("Opened10", 0)),
    "org.nebrix.game.firepack": (("~tap FirePack/Buy",), ("Opened9", 0)),
    "org.nebrix.game.nightstormpack": (("~tap NightStormPack/Buy",), ("Opened17", 0)),
    "org.nebrix.game.vip": (("~tap More", "wait 1", "~tap VipPromo/Panel/Content/Buy"), ("isPurchasedVipPackage", 1)),
    "org.nebrix.game.gems20": (("~tap GemsSmall/Buy",), None),
    "org.nebrix.game.gems50": (("~tap GemsMedium/Buy",), None),
    "org.nebrix.game.gems200": (("~tap GemsLarge/Buy",), None),
    "org.nebrix.game.gems500": (("~tap GemsExtra/Buy",), None),
    "org.nebrix.game.boosters10": (("~tap SmallBoostersPack/Buy",), None),
    "org.nebrix.game.boosters25": (("~tap LargeBoostersPack/Buy",), None),
    "org.nebrix.game.noads": (("key Escape", "~tap RightButtons/NoAds", "wait 0.5", "~tap NoAdsPromo/Panel/Content/Buy"),
                              ("NoAdsPurchasedNew", 1)),
    "org.nebrix.game.energy": (("key Escape", "~tap Energy/Plus", "wait 1", "~tap Unlimited"), ("UnlimitedEnergy", 1)),
    # The starter offer comes as the map opens, after a level of its list was reached.
    "org.nebrix.game.startpack": (("key Escape", "pref SpecialOfferStatus3 int 1", "restart", MENU, "tap Play",
                                   "~until reachable StarterOfferWindow/Panel/Content/Buy 8",
                                   "~tap StarterOfferWindow/Panel/Content/Buy"), ("Startpack", 1)),
    # Its full price, once the countdown has run out.
    "org.nebrix.game.startpackfull": (("key Escape", "pref SpecialOfferStatus3 int 1", "restart", MENU, "tap Play",
                                       "~until reachable StarterOfferWindow/Panel/Content/Buy 8", "clock +1800",
                                       "~until shown $3.99 2", "~tap StarterOfferWindow/Panel/Content/Buy"),
                                      ("StartpackFull", 1)),
}
STORE_REFUNDS, STORE_LAST_REFUND, TAKEN_REFUND = "store/refunds", "store/lastRefund", "LastRefundId"
# The purchases that buy the same for the same price every time.
SAME_EACH_TIME = ("coins", "upgrade", "pack", "skin")
LEVELS = 15
# Enough to pay for everything a long run buys.
MONEY = 1_000_000

# The progress of the first versions, which the first start converts into the progress files: a few levels of a few
# locations, written for the design's version so that each task holds as it stands.
LOCATIONS, OLDER_LOCATIONS, OLDER_LEVELS = 25, 4, 15
DESIGN_VERSION = int(re.search(r"^version: (\d+)", (ROOT / "data/catalogues/GlobalData.yaml").read_text(), re.M)[1])
# What the start after a kill logs where the kill cut the conversion short, which this build can tell.
CONVERTED_AGAIN = "The conversion of the older save was cut short"
# What the stars and counts of the converted save read.
COUNTERS = re.compile(r"Stars|LocationStars__\d+|Map_\d+_CompleteTasks")
# What a first start leaves: the progress files, the counters, the seconds until the start menu stood, and whether it
# converted again a conversion that a kill cut short.
FirstStart = namedtuple("FirstStart", "files counters seconds converted_again")


def activity_lines(name, level, dice, product):
    if name == "match":
        return (*match_lines(level), *TASK_CLAIM)
    if name == "refresh":
        # The map loads again before its bonus shows.
        return (*MAP, "tap LocationPreview/Reset", "wait 0.5", "?tap Buttons/Reset", "until shown BonusPopup 8",
                "until scene Map", "dismiss", "wait 2", "tap BonusPopup/Buttons/Claim", "wait 0.6")
    if name == "refund":
        match = (f"level 0 {level}", "play 150")
        at = dice.randrange(len(match) + 1)
        return (*SHOP, *REFUNDABLE[product][0], "~until shown Confirm 3", "wait 0.4", "~tap Confirm", "wait 1",
                "key Escape", "~dismiss", *match[:at], f"refund {product}", *match[at:])
    return common_activity_lines(name, dice)


def add_arguments(parser):
    parser.add_argument("--games", type=int, default=3, help="save folders, each in a game of its own")
    parser.add_argument("--kills", type=int, default=40, help="kills in each")
    parser.add_argument("--first-starts", type=int, default=5,
                        help="for each game, first starts of an older version's save, each killed once")


def cases(options):
    seeds = range(options.seed, options.seed + options.games)
    return [*((play, seed) for seed in seeds if options.kills > 0),
            *((convert, seed) for seed in seeds if options.first_starts > 0)]


def run(case, options):
    run_case, seed = case
    return run_case(seed, options)


def kill_during(game, name, lines, delay):
    """Plays the lines and kills the game `delay` seconds after the first, whether they are through by then or not.
    The seconds that the lines took when they were through first."""
    killed = threading.Event()
    timer = threading.Timer(delay, lambda: killed.set() or game.kill_game())
    started = time.monotonic()
    timer.start()
    play_lines(game, name, lines, killed.is_set)
    took = None if killed.is_set() else time.monotonic() - started
    timer.join()
    return took


def refunds(game, product):
    """Once the start menu stands: how many refunds the store made, and how many the game took in, once the store has
    none left to deliver; and whether the product is owned, if it can be."""
    for _ in range(40):
        stored = check(game.send("stored"), "stored")
        if not stored["services"].get(STORE_REFUNDS):
            break
        check(game.send("wait 0.25"), "a refund taken in")
    else:
        raise Fault(f"the refunds {stored['services'][STORE_REFUNDS]!r} are never acknowledged")
    prefs = stored["prefs"]
    ownership = REFUNDABLE[product][1]
    owned = ownership is not None and prefs.get(ownership[0]) == ownership[1]
    return stored["services"].get(STORE_LAST_REFUND) or 0, prefs.get(TAKEN_REFUND) or 0, owned


def check_refunds(before, after, product):
    """Every refund is taken in once: none is lost, none is taken twice, and what it took back is not owned. What it
    took back is no more than its purchase gave: the keepers check that, as the purchase and its refund come in one
    activity."""
    (made_before, _, owned_before), (made, taken, owned) = before, after
    if taken != made:
        raise Fault(f"the store made {made} refunds, and the game took in {taken}")
    if made > made_before and owned:
        raise Fault(f"{product} is owned after its refund")
    if made == made_before and owned_before and not owned:
        raise Fault(f"{product} was taken back without a refund")


def holdings(game):
    """The keepers, and what else a price may buy: energy, and a location opened."""
    stored = check(game.send("stored"), "stored")
    prefs = stored["prefs"]
    return keepers(stored), {"energy": prefs.get("CountEnergy"), "locations": prefs.get("DataMaps"),
                             "reset bonus": prefs.get("IsHaveUnclaimedResetBonus")}


def refreshed(before, after):
    return (after[0].get(FARM_COMPLETED) or 0) < (before[0].get(FARM_COMPLETED) or 0)


def paid_for(before, after, activity, refunded):
    """The keepers that went down or away, but for money that bought something, boosters that a match used, the
    farm's completed tasks that its refresh set back, and what a refund took back: it may take a purchase of an earlier
    activity, which a kill cut off from its refund."""
    (kept_before, others_before), (kept_after, others_after) = before, after
    if refunded:
        kept_before = {key: value for key, value in kept_before.items()
                       if key not in (*CURRENCIES, *BOOSTERS, *(f"plain {key}" for key in PLAIN_KEEPERS))
                       and not key.startswith("owned ") and not SKIN_LEVEL.fullmatch(key)}
    bought = any(grew(kept_before.get(key), value) for key, value in kept_after.items())
    bought |= grew(others_before["energy"], others_after["energy"])
    bought |= others_before["locations"] != others_after["locations"]
    spendable = (*(CURRENCIES if bought else ()), *(BOOSTERS if activity in ("match", "refund") else ()),
                 *((FARM_COMPLETED, FARM_STARS) if activity == "refresh" and refreshed(before, after) else ()))
    return lost({key: value for key, value in kept_before.items() if key not in spendable}, kept_after)


class Purchases:
    """What each purchase that is the same every time bought when it went through, by its lines and its price: one
    that a kill cut short but that paid as much must hold as much, at once or as a pack's pieces still to claim."""

    def __init__(self):
        self._bought = {}

    def shortfall(self, lines, before, after, completed):
        price, gains = exchange(before[0], after[0])
        if not price:
            return []
        purchase = (lines, tuple(sorted(price.items())))
        if completed:
            self._bought.setdefault(purchase, gains)
            return []
        return [f"{key}: {gains.get(key, 0)} of {amount} for {price}"
                for key, amount in self._bought.get(purchase, {}).items() if gains.get(key, 0) < amount]


def exchange(before, after):
    """The money that went, and what grew."""
    changes = {key: (after.get(key) or 0) - (before.get(key) or 0) for key in {*before, *after}
               if isinstance(after.get(key) or 0, (int, float)) and isinstance(before.get(key) or 0, (int, float))}
    price = {key: -change for key, change in changes.items() if key in CURRENCIES and change < 0}
    return price, {key: change for key, change in changes.items() if change > 0}


def grew(old, new):
    if isinstance(new, (int, float)) and isinstance(old, (int, float)):
        return new > old
    return old is None and bool(new)


def play(seed, options):
    dice = random.Random(seed)
    with scratch_folder() as saves:
        log = Path(saves) / "drive.log"
        game = Game(drive_command(options.drive, Path(saves) / "save", "--profile", "returning", "--seed", str(seed)),
                    log)
        try:
            for key in CURRENCIES:
                check(game.send(f"pref {key} int {MONEY}"), "the money to spend")
            # Skins that are for sale.
            for skin in (1, 2):
                check(game.send(f"pref Opened{skin} int 1"), "a skin for sale")
            check(game.send(MENU), "the first start")
            check(game.send(f"earn 0 {STARS}"), "the stars that open boosters")
            check(game.send("restart"), "the first restart")
            check(game.send(MENU), "the first start")
            # How long each activity takes here, so that most kills land inside one.
            seconds = dict(ACTIVITIES)
            purchases = Purchases()
            level = 0
            # Refunds take the products in turn, so that a run goes through each; any other kill looks after one.
            in_turn = itertools.cycle(dice.sample(sorted(REFUNDABLE), len(REFUNDABLE)))
            for kill in range(options.kills):
                name = dice.choice(sorted(seconds))
                for line in PREPARE.get(name, ()):
                    check(game.send(line), f"to prepare {name}")
                product = next(in_turn) if name == "refund" else dice.choice(sorted(REFUNDABLE))
                before = holdings(game)
                refunds_before = refunds(game, product)
                tasks_before = met_tasks(game, level + 1)
                lines = activity_lines(name, level, dice, product)
                if took := kill_during(game, name, lines, dice.uniform(0, seconds[name])):
                    seconds[name] = took
                check(game.send("kill"), f"kill {kill} during {name}")
                check(game.send(MENU), f"the start after kill {kill} during {name}")
                refunds_after = refunds(game, product)
                check_refunds(refunds_before, refunds_after, product)
                after = holdings(game)
                if losses := paid_for(before, after, name, refunds_after[0] > refunds_before[0]):
                    raise Fault(f"kill {kill} during {name} lost {', '.join(losses)}")
                if name in SAME_EACH_TIME and (short := purchases.shortfall(lines, before, after, took is not None)):
                    raise Fault(f"kill {kill} during {name} paid for more than it holds: {', '.join(short)}")
                if name == "refresh" and refreshed(before, after):
                    if not (after[1]["reset bonus"] or (after[0]["HardMoney"] or 0) > (before[0]["HardMoney"] or 0)):
                        raise Fault(f"kill {kill} during refresh set the farm back without its bonus")
                    tasks_before, level = [], 0
                tasks_after = met_tasks(game, level + 1)
                if any(after < old for old, after in zip(tasks_before, tasks_after)):
                    raise Fault(f"kill {kill} during {name} lost met tasks: {tasks_before} -> {tasks_after}")
                while tasks_after[-1] == 3 and level + 1 < LEVELS:
                    level += 1
                    tasks_after = met_tasks(game, level + 1)
            check(game.send(f"level 0 {level}"), "a level after the kills")
            check(game.send("play 150"), "a match after the kills")
            return None
        except Fault as fault:
            return f"kill seed {seed}: {fault} (log: {log.read_text()[-400:]})"
        finally:
            game.close()


def older_save(dice):
    """A "DataMaps" of the first versions, and the tasks it holds as met and as rewarded: by slot, by level and pool
    index."""
    locations, met, rewarded = [], set(), set()
    for slot in sorted(dice.sample(range(LOCATIONS), OLDER_LOCATIONS)):
        levels = []
        for level in range(dice.randrange(OLDER_LEVELS)):
            tasks = []
            for pool in range(3):
                if dice.random() < 0.7:
                    met.add((slot, level, pool))
                    money = int(dice.random() < 0.5)
                    if money:
                        rewarded.add((slot, level, pool))
                    tasks.append(f'<base_task_{pool} progress="100000" money="{money}" />')
            levels.append(f'<level{level} task_id_0="0" task_id_1="1" task_id_2="2">{"".join(tasks)}</level{level}>')
        locations.append(f'<map_{slot} open_map="1">{"".join(levels)}</map_{slot}>')
    return f"<root>{''.join(locations)}</root>", met, rewarded


def first_start(options, seed, text, delay=None):
    """What the first start of an older save, or of a new player's without `text`, leaves, with a kill `delay` seconds
    after it began and a start after it."""
    with scratch_folder() as folder:
        save, log = Path(folder) / "save", Path(folder) / "drive.log"
        game = Game(drive_command(options.drive, save, "--profile", "returning", "--seed", str(seed)), log)
        try:
            if text is not None:
                check(game.send(f"pref DataMaps text {quoted(text)}"), "the older save")
            # A new player's first start writes it too; storing it stores the profile before the kill may come, which
            # would make the next start a fresh install's.
            check(game.send(f"pref TaskDataBaseVersion int {DESIGN_VERSION}"), "the older save's version")
            started = time.monotonic()
            if delay is not None:
                kill_during(game, "the first start", (MENU,), delay)
                check(game.send("kill"), "the kill during the first start")
            check(game.send(MENU), "the first start")
            seconds = time.monotonic() - started
            # Quitting writes every file.
            check(game.send("restart"), "a restart")
            check(game.send(MENU), "the start after it")
            prefs = check(game.send("stored"), "stored")["prefs"]
            counters = {key: value for key, value in prefs.items() if COUNTERS.fullmatch(key)}
            return FirstStart(story_progress(save), counters, seconds, CONVERTED_AGAIN in log.read_text())
        except Fault as fault:
            raise Fault(f"{fault} (log: {log.read_text()[-400:]})") from fault
        finally:
            game.close()


def tally(progress):
    """How many task files the locations hold, and how many of them hold a task met and a reward taken."""
    tasks = [task for location in progress.values() for task in location.values()]
    return len(tasks), sum(met for met, _ in tasks), sum(rewarded for _, rewarded in tasks)


def held(files, task):
    """Whether the files hold a task, by slot, level and pool index, as met and as rewarded."""
    slot, *place = task
    return files.get(slot, {}).get(tuple(place), (False, False))


def differences(expected, found):
    files, counters, files_found, counters_found = expected.files, expected.counters, found.files, found.counters
    told = []
    if split := [slot for slot in sorted(files) if files_found.get(slot) != files[slot]]:
        (tasks, met, rewarded), (tasks_found, met_found, rewarded_found) = tally(files), tally(files_found)
        told.append(f"locations {split} hold {tasks_found} of {tasks} task files, {met_found} of {met} tasks met and "
                    f"{rewarded_found} of {rewarded} rewards taken")
    told += [f"{key}: {counters.get(key)} -> {counters_found.get(key)}" for key in sorted({*counters, *counters_found})
             if counters_found.get(key) != counters.get(key)]
    return told


def convert(seed, options):
    """The first start of an older version's save and of a new player's, each killed at a random moment as often as
    asked, each time on a save of its own: the next start must hold all that the older save held, as a first start
    that was not killed does."""
    dice = random.Random(seed)
    told = []
    for name, (text, met, rewarded) in (("older save", older_save(dice)), ("new player", (None, set(), set()))):
        try:
            cut_short = convert_killed(options, seed, dice, text, met, rewarded)
            told.append(f"{cut_short} of {options.first_starts} for the {name}")
        except Fault as fault:
            return f"kill seed {seed}, {name}: {fault}"
    print(f"kill seed {seed}: kills that cut the conversion short, which the next start did again, "
          f"{' and '.join(told)}", flush=True)
    return None


def convert_killed(options, seed, dice, text, met, rewarded):
    """How many kills cut the conversion short."""
    whole = first_start(options, seed, text)
    missing = [task for task in sorted(met) if not held(whole.files, task)[0]]
    missing += [task for task in sorted(rewarded) if not held(whole.files, task)[1]]
    if missing:
        raise Fault(f"a first start that was not killed lost the older save's tasks {missing[:6]}")
    cut_short = 0
    for kill in range(options.first_starts):
        delay = dice.uniform(0, whole.seconds)
        killed = first_start(options, seed, text, delay)
        if told := differences(whole, killed):
            raise Fault(f"kill {kill + 1}, {delay:.3f} s into the first start, split the save: {'; '.join(told)}")
        cut_short += killed.converted_again
    return cut_short
