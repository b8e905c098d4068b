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


class Fault(Exception):
    """The game crashed, logged an error, met a dead end or lost something."""


def scratch_folder():
    return tempfile.TemporaryDirectory(dir=SCRATCH, prefix="nebrix-abuse-")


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
