"""Damaged saves and stored texts, absurd remote values, clock jumps and a full disk: the game starts and keeps what
the undamaged files and keys hold."""

import random
import re
import shutil
import subprocess
from pathlib import Path

from game import (FILLER, KEEPER_SUFFIXES, ROOT, drive_command, first_error, keepers, lost, may_mount, on_small_disk,
                  quoted, run_script, scratch_folder)

NAME = "damage"
STORES = ("prefs.db", "plain.db", "services.db", "save.key")
# What each store's loss may take with it: the encrypted store goes with its key.
HOLDS = {"prefs.db": "prefs", "save.key": "prefs", "plain.db": "plain"}
HARMS = ("cut", "flip", "nonsense", "empty")
# The driver's command for each store of values, and its name in `stored`.
VALUE_STORES = {"pref": "prefs", "plain": "plain", "services": "services"}
ABSURD = ("-1", "0", "-2147483648", "99999999999", "1e308", "nan", "nonsense", "", "<root><", "{}")
# The remote configuration that the game reads from the save folder's settings, and the values it last activated.
REMOTE_FILE = "remote-config.yaml"
ACTIVATED = "remote/activated"
YEAR = 365 * 24 * 3600
# A start far from today, and a jump of years either way.
CLOCKS = (((), 30 * YEAR), ((), -30 * YEAR), (("--now", "1970-01-02T00:00:00"), 2 * YEAR),
          (("--now", "2199-12-31T23:00:00"), -2 * YEAR))
# A progress of a few matches, made once and then damaged in copies.
PROGRESS = ["until scene Start 60", "earn 0 2", "level 0 0", "play 150", "until over 5", "restart",
            "until scene Start 60", "stored"]
AFTER = ["wait 3", "stored", "monkey 40"]


def add_arguments(parser):
    parser.add_argument("--files", type=int, default=6, help="progress files damaged in every way")
    parser.add_argument("--texts", type=int, default=20, help="stored texts and numbers damaged in every way")
    parser.add_argument("--every-value", action="store_true",
                        help="each stored value in turn, of every store, rather than only the services' own")
    parser.add_argument("--remote", type=int, default=10,
                        help="fetches of an absurd value for every key, and as many for one key alone")
    parser.add_argument("--harms", default=",".join(HARMS), help="what is done to files and texts")
    parser.add_argument("--only", default="", help="the cases whose name has this")


def remote_keys():
    header = ROOT / "src/game/core/remote/remote_keys_container.h"
    return re.findall(r'RemoteKey \w+\{"(\w+)"', header.read_text())


def harmed(data, harm, dice):
    if harm == "cut":
        return data[:dice.randrange(max(len(data), 1))]
    if harm == "flip":
        changed = bytearray(data)
        for _ in range(dice.randint(1, 4)):
            if changed:
                changed[dice.randrange(len(changed))] ^= 1 << dice.randrange(8)
        return bytes(changed)
    if harm == "nonsense":
        return dice.randbytes(dice.randint(1, 4096))
    return b""


def harmed_value(value, harm, dice):
    """A text cut short, flipped or replaced by nonsense; a number at the ends of its range, or nonsense in its place.
    The type to store it as, and the value."""
    if isinstance(value, (int, float)) and harm == "nonsense":
        return "text", dice.choice(ABSURD)
    if isinstance(value, int):
        return "int", dice.choice(("-2147483648", "2147483647", "-1"))
    if isinstance(value, float):
        return "float", dice.choice(("3.4e38", "-3.4e38", "1e-45"))
    if harm == "cut":
        return "text", value[:dice.randrange(max(len(value), 1))]
    if harm == "flip":
        return "text", "".join(dice.choice("<>&%{}0x-'") if dice.random() < 0.2 else letter for letter in value)
    return "text", dice.choice(ABSURD)


