"""Small disks, full, read-only, without room for a new file or with a few KB to a few hundred KB free: the game
plays, claims, buys, is killed and restarts there; moved to a roomy disk, its counters agree with the tasks met in its
files and its stars are at least those, no reward can be taken twice, and its coins and gems are at least what they
were less what was spent."""

import math
import random
import shutil
import subprocess
import time
from collections import Counter
from pathlib import Path

from game import (CLAIM, CURRENCIES, FILLER, MENU, Fault, Game, active_tasks, check, common_activity_lines,
                  drive_command, first_error, keepers, match_lines, met_tasks, may_mount, on_small_disk, play_lines,
                  run_script, scratch_folder, story_progress)

NAME = "disk"
DISKS = ("full", "read-only", "inodes", "free", "wal-read-only", "wal-full", "wal-nowhere")
# A save killed so that the stores' write-ahead logs hold its last commits, their index lost, and started on a disk
# that cannot make the index: read-only or full, and for "nowhere" a read-only temporary folder too. The disk becomes
# writable, or gets its room back, halfway through the activities.
WAL_DISKS = {"wal-read-only": "read-only", "wal-full": "full", "wal-nowhere": "read-only"}
# The room left on a disk with some free: drawn evenly on a log scale.
FREE = (4 * 2**10, 400 * 2**10)
# The files that the stores' databases open beside them: a write-ahead log and its index, for each of three.
STORE_FILES = 6
# What the player does there. A match claims the rewards of the tasks it met.
ACTIVITIES = ("match", "match", "match", "coins", "pack", "gift", "calendar", "level reward", "kill", "restart")
# What the game may log while it cannot save.
SAVE_ERRORS = ("Cannot save", "Cannot write", "Could not resolve all dependencies")
LEVELS = 15
# What the start logs where it makes a split save whole.
MADE_WHOLE = ("but its files hold", "wait to be claimed again")
MONEY = 100_000
# A returning player with money to spend, and the same on the roomy disk, started twice, so that what the first start
# mends is stored by the second.
BASELINE = [*(f"pref {key} int {MONEY}" for key in CURRENCIES), MENU, "restart", MENU, "stored"]
ROOMY = [MENU, "wait 2", "restart", MENU, "stored"]
# After a match: the popups of what its stars opened and an advertisement, and the way back to the start menu.
OPENED = ("~until shown OpenedContent/Buttons/Continue 3", "~tap OpenedContent/Buttons/Continue",
          "~tap InterstitialAd/Close") * 4
# The map shows first what a start gave back to be claimed again.
TO_MENU = ("~until shown AfterGame/Continue 5", "key Escape", "until scene Map 10", "wait 0.5",
           *["~tap BonusPopup/Buttons/Claim"] * 3, "dismiss", "tap Menu", MENU)
# From the map, the shop or the boosters.
BACK_TO_MENU = ("~dismiss", "~tap Menu", MENU)


def add_arguments(parser):
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--disks", default="full,read-only,inodes,free,free,free,wal-read-only,wal-full,wal-nowhere",
                        help="the disks of every seed: full, read-only, inodes (room, but no new file beyond the "
                             "stores' own), free (a room drawn, or free:KB), roomy; wal-read-only, wal-full and "
                             "wal-nowhere (the temporary folder read-only too) start a save whose last commits lie in "
                             "logs without their index, and are made writable halfway")
    parser.add_argument("--steps", type=int, default=14, help="activities on each disk")
    parser.add_argument("--split-by", metavar="DRIVE",
                        help="another nebrix-drive, such as an older build, that makes the save and plays on the small "
                             "disks; --drive starts it on the roomy one")


def cases(options):
    """Makes the baseline too, which every case copies."""
    if not may_mount():
        print("disk: skipped, as this machine lets no user mount a tmpfs")
        return []
    options.scratch = scratch_folder()
    options.baseline = Path(options.scratch.name) / "baseline"
    options.player = options.split_by or options.drive
    answers, status, log = run_script(drive_command(options.player, options.baseline, "--profile", "returning",
                                                    "--seed", str(options.seed)), BASELINE)
    if error := first_error(answers, status, log):
        raise SystemExit(f"cannot make the save to abuse: {error}")
    options.stored = answers[-1]
    found = []
    for seed in range(options.seed, options.seed + options.seeds):
        dice = random.Random(seed)
        found += [(seed, *disk_of(text, dice)) for text in options.disks.split(",")]
    return found


