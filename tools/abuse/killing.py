"""Kills at random moments, saves included: the game starts every time and keeps what was stored before."""

import random
import threading
import time
from pathlib import Path

from game import Fault, Game, drive_command, keepers, lost, scratch_folder

NAME = "kill"
MENU = "until scene Start 60"
SHOP = ("tap Play", "until scene Map", "dismiss", "tap Shop", "wait 1")
# Gems from the stand-in store.
BUY = (*SHOP, "tap GemsSmall/Buy", "until shown Confirm 3", "wait 0.4", "tap Confirm", "wait 1")
# Coins for gems: the one activity that spends. Its price may go only with what it buys.
SPEND = (*SHOP, "tap Coins/Plus", "wait 1", "tap Coins2000/Buy", "until shown BonusPopup 6", "wait 0.3", "tap Claim",
         "wait 0.6")
GEMS_A_CARD, COINS_A_CARD = 10, 2000
# What runs when the kill comes, and about how long it takes in real seconds. A match plays the first level of the
# first location whose tasks are not all met yet.
ACTIVITIES = (("match", 6.0), ("buy", 3.0), ("spend", 4.0), ("wait", 1.0), ("restart", 1.5))
LEVELS = 15
# Enough to pay for every coin card of a long run.
GEMS = 1_000_000


def activity_lines(name, level):
    return {"match": (f"level 0 {level}", "play 150", "until over 5"), "buy": BUY, "spend": SPEND,
            "wait": ("wait 4",), "restart": ("restart", MENU)}[name]
def add_arguments(parser):
    parser.add_argument("--games", type=int, default=3, help="save folders, each in a game of its own")
    parser.add_argument("--kills", type=int, default=40, help="kills in each")


def cases(options):
    return list(range(options.seed, options.seed + options.games))


def check(answer, doing):
    if not answer["ok"]:
        raise Fault(f"{doing}: {answer['error']}")
    return answer


def kill_during(game, lines, delay):
    """Plays the lines and kills the game `delay` seconds after the first, whether they are through by then or not.
    The seconds that the lines took when they were through first."""
    killed = threading.Event()
    timer = threading.Timer(delay, lambda: killed.set() or game.kill_game())
    started = time.monotonic()
    timer.start()
    for line in lines:
        answer = game.send(line)
        if killed.is_set():
            break
        check(answer, line)
    took = None if killed.is_set() else time.monotonic() - started
    timer.join()
    return took


def met_tasks(game, levels):
    """How many of each level's three tasks are met, up to the level being played."""
    return [sum(task["met"] for task in check(game.send(f"tasks 0 {level}"), "tasks")["tasks"])
            for level in range(levels)]


def paid_for(before, after):
    """The keepers that went down or away, but for gems that went for the coins they buy."""
    spent = (before.get("HardMoney") or 0) - (after.get("HardMoney") or 0)
    earned = (after.get("Zints") or 0) - (before.get("Zints") or 0)
    if 0 < spent and spent % GEMS_A_CARD == 0 and earned >= spent // GEMS_A_CARD * COINS_A_CARD:
        before = {**before, "HardMoney": after["HardMoney"]}
    return lost(before, after)


def run(seed, options):
    dice = random.Random(seed)
    with scratch_folder() as saves:
        log = Path(saves) / "drive.log"
        game = Game(drive_command(options.drive, Path(saves) / "save", "--profile", "returning", "--seed", str(seed)),
                    log)
        try:
            check(game.send(f"pref HardMoney int {GEMS}"), "the gems to spend")
            check(game.send(MENU), "the first start")
            check(game.send("restart"), "the first restart")
            check(game.send(MENU), "the first start")
            # How long each activity takes here, so that most kills land inside one.
            seconds = dict(ACTIVITIES)
            level = 0
            for kill in range(options.kills):
                before = keepers(check(game.send("stored"), "stored"))
                tasks_before = met_tasks(game, level + 1)
                name = dice.choice(ACTIVITIES)[0]
                if took := kill_during(game, activity_lines(name, level), dice.uniform(0, seconds[name])):
                    seconds[name] = took
                check(game.send("kill"), f"kill {kill} during {name}")
                check(game.send(MENU), f"the start after kill {kill} during {name}")
                if losses := paid_for(before, keepers(check(game.send("stored"), "stored"))):
                    raise Fault(f"kill {kill} during {name} lost {', '.join(losses)}")
                tasks_after = met_tasks(game, level + 1)
                if any(after < old for old, after in zip(tasks_before, tasks_after)):
                    raise Fault(f"kill {kill} during {name} lost met tasks: {tasks_before} -> {tasks_after}")
                if tasks_after[-1] == 3 and level + 1 < LEVELS:
                    level += 1
            check(game.send(f"level 0 {level}"), "a level after the kills")
            check(game.send("play 150"), "a match after the kills")
            return None
        except Fault as fault:
            return f"kill seed {seed}: {fault} (log: {log.read_text()[-400:]})"
        finally:
            game.close()
