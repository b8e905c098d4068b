"""Random input over seeds x profiles x service failures: no crash, logged error or dead end."""

import itertools
from pathlib import Path

from game import drive_command, first_error, run_script, scratch_folder

NAME = "monkey"
PROFILES = ("fresh", "returning", "complete")
FAILURES = ("none", "network fail", "network silent", "ads fail", "ads silent", "store fail", "store silent",
            "remote fail", "remote silent")


def add_arguments(parser):
    parser.add_argument("--seeds", type=int, default=4)
    parser.add_argument("--inputs", type=int, default=2000, help="monkey inputs a run")
    parser.add_argument("--profiles", default=",".join(PROFILES))
    parser.add_argument("--failures", default=",".join(FAILURES), help="service failures, comma-separated")


def cases(options):
    seeds = range(options.seed, options.seed + options.seeds)
    return list(itertools.product(seeds, options.profiles.split(","), options.failures.split(",")))


def run(case, options):
    seed, profile, failure = case
    script = [] if failure == "none" else [f"service {failure}"]
    script.append(f"monkey {options.inputs}")
    with scratch_folder() as saves:
        command = drive_command(options.drive, Path(saves), "--profile", profile, "--seed", str(seed))
        error = first_error(*run_script(command, script))
    return error and f"monkey seed {seed}, {profile}, {failure}: {error}"
