"""Kills at random moments, saves included: the game starts every time and keeps what was stored before."""

import random
import threading
import time
from pathlib import Path

from game import Fault, Game, drive_command, keepers, lost, scratch_folder

NAME = "kill"
MENU = "until scene Start 60"
# What runs when the kill comes, and about how long it takes in real seconds. None of them spends.
BUY = ("tap Play", "until scene Map", "dismiss", "tap Shop", "wait 1", "tap GemsSmall/Buy", "until shown Confirm 3",
       "wait 0.4", "tap Confirm", "wait 1")
ACTIVITIES = ((("level 0 0", "play 150", "until over 5"), 6.0), (BUY, 3.0), (("wait 4",), 1.0),
              (("restart", MENU), 1.5))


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


def run(seed, options):
    dice = random.Random(seed)
    with scratch_folder() as saves:
        log = Path(saves) / "drive.log"
        game = Game(drive_command(options.drive, Path(saves) / "save", "--profile", "returning", "--seed", str(seed)),
                    log)
        try:
            check(game.send(MENU), "the first start")
            # How long each activity takes here, so that most kills land inside one.
            seconds = {lines: estimate for lines, estimate in ACTIVITIES}
            for kill in range(options.kills):
                before = keepers(check(game.send("stored"), "stored"))
                lines = dice.choice(ACTIVITIES)[0]
                line = lines[0]
                if took := kill_during(game, lines, dice.uniform(0, seconds[lines])):
                    seconds[lines] = took
                check(game.send("kill"), f"kill {kill} during {line}")
                check(game.send(MENU), f"the start after kill {kill} during {line}")
                if losses := lost(before, keepers(check(game.send("stored"), "stored"))):
                    raise Fault(f"kill {kill} during {line} lost {', '.join(losses)}")
            check(game.send("level 0 0"), "a level after the kills")
            check(game.send("play 150"), "a match after the kills")
            return None
        except Fault as fault:
            return f"kill seed {seed}: {fault} (log: {log.read_text()[-400:]})"
        finally:
            game.close()