def disk_of(text, dice):
    """A disk's kind and, for one with some free, its room in bytes: as many KB as given, else drawn."""
    kind, _, kilobytes = text.partition(":")
    if kind != "free":
        return kind, None
    drawn = int(math.exp(dice.uniform(*map(math.log, FREE))))
    return kind, (int(kilobytes) if kilobytes else drawn // 1024) * 1024


def name(case):
    seed, disk, free = case
    return f"seed {seed}, {disk}" + (f" {free // 1024} KB" if free else "")


def preparation(disk, free, save, writable=None):
    """What makes the disk at `save` so. For a disk of WAL_DISKS, a watcher in the background makes it writable or
    frees its room once the file `writable` is there, and then removes that file."""
    filler = f'"{save}/{FILLER}"'
    if disk in WAL_DISKS:
        undo = f'mount -o remount,rw "{save}"' if WAL_DISKS[disk] == "read-only" else f"rm -f {filler}"
        watcher = (f'{{ (while [ ! -e "{writable}" ] && kill -0 $$; do sleep 0.1; done; {undo}; rm -f "{writable}") '
                   ">/dev/null 2>&1 & }")
        temporary = "mount -t tmpfs -o ro tmpfs /tmp && export TMPDIR=/tmp && " if disk == "wal-nowhere" else ""
        return f"{temporary}{preparation(WAL_DISKS[disk], free, save)} && {watcher}"
    if disk == "full":
        return f"(cat /dev/zero >{filler} 2>/dev/null; true)"
    if disk == "read-only":
        return f'mount -o remount,ro "{save}"'
    if disk == "inodes":
        return f'mount -o remount,nr_inodes=$(($(df --output=iused "{save}" | tail -n 1) + {STORE_FILES})) "{save}"'
    if disk == "free":
        return f'head -c $(($(df -B1 --output=avail "{save}" | tail -n 1) - {free})) /dev/zero >{filler}'
    return "true"


def run(case, options):
    seed, disk, free = case
    with scratch_folder() as scratch:
        small, roomy = Path(scratch) / "small", Path(scratch) / "save"
        small.mkdir()
        roomy.mkdir()
        dice = random.Random(f"{seed} {disk}")
        source, stored, logged = options.baseline, options.stored, None
        try:
            if disk in WAL_DISKS:
                source = Path(scratch) / "logged"
                stored = leave_logs(options, seed, dice, source, Path(scratch) / "small.log")
                logged = Logged(disk, Path(scratch) / "writable", stored)
            writable = logged and logged.writable
            ledger = play_small(options, seed, dice,
                                on_small_disk(source, small, preparation(disk, free, small, writable), roomy),
                                small, Path(scratch) / "small.log", logged)
            error = check_roomy(options, seed, ledger, (source, stored), roomy, name(case))
        except Fault as fault:
            error = f"{fault} (log: {(Path(scratch) / 'small.log').read_text()[-400:]})"
        except subprocess.TimeoutExpired:
            error = "no answer in an hour"
    return error and f"disk {name(case)}: {error}"


class Ledger:
    """What the activities on the small disk did to the coins and gems that the running game held: the most that
    could have been gained and spent but for tasks' rewards, and what each task's reward gave, by level and active
    slot."""

    def __init__(self):
        self.gained = dict.fromkeys(CURRENCIES, 0)
        self.spent = dict.fromkeys(CURRENCIES, 0)
        self.claims = {}

    def book(self, before, after):
        for key in CURRENCIES:
            change = after[key] - before[key]
            self.gained[key] += max(change, 0)
            self.spent[key] += max(-change, 0)

    def claim(self, task, before, after):
        """A reward of coins only; a claim cut off by a kill and claimed again is the same reward."""
        self.claims.setdefault(task, set()).add(after["Zints"] - before["Zints"])
        self.book({**before, "Zints": 0}, {**after, "Zints": 0})

    def bounds(self, base, rewarded, paid):
        """The least and the most of each currency, with the rewards that the files hold as taken, and those of up to
        `paid` claims that the files lost: a star beyond the count, which pays for the next task met, pays for its
        reward too."""
        taken = [amounts for task, amounts in self.claims.items() if task in rewarded]
        lost = sorted((max(amounts) for task, amounts in self.claims.items() if task not in rewarded), reverse=True)
        least, most = sum(map(min, taken)), sum(map(max, taken)) + sum(lost[:paid])
        return {key: (base[key] - self.spent[key] + (least if key == "Zints" else 0),
                      base[key] + self.gained[key] + (most if key == "Zints" else 0)) for key in CURRENCIES}


def currencies(game, keys=CURRENCIES):
    prefs = check(game.send("stored"), "stored")["prefs"]
    return {key: prefs.get(key) or 0 for key in keys}


def next_level(game):
    """The first level of the first location whose tasks are not all met."""
    met = met_tasks(game, LEVELS)
    return next((level for level, count in enumerate(met) if count < 3), LEVELS - 1)


def leave_logs(options, seed, dice, save, log):
    """Plays a match and buys coins on a copy of the baseline, kills the game there, so that the stores' write-ahead
    logs hold its last commits, and removes their index; what the stores held before the kill."""
    shutil.copytree(options.baseline, save)
    game = Game(drive_command(options.player, save, "--seed", str(seed)), log)
    try:
        check(game.send(MENU), "the start before the kill")
        play_match(game, Ledger(), next_level(game), "a match before the kill")
        play_lines(game, "coins before the kill", (*common_activity_lines("coins", dice), *BACK_TO_MENU))
        check(game.send("wait 1"), "the last commits before the kill")
        stored = check(game.send("stored"), "what the stores hold before the kill")
        game.kill_game()
    finally:
        game.close()
    for index in save.glob("*-shm"):
        index.unlink()
    if not any(log.stat().st_size for log in save.glob("*-wal")):
        raise Fault("no write-ahead log holds a commit after the kill")
    return stored


class Logged:
    """A save on one of WAL_DISKS, whose last commits lie in logs without their index. The game must read what its
    stores held at its first start on the small disk; where no copy of the logs can be read, at its first start once
    the disk is writable, as nothing may have been stored over them before."""

    def __init__(self, disk, writable, stored):
        self.writable, self.stored = writable, stored
        self.is_read_at_once = disk != "wal-nowhere"

    def make_writable(self):
        """Has the watcher of the small disk make it writable, and waits until it has."""
        self.writable.touch()
        while self.writable.exists():
            time.sleep(0.1)

    def check_told(self, log):
        """Where no copy of the logs can be read, the first start names each store that it cannot save, once."""
        if self.is_read_at_once:
            return
        told = Counter(line.split("Cannot save ")[1].split(" in this run:")[0]
                       for line in log.read_text().splitlines() if " in this run: " in line)
        if not told:
            raise Fault("the start on the small disk says nothing of the logs that it cannot read")
        if twice := [f"{file} {count} times" for file, count in told.items() if count > 1]:
            raise Fault(f"the start on the small disk names a store that it cannot save again: {', '.join(twice)}")

    def check_read(self, game, when):
        held, read = self.stored["prefs"], currencies(game, (*CURRENCIES, "Stars"))
        went_back = [f"{key} {read[key]} where the save holds {held.get(key)}" for key in read
                     if read[key] != (held.get(key) or 0)]
        if went_back:
            raise Fault(f"{when}, older values than the save holds: {', '.join(went_back)}")


def play_small(options, seed, dice, wrapper, small, log, logged=None):
    game = Game(drive_command(options.player, small, "--seed", str(seed), wrapper=wrapper), log)
    ledger = Ledger()
    # Whether the next start must read what a logged save holds.
    must_read = logged and logged.is_read_at_once
    try:
        for text in SAVE_ERRORS:
            check(game.send(f'expect-error "{text}"'), "the errors of a small disk")
        check(game.send(MENU), "the start on the small disk")
        if must_read:
            logged.check_read(game, "the start on the small disk")
        if logged:
            logged.check_told(log)
        for step in range(options.steps):
            if logged and step == options.steps // 2:
                logged.make_writable()
                must_read = not logged.is_read_at_once
            activity = dice.choice(ACTIVITIES)
            if activity in ("kill", "restart"):
                check(game.send(activity), f"step {step}: {activity}")
                check(game.send(MENU), f"step {step}: the start after {activity}")
                if must_read:
                    logged.check_read(game, f"step {step}: the first start on a writable disk")
                    must_read = False
                continue
            doing = f"step {step}: {activity}"
            if activity == "match":
                play_match(game, ledger, next_level(game), doing)
                continue
            before = currencies(game)
            play_lines(game, doing, common_activity_lines(activity, dice))
            ledger.book(before, currencies(game))
            play_lines(game, f"{doing}, back to the menu", BACK_TO_MENU)
        if must_read:
            check(game.send("restart"), "the last restart")
            check(game.send(MENU), "the start after the last restart")
            logged.check_read(game, "the first start on a writable disk")
    finally:
        game.close()
    return ledger


def play_match(game, ledger, level, doing):
    """A match of the level, and the claim of every task's reward that it met, each on its own."""
    before = currencies(game)
    play_lines(game, doing, (*match_lines(level), *OPENED))
    ledger.book(before, before := currencies(game))
    for slot in range(3):
        if play_lines(game, f"{doing}, claim {slot}", (f"?until shown Task{slot + 1}/Claim 2",
                                                       f"tap Task{slot + 1}/Claim", *CLAIM)):
            ledger.claim((level, slot), before, before := currencies(game))
    play_lines(game, f"{doing}, back to the menu", TO_MENU)


def check_roomy(options, seed, ledger, start, roomy, case_name):
    """Starts the save on a roomy disk, tells what its start made whole, and finds what disagrees with the ledger of
    the small disk, which began with the save folder and the stored values of `start`."""
    source, stored = start
    answers, status, log = run_script(drive_command(options.drive, roomy, "--seed", str(seed)), ROOMY)
    if error := first_error(answers, status, log):
        return f"on the roomy disk: {error}"
    for line in log.splitlines():
        if any(text in line for text in MADE_WHOLE):
            print(f"disk {case_name}: made whole: {line.split('] ')[-1]}", flush=True)
    prefs, progress = answers[-1]["prefs"], story_progress(roomy)
    # A reward taken before the small disk, which a start that read older values offered again, counts once: in what
    # was stored.
    before = story_progress(source)
    rewarded = {claim for claim in ledger.claims
                if task_rewarded(roomy, progress, *claim) and not task_rewarded(source, before, *claim)}
    faults = star_faults(prefs, progress) + reward_faults(progress)
    # Rewards that the start gave back wait on the map, as pieces still to claim.
    held_now = keepers(answers[-1])
    paid = max((prefs.get("LocationStars__0") or 0) - (prefs.get("Map_0_CompleteTasks") or 0), 0)
    for key, (least, most) in ledger.bounds(stored["prefs"], rewarded, paid).items():
        held = held_now.get(key) or 0
        if held < least:
            faults.append(f"{key} {held}, below the least of {least} they may be after what was spent")
        if held > most:
            faults.append(f"{key} {held}, above the most of {most} that was gained: a reward taken twice")
    return "; ".join(faults)


def task_rewarded(save, progress, level, slot):
    """Whether the files hold the reward of the task in that active slot of a level of the first location as taken."""
    active = active_tasks(save, 0, level)
    return progress[0].get((level, active[slot] if active else slot), (False, False))[1]


def star_faults(prefs, progress):
    """Each location's count of completed tasks is its tasks met, its stars at least as many, and the stars all of
    them. Stars beyond the count were paid for tasks that a split save lost from its files: they pay for the next tasks
    met there, so they are neither lost nor earned twice."""
    faults = []
    for slot, tasks in sorted(progress.items()):
        met = sum(completed for completed, _ in tasks.values())
        counted, starred = (prefs.get(key) or 0 for key in (f"Map_{slot}_CompleteTasks", f"LocationStars__{slot}"))
        if counted != met or starred < met:
            faults.append(f"{met} tasks met in the files of location {slot}, but Map_{slot}_CompleteTasks {counted}, "
                          f"LocationStars__{slot} {starred}: "
                          + ("stars lost" if starred < met else
                             "stars to be earned twice" if counted > met else "a count behind its files"))
    stars = sum(value for key, value in prefs.items() if key.startswith("LocationStars__"))
    if (prefs.get("Stars") or 0) != stars:
        faults.append(f"Stars {prefs.get('Stars') or 0} for {stars} of the locations")
    return faults


def reward_faults(progress):
    """No reward is taken for a task that is not met."""
    unmet = [f"{slot}/{level}/{task}" for slot, tasks in sorted(progress.items())
             for (level, task), (completed, rewarded) in sorted(tasks.items()) if rewarded and not completed]
    return [f"rewards taken for tasks not met: {', '.join(unmet)}"] if unmet else []
