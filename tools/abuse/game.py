"""nebrix-drive run one command at a time, with the means to kill the game behind it without warning."""

import json
import os
import re
import signal
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# Saves are flushed often, which on a disk takes longer than the game.
SCRATCH = "/dev/shm" if os.access("/dev/shm", os.W_OK) else None

# What a player earns and buys, by store: none of it may be lost.
CURRENCIES = ("Zints", "HardMoney")
KEEPERS = (*CURRENCIES, "Stars", "FullGamesCount")
KEEPER_PREFIXES = ("LocationStars_", "_BOOSTER_LEVEL_INDEX_")
# Each location's count of completed tasks.
KEEPER_SUFFIXES = ("_CompleteTasks",)
PLAIN_KEEPERS = ("IsNoAdsPurchased",)
# The stock of each kind of booster is stored under its name.
BOOSTERS = tuple(re.findall(r"^    (\w+),", (ROOT / "src/game/boosters/booster_type.h").read_text(), re.M))
# A skin's level, and whether it is owned: its state 0.
SKIN_LEVEL, SKIN_STATE = re.compile(r"Level\d+"), re.compile(r"Opened\d+")
# Pieces of a pack that were not claimed yet, which the map shows again: "500 coins;2 Magneto", at the amounts shown,
# and under the older key at their base amounts.
UNCLAIMED_PIECES = ("UnclaimedPackPiecesAsShown", "UnclaimedPackPieces")
PIECE_KEYS = {"coins": "Zints", "gems": "HardMoney"}
MENU = "until scene Start 60"
# A line that begins with "?" taps what may not be there, such as a card that is already bought out: the activity then
# ends. One that begins with "~" goes on.
CLAIM = ("until shown BonusPopup 8", "wait 0.3", "tap BonusPopup/Buttons/Claim", "wait 0.6")
# A pack shows as many popups as it holds pieces.
MORE_CLAIMS = ("?until shown BonusPopup 2", "wait 0.3", "tap BonusPopup/Buttons/Claim", "wait 0.6")
# The map first shows the pieces of a pack that a kill left unclaimed, and the day's cards of a VIP pass.
MAP = ("tap Play", "until scene Map", "wait 0.3", *["~tap BonusPopup/Buttons/Claim"] * 3, "~until shown VipDaily 0.7",
       *["~tap ClaimCard"] * 5, "dismiss")
SHOP = (*MAP, "tap Shop", "wait 1")
BOOSTERS_MENU = (*MAP, "tap NavigationBar/Boosters", "wait 0.5")
# Boosters that the stars of the first start open, and their packs.
OPEN_BOOSTERS = ("Magneto", "Speed", "Freeze", "EnemyRadar")
PACKS = ("Starter", "Duel", "Grand")
SKIN_CARDS = ("ElectricityCard", "GroundCard")
# The reward of the first task that the match met, on the screen after it.
TASK_CLAIM = ("?until shown Task1/Claim 5", "tap Task1/Claim", *CLAIM)
# The story progress in files of its own: a folder a location ("00_" and its slot), in it a folder a level ("01_"),
# and in that a folder a task of the level's pool ("02_"). A task holds whether it is met and its reward taken; a
# level, which tasks of its pool are active.
PROGRESS_FILES = Path("UserData") / "Data"
TASK_MET, TASK_REWARDED, ACTIVE_TASKS = "26", "24", "13"
# The check that ends every progress file.
CHECK_SEED, CHECK_STEP, CHECK_MIX = 0x4E425258, 37, 0x9E3779B1
# What takes up a small disk's room.
FILLER = "filler"


class Fault(Exception):
    """The game crashed, logged an error, met a dead end or lost something."""


def check_of(data):
    """The check over bytes: their decimal digits, dealt alternately into two lanes."""
    lanes = [CHECK_SEED, CHECK_SEED]
    for position, digit in enumerate("".join(map(str, data)).encode()):
        lanes[position % 2] = (lanes[position % 2] * CHECK_STEP ^ digit) & 0xFFFFFFFF
    return ((lanes[0] + lanes[1] * CHECK_MIX) & 0xFFFFFFFF).to_bytes(4, "little")


def stored_value(path):
    """The bytes that a progress file holds, or None where the game reads it as absent."""
    try:
        data = path.read_bytes()
    except OSError:
        return None
    if len(data) < 8 or check_of(data[:-4]) != data[-4:]:
        return None
    key, payload = data[:4], data[4:-4]
    return bytes((byte - key[index % 4]) % 256 for index, byte in enumerate(payload))


