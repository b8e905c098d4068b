"""Plays one block of tasks in a process of its own, on a new save."""

import json
import os
import subprocess
import tempfile
from dataclasses import dataclass

from story import BUILD

PATIENCE_SECONDS = 900
IDLE_SECONDS = 300
# A task holds its progress and target in 16 bits, so scores above this would wrap.
HIGHEST_SCORE = 0xFFFF
# The game flushes its saves, which on a disk takes longer than the match.
SCRATCH = "/dev/shm" if os.access("/dev/shm", os.W_OK) else None


class Fault(Exception):
    """The game logged an error, crashed, or did not end a match."""


@dataclass
class Outcome:
    won: bool
    met: list
    # By the names that par.csv gives them.
    figures: dict


class Session:
    """One game kept running on one save, which answers a command at a time."""

    def __init__(self, seed, saves, overlays=()):
        options = [option for overlay in overlays for option in ("--overlay", overlay)]
        self.process = subprocess.Popen([BUILD / "nebrix-drive", "--profile", "returning", "--seed", str(seed),
                                         "--save-dir", saves, *options], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def ask(self, command):
        """The answer, or None where the command failed."""
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise Fault(f"the game ended at {command!r}")
        self.answer = json.loads(line)
        return self.answer if self.answer["ok"] else None

    def do(self, command):
        answer = self.ask(command)
        if answer is None:
            raise Fault(f"{command}: {self.answer['error']}")
        return answer

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def drive(block, seed, actions, set_up=()):
    where = f"{block.location.slot} {block.level}"
    script = ["until scene Start", *set_up, *[f"next-block {where}"] * block.index, f"level {where}", *actions,
              "state", f"tasks {where}"]
    with tempfile.TemporaryDirectory(dir=SCRATCH) as saves:
        run = subprocess.run([BUILD / "nebrix-drive", "--profile", "returning", "--seed", str(seed), "--save-dir", saves],
                             input="\n".join(script) + "\n", capture_output=True, text=True)
    answers = [json.loads(line) for line in run.stdout.splitlines()]
    if run.returncode != 0:
        error = next((answer["error"] for answer in answers if not answer["ok"]), run.stderr[-400:])
        raise Fault(f"{block}, seed {seed}: {error}")
    match, tasks = answers[-2]["match"], answers[-1]["tasks"]
    if [task["type"] for task in tasks] != [task.kind for task in block.tasks]:
        raise Fault(f"{block}: the game played other tasks")
    highest = max(hole["score"] for hole in [match["player"], *match["bots"]])
    if highest > HIGHEST_SCORE:
        raise Fault(f"{block}, seed {seed}: a hole scored {highest}, more than a task can count")
    figures = {"points": match["player"]["score"], "kills": match["player"]["kills"],
               "percent": 100 * match["eaten"] // match["objects"], "seconds": round(match["seconds"])}
    return Outcome(match["won"], [task["met"] for task in tasks], figures)


TO_THE_END = [f"play {PATIENCE_SECONDS}", "until over 1"]


def play(block, seed):
    """With the default skin, and without touching a booster."""
    return drive(block, seed, TO_THE_END)


def play_equipped(block, seed):
    """In the skin that a task asks for, and using as many boosters as one asks for."""
    skins = [f"wear {task.reference('skin')}" for task in block.tasks if task.reference("skin") is not None]
    uses = max((task.target for task in block.tasks if "UseBooster" in task.kind), default=0)
    return drive(block, seed, ["play 1", "tap LeftBar/Magneto", "play 35"] * uses + TO_THE_END, skins[:1])


def stand_still(block, seed):
    return drive(block, seed, ["tap-at 270 480", "state", "expect match.running == true", f"wait {IDLE_SECONDS}"])