class Baseline:
    """The save folder that every case damages a copy of, and what it held."""

    def __init__(self, options, folder):
        self.folder = folder / "baseline"
        self.options = options
        answers, status, log = run_script(self.command(self.folder, "--profile", "returning"), PROGRESS)
        if error := first_error(answers, status, log):
            raise SystemExit(f"cannot make the progress to damage: {error}")
        self.stored = answers[-1]
        self.files = sorted(path.relative_to(self.folder) for path in (self.folder / "UserData").rglob("*")
                            if path.is_file())

    def command(self, save_dir, *options, wrapper=()):
        return drive_command(self.options.drive, save_dir, "--seed", str(self.options.seed), *options,
                             wrapper=wrapper)

    def copy(self, to):
        subprocess.run(["cp", "-a", self.folder, to], check=True)
        shutil.rmtree(to / "logs", ignore_errors=True)


def cases(options):
    """Makes the baseline too, which every case copies."""
    options.scratch = scratch_folder()
    options.baseline = Baseline(options, Path(options.scratch.name))
    dice = random.Random(options.seed)
    harms = options.harms.split(",")
    found = [("file", store, harm) for store in STORES for harm in harms]
    found += [("progress", index, harm) for index in range(options.files) for harm in harms]
    found += [("text", index, harm) for index in range(options.texts) for harm in harms if harm != "empty"]
    # The services' store holds few values: each of them in turn.
    swept = VALUE_STORES if options.every_value else {"services": "services"}
    found += [("value", store, key, harm) for store, held in swept.items()
              for key in sorted(options.baseline.stored[held]) for harm in harms if harm != "empty"]
    found += [("swap", target) for target in (*STORES, "UserData", "UserData/Data", "progress file", "progress folder")]
    found += [("remote all", index) for index in range(options.remote)]
    found += [("remote file", harm) for harm in (*harms, "nested")]
    found += [("remote", dice.choice(remote_keys()), dice.choice(ABSURD)) for _ in range(options.remote)]
    found += [("clock", *start) for start in CLOCKS]
    found.append(("full disk",))
    return [case for case in found if options.only in name(case)]


def name(case):
    return " ".join(map(str, case))


def run(case, options):
    with scratch_folder() as scratch:
        try:
            error = play_case(case, options.baseline, Path(scratch) / "save", random.Random(f"{options.seed} {case}"))
        except subprocess.TimeoutExpired:
            error = "no answer in an hour"
    return error and f"damage {name(case)} (seed {options.seed}): {error}"


def in_store(store):
    """Which keepers a store holds."""
    return lambda key: key.startswith("plain ") == (store == "plain")


def expect_kept(base, answers, losing=lambda key: False):
    """The keepers that the harm could not reach, as the baseline had them."""
    stored = next(answer for answer in answers if "prefs" in answer)
    before = {key: value for key, value in keepers(base.stored).items() if not losing(key)}
    losses = lost(before, keepers(stored))
    return losses and f"lost {', '.join(losses)}"


