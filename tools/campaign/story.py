"""What the campaign's tools read from the game's data."""

import functools
import os
import subprocess
from collections import Counter
from dataclasses import dataclass
from pathlib import Path

import yaml

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(os.environ.get("NEBRIX_BUILD", ROOT / "build"))
CATALOGUES = ROOT / "data/catalogues"
LEVELS = 15
TASKS_IN_BLOCK = 3
# The gems that the game asks for a location without a price.
NO_PRICE = 9999


@functools.cache
def catalogue(name):
    return yaml.safe_load((CATALOGUES / f"{name}.yaml").read_text())


def boosters():
    return [catalogue(name) for name in catalogue("BoostersContainer")["boosters"]]


def open_boosters(stars):
    return [booster for booster in boosters() if booster.get("starsToUnlock", 0) <= stars]


def open_skins(stars):
    """The ids of the skins that so many stars have opened, the newest last."""
    skins = catalogue("GlobalSkins")["data"]
    earned = [(skin.get("starsToUnlock", 0), skin_id) for skin_id, skin in enumerate(skins)
              if skin["defaultSkinType"] in ("Opened", "Stars")]
    return [skin_id for needed, skin_id in sorted(earned) if needed <= stars]


@dataclass(frozen=True)
class Task:
    kind: str
    words: tuple
    reward: str

    @staticmethod
    def parse(text):
        goal, reward = text.split(" > ")
        kind, *words = goal.split()
        return Task(kind, tuple(words), reward)

    @property
    def goal(self):
        return " ".join((self.kind, *self.words))

    @property
    def target(self):
        return next((int(word) for word in self.words if word.isdigit()), 0)

    @property
    def subject(self):
        """The object or booster that it names."""
        return next((word for word in self.words if not word.isdigit() and "=" not in word), None)

    def reference(self, name):
        return next((int(word.split("=")[1]) for word in self.words if word.startswith(name + "=")), None)


@dataclass(frozen=True)
class Block:
    """Three tasks that are played together. The first decides the win."""
    location: "Location"
    level: int
    index: int
    mode: str
    tasks: tuple

    def __str__(self):
        return f"{self.location.name} {self.level + 1}{'abcdef'[self.index]}"


@dataclass(frozen=True)
class Thing:
    level: int
    landmark: str
    criteria: tuple


@dataclass(frozen=True)
class Location:
    slot: int
    name: str
    scene_id: int
    # What a player has at least on arriving. A special location can be bought at any time.
    stars: int
    is_common: bool
    # The name that its card and its map show, in English.
    title: str

    @property
    def story(self):
        """A location whose levels are not written yet has none."""
        if not (CATALOGUES / f"Story/{self.name}.yaml").exists():
            return {"levels": [], "levelRewards": {}}
        return catalogue(f"Story/{self.name}")

    def blocks(self):
        for number, level in enumerate(self.story["levels"]):
            tasks = [Task.parse(text) for text in level["tasks"]]
            for index, first in enumerate(range(0, len(tasks), TASKS_IN_BLOCK)):
                yield Block(self, number, index, level["mode"], tuple(tasks[first:first + TASKS_IN_BLOCK]))

    @functools.cache
    def things(self):
        scene = next((ROOT / "data/scenes").glob(f"{self.scene_id:02}_*")).stem.split("_", 1)[1]
        census = subprocess.check_output([BUILD / "nebrix-location", scene, "--census"], text=True)
        rows = (line.split() for line in census.splitlines())
        return [Thing(int(level), landmark, tuple(criteria)) for level, landmark, *criteria in rows]

    @functools.cache
    def stock(self, largest):
        """How many things up to that level each group, base kind and colour has."""
        return Counter(name for thing in self.things() if thing.level <= largest
                       for name in thing.criteria if name != "None")

    @functools.cache
    def landmarks(self, largest):
        return Counter(thing.landmark for thing in self.things() if thing.level <= largest and thing.landmark != "None")


@functools.cache
def locations():
    names = yaml.safe_load((ROOT / "data/text/locations.yaml").read_text())
    return [Location(slot, entry["locationType"], entry["sceneId"], entry.get("starsToUnlock", 0),
                     entry.get("cardType") != "Special", names[f"Locations/{entry['sceneLocalizeName']}"]["en"])
            for slot, entry in enumerate(catalogue("GlobalData")["maps"])]


def first_lap(stars_a_level):
    """Each level of the common locations in turn, with what a player who earns so many stars in it takes home."""
    for location in (location for location in locations() if location.is_common):
        for block in (block for block in location.blocks() if block.index == 0):
            rewards = [task.reward for task in block.tasks[:stars_a_level]]
            yield location, block, [*rewards, *filter(None, [location.story["levelRewards"].get(block.level)])]


@functools.cache
def arrivals():
    """The fewest stars that a player can have in each location without the shop, who has saved every gem to open it
    and those before it early. He earns two or three stars a level."""
    fewest = {location.name: location.stars for location in locations()}
    prices = catalogue("MapHardCostDataContainer")["mapHardCostData"]
    for stars_a_level in (2, 3):
        stars, gems = 0, 0
        for _, _, rewards in first_lap(stars_a_level):
            stars += stars_a_level
            gems += sum(int(reward.split()[0]) for reward in rewards if reward.endswith(" gems"))
            cost = 0
            for location in (location for location in locations() if location.is_common and location.stars > stars):
                cost += prices.get(location.name, NO_PRICE)
                if cost > gems:
                    break
                fewest[location.name] = min(fewest[location.name], stars)
    return fewest