def stored_flag(path):
    value = stored_value(path)
    return bool(value and value[0])


def story_progress(save):
    """Each location's tasks as its files hold them: by slot, by level and pool index, whether met and rewarded."""
    progress = {}
    for location in (save / PROGRESS_FILES).glob("00_*"):
        tasks = progress.setdefault(int(location.name[3:]), {})
        for task in location.glob("01_*/02_*"):
            tasks[int(task.parent.name[3:]), int(task.name[3:])] = (stored_flag(task / TASK_MET),
                                                                     stored_flag(task / TASK_REWARDED))
    return progress


def active_tasks(save, slot, level):
    """The pool indexes of a level's active tasks, or None where the level keeps those of its design."""
    return stored_value(save / PROGRESS_FILES / f"00_{slot}" / f"01_{level}" / ACTIVE_TASKS)


def scratch_folder():
    return tempfile.TemporaryDirectory(dir=SCRATCH, prefix="nebrix-abuse-")


def on_small_disk(source, save, prepare, kept_in=None):
    """The wrapper that runs a command on a disk of its own at `save`: a tmpfs in a user namespace with `source` copied
    in and the shell's `prepare` done (which fills it up, say). `kept_in` gets a copy of the save once the command
    ends, and the exit status stays the command's."""
    room = sum(path.stat().st_blocks for path in Path(source).rglob("*")) * 512 + 4 * 2**20
    script = f'mount -t tmpfs -o size={room} tmpfs "{save}" && cp -a "{source}/." "{save}" && {prepare} || exit 99; '
    if kept_in is None:
        script += 'exec "$0" "$@"'
    else:
        script += f'"$0" "$@"; status=$?; cp -a "{save}/." "{kept_in}"; rm -f "{kept_in}/{FILLER}"; exit $status'
    return ["unshare", "--user", "--map-root-user", "--mount", "sh", "-c", script]


def may_mount():
    """Whether this machine lets a user namespace mount a tmpfs."""
    probe = subprocess.run(["unshare", "--user", "--map-root-user", "--mount", "true"], capture_output=True)
    return probe.returncode == 0


def drive_command(drive, save_dir, *options, wrapper=()):
    return [*wrapper, str(drive), "--save-dir", str(save_dir), *options]


def run_script(command, lines, timeout=3600):
    """The answers, the exit status and the end of the log of a whole run."""
    run = subprocess.run(command, input="\n".join(lines) + "\n", capture_output=True, text=True, timeout=timeout)
    answers = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    return answers, run.returncode, run.stderr


def first_error(answers, returncode, log):
    """Why a run failed, or None."""
    failed = [answer["error"] for answer in answers if not answer["ok"]]
    if failed:
        return failed[0]
    if returncode != 0:
        return f"exit status {returncode}: {log[-600:]}"
    return None


def match_lines(level):
    """A match of a level of the first location, to its end. One without bots and without a time limit ends only when
    the location is empty, which takes the player more than two and a half minutes in the farm's ninth level."""
    return f"level 0 {level}", "play 400", "until over 5"


def common_activity_lines(name, dice):
    """What a player does between matches: buys gems, coins for gems, a booster's upgrade, a pack of boosters or a
    skin; spins the roulette; claims the map's gift, the day's calendar or a level's reward on the map; waits or
    restarts."""
    if name == "buy":
        return (*SHOP, "tap GemsSmall/Buy", "until shown Confirm 3", "wait 0.4", "tap Confirm", "wait 1")
    if name == "coins":
        # The top bar hides its buttons for a while as it counts a reward in.
        return (*SHOP, "until shown Coins/Plus 5", "tap Coins/Plus", "wait 1", "tap Coins2000/Buy", *CLAIM)
    if name == "upgrade":
        return (*BOOSTERS_MENU, f"tap Cards/{dice.choice(OPEN_BOOSTERS)}", "?tap Upgrade", "wait 1")
    if name == "pack":
        return (*BOOSTERS_MENU, "tap Header/Packs", "wait 0.5", f"?tap {dice.choice(PACKS)}/Buy", *CLAIM,
                *MORE_CLAIMS * 2)
    if name == "skin":
        card = dice.choice(SKIN_CARDS)
        return (*MAP, "tap NavigationBar/Skins", "wait 1", f"tap {card}", "~tap Buy/Active", "?tap Upgrade/Active",
                "wait 0.5")
    if name == "spin":
        return (*MAP, "tap NavigationBar/Roulette", "wait 0.5", f"?tap {dice.choice(('FreeSpin', 'GemSpin'))}/Spin",
                *CLAIM)
    if name == "gift":
        if dice.random() < 0.5:
            return (*MAP, "?tap Gift/Free", *CLAIM)
        return (*MAP, "?tap Gift/ForAd", "until shown \"Collect reward\" 6", "tap \"Collect reward\"", *CLAIM)
    if name == "calendar":
        return (*MAP, "tap Daily", "wait 0.5", "?tap Today", *CLAIM)
    if name == "level reward":
        return (*MAP, "?tap Reward/Collect", *CLAIM)
    return {"wait": ("wait 4",), "restart": ("restart", MENU)}[name]