def play_case(case, base, save, dice):
    kind = case[0]
    base.copy(save)
    options, script, losing, others = [], [], lambda key: False, None
    if kind == "file":
        path = save / case[1]
        path.write_bytes(harmed(path.read_bytes(), case[2], dice))
        if case[1] in HOLDS:
            losing = in_store(HOLDS[case[1]])
    elif kind == "progress":
        path = save / base.files[dice.randrange(len(base.files))]
        path.write_bytes(harmed(path.read_bytes(), case[2], dice))
        # A task met whose file is lost counts no more, but keeps its star.
        losing = lambda key: key.endswith(KEEPER_SUFFIXES)
    elif kind == "swap":
        swap(save / swapped(case[1], base, dice))
        if case[1] in HOLDS:
            losing = in_store(HOLDS[case[1]])
        else:
            # Progress set aside starts afresh, and the count of completed tasks with it.
            losing = lambda key: key.endswith(KEEPER_SUFFIXES)
    elif kind in ("text", "value"):
        store, key, value = pick_value(base.stored, dice) if kind == "text" else (
            case[1], case[2], base.stored[VALUE_STORES[case[1]]][case[2]])
        kind_of, harmed_text = harmed_value(value, case[-1], dice)
        script = [f"{store} {key} {kind_of} {quoted(harmed_text)}"]
        # The keepers that the value itself is: `Zints`, `plain IsNoAdsPurchased`, `owned Opened3`.
        losing = lambda kept: kept.split(" ")[-1] == key
        others = (VALUE_STORES[store], key)
    elif kind == "remote all":
        script = [f"remote {key} {quoted(dice.choice(ABSURD))}" for key in remote_keys()] + ["wait 3", "restart"]
    elif kind == "remote file":
        settings = save / "settings"
        settings.mkdir(exist_ok=True)
        (settings / REMOTE_FILE).write_bytes(remote_file(case[1], dice))
        script = ["wait 3", "restart"]
    elif kind == "remote":
        script = [f"remote {case[1]} {quoted(case[2])}", "wait 3", "restart"]
    elif kind == "clock":
        options = list(case[1])
        script = ["wait 2", f"clock {case[2]:+d}"]
    else:
        return full_disk(base, save)
    answers, status, log = run_script(base.command(save, *options), script + AFTER)
    return first_error(answers, status, log) or expect_kept(base, answers, losing) or (
        others and expect_other_keys(base, answers, *others)) or (
        kind == "remote file" and expect_remote_file_read(save / "settings" / REMOTE_FILE, answers, log))


def swapped(target, base, dice):
    if target == "progress file":
        return dice.choice(base.files)
    if target == "progress folder":
        return dice.choice(base.files).parent
    return target


def swap(path):
    """A folder where a file was, or a file where a folder was."""
    if path.is_dir():
        shutil.rmtree(path)
        path.write_text("nonsense")
    else:
        path.unlink()
        (path / "inside").mkdir(parents=True)


def remote_file(harm, dice):
    """A remote configuration with absurd values, damaged as a whole."""
    if harm == "nested":
        return "".join(f"{key}: {{a: [1, {{b: 2}}]}}\n" for key in remote_keys()).encode()
    text = "".join(f"{key}: {dice.choice(ABSURD)!r}\n" for key in remote_keys()).encode()
    return harmed(text, harm, dice)


def expect_remote_file_read(path, answers, log):
    """The game refused the file and named it, or activated some of the keys that it holds."""
    written = set(re.findall(rb"^(\w+):", path.read_bytes(), re.M))
    stored = next(answer for answer in answers if "prefs" in answer)["services"].get(ACTIVATED, "")
    activated = set(re.findall(r'key="(\w+)"', stored))
    if REMOTE_FILE in log or not written or activated & {key.decode() for key in written}:
        return None
    return f"the game neither read nor refused {REMOTE_FILE}"


def pick_value(stored, dice):
    store = dice.choice(sorted(VALUE_STORES))
    values = stored[VALUE_STORES[store]]
    key = dice.choice(sorted(values))
    return store, key, values[key]


def expect_other_keys(base, answers, store, damaged):
    """Every other key of the damaged value's store is still there."""
    stored = next(answer for answer in answers if "prefs" in answer)[store]
    gone = [key for key in base.stored[store] if key != damaged and key not in stored]
    return gone and f"{store} lost {', '.join(gone)} with {damaged}"


def full_disk(base, save):
    """Plays a match on a disk with no room left and starts again: what was stored before stays."""
    if not may_mount():
        print("full disk: skipped, as this machine lets no user mount a tmpfs")
        return None
    wrapper = on_small_disk(base.folder, save, f'(cat /dev/zero >"{save}/{FILLER}" 2>/dev/null; true)')
    full = ['expect-error "Cannot save"', 'expect-error "Cannot write"', "until scene Start 60", "level 0 0",
            "play 150", "until over 5", "restart", "until scene Start 60", "stored"]
    answers, status, log = run_script(base.command(save, wrapper=wrapper), full)
    if error := first_error(answers, status, log):
        return f"on a full disk: {error}"
    if "Cannot save" not in log:
        return "the disk never filled up"
    return expect_kept(base, answers[-1:])