def quoted(text):
    """One word for the driver, whatever the text holds."""
    return '"' + text.replace('"', '\\"') + '"'


def check(answer, doing):
    if not answer["ok"]:
        raise Fault(f"{doing}: {answer['error']}")
    return answer


def play_lines(game, name, lines, stopped=lambda: False):
    """Plays an activity's lines until they are through, one that begins with "?" fails, or `stopped`. Whether all
    of them went through."""
    for line in lines:
        answer = game.send(line.lstrip("?~"))
        if stopped():
            return False
        if not answer["ok"] and line.startswith("?"):
            return False
        if not line.startswith("~"):
            check(answer, f"{name}: {line}")
    return True


def met_tasks(game, levels):
    """How many of each level's three tasks are met, up to the level being played."""
    return [sum(task["met"] for task in check(game.send(f"tasks 0 {level}"), "tasks")["tasks"])
            for level in range(levels)]


class Game:
    """One nebrix-drive on one save folder, answering a command at a time."""

    def __init__(self, command, log_file):
        self._log = open(log_file, "w")
        self._process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._log,
                                         text=True, bufsize=1)

    def send(self, line):
        self._process.stdin.write(line + "\n")
        self._process.stdin.flush()
        return self.receive()

    def start(self, line):
        """Sends without waiting for the answer."""
        self._process.stdin.write(line + "\n")
        self._process.stdin.flush()

    def receive(self):
        reply = self._process.stdout.readline()
        if not reply:
            raise Fault("nebrix-drive itself ended")
        return json.loads(reply)

    def kill_game(self):
        """SIGKILL to the game's process, which the driver forked; the driver lives on."""
        pid = self._process.pid
        try:
            children = Path(f"/proc/{pid}/task/{pid}/children").read_text().split()
        except FileNotFoundError:
            # The driver itself has ended, which its next answer reports.
            return False
        for child in children:
            try:
                os.kill(int(child), signal.SIGKILL)
            except ProcessLookupError:
                pass
        return bool(children)

    def close(self):
        self._process.stdin.close()
        self._process.wait(timeout=120)
        self._log.close()


def keepers(stored):
    """The values of `stored` that only ever grow or stay, but for what is spent; a pack's pieces that are still to
    be claimed count as held."""
    prefs = stored["prefs"]
    kept = {key: prefs.get(key) for key in KEEPERS}
    kept.update({key: value for key, value in prefs.items()
                 if key.startswith(KEEPER_PREFIXES) or key.endswith(KEEPER_SUFFIXES) or key in BOOSTERS
                 or SKIN_LEVEL.fullmatch(key)})
    kept.update({f"owned {key}": value == 0 for key, value in prefs.items() if SKIN_STATE.fullmatch(key)})
    kept.update({f"plain {key}": stored["plain"].get(key) for key in PLAIN_KEEPERS})
    for piece in ";".join(str(prefs.get(key, "")) for key in UNCLAIMED_PIECES).split(";"):
        if len(words := piece.split()) == 2 and words[0].isdigit():
            key = PIECE_KEYS.get(words[1], words[1])
            kept[key] = (kept.get(key) or 0) + int(words[0])
    return kept


def lost(before, after):
    """The keepers that went down or away."""
    losses = []
    for key, old in before.items():
        new = after.get(key)
        if old is None:
            continue
        if new is None or (isinstance(old, (int, float)) and new < old) or (isinstance(old, str) and new != old):
            losses.append(f"{key}: {old} -> {new}")
    return losses
