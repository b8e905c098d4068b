"""The story played in order on one save, through the menus, as a player meets them."""

import random
import re
import tempfile
from collections import Counter
from dataclasses import dataclass

import driver
import story
from driver import Fault, Session

# The global level of a new player, until the game first stores one.
START_LEVEL = 2
# What a player taps to close whatever stands between a match and the next, the first found first: after a win he
# goes on, after a loss he tries again.
CLOSERS = ["InterstitialAd/Close", "OpenedContent/Buttons/Continue", "BonusPopup/Buttons/Claim", "Task1/Claim",
           "Task2/Claim", "Task3/Claim"]
AFTER_WIN = [*CLOSERS, "NextLocation", "AfterGame/Continue"]
AFTER_LOSS = [*CLOSERS, "AfterGame/ContinueForm/Retry", "AfterGame/Continue"]
PRE_LEVEL = "PreLevel/Popup/Panel/Header/Title"
# How long a player without energy puts the game aside, and how often at most before giving up.
ENERGY_BREAK_SECONDS = 1800
ENERGY_BREAKS = 12
# How many taps or short waits the results may take before the map shows.
STEPS = 60
# A level not won in so many tries stops the story.
TRIES = 10


@dataclass
class Match:
    """One match of a story."""
    location: str
    level: int
    # Counted from 1.
    attempt: int
    # The global difficulty on arriving at the match and after it.
    difficulty: int
    after: int
    mode: str
    # Whether its main task was met, which moves the map on.
    won: bool
    # The player's points and the most that a bot made.
    points: int
    best_bot: int
    # How often a bot swallowed the player.
    swallowed: int
    seconds: int
    # The wall-clock time spent waiting for energy before it.
    waited: int


class Player:
    """Goes through the menus as a player does, and plays with the driver's player."""

    def __init__(self, game):
        self.game = game
        self.waited = 0

    def difficulty(self):
        value = self.game.do("pref GlobalDifficultyLevel")["value"]
        return START_LEVEL if value is None else int(value)

    def controls(self):
        return [control["path"] for control in self.game.do("ui")["controls"]]

    def texts(self):
        return {text["path"]: text["text"] for text in self.game.do("ui")["texts"]}

    def on_screen(self):
        """The controls that a tap would reach, and the texts of whatever lies over the screen."""
        answer = self.game.ask("ui") or {"controls": [], "texts": []}
        return ([control["path"] for control in answer["controls"]] +
                [f"{text['path']} {text['text']!r}" for text in answer["texts"] if "/Overlays/" in text["path"]])

    def open_map(self):
        self.game.do("until scene Start")
        self.game.do("tap Play")
        self.game.do("until scene Map")

    def open_place(self, location):
        """The location's card in the places menu, as a player goes to a location other than the one the map shows.
        A special one that he lacks he buys first."""
        self.game.do("until state loading == false")
        self.game.do("dismiss")
        self.game.do("tap Places")
        self.game.do("wait 1")
        self.game.do(f"tap {'Common' if location.is_common else 'Special'}")
        self.game.do("wait 1")
        if not location.is_common:
            self.buy(location)
        # The card chooses the location, and the map shows it once the menu closes.
        self.game.do(f'tap "{location.title if location.is_common else location.name + "Card/Body"}"')
        self.game.do("tap PlacesMenu/Close")
        self.game.do("until state loading == true 5")

    def buy(self, location):
        """From its locked card in the places menu, through the shop's sheet, unless it is open already, as the
        calendar may open one."""
        if not self.game.ask(f"tap {location.name}Card/Body/LockedState/Shop"):
            return
        self.game.do("wait 1.5")
        self.game.do(f"tap {location.name}Pack/Buy")
        self.game.do("until shown Confirm 3")
        self.game.do("wait 0.4")
        self.game.do("tap Confirm")
        self.game.do("wait 1")
        self.game.do("tap ShopWindow/Close")
        self.game.do("wait 1")

    def open_pre_level(self):
        """The map's play button, under whatever the map shows on arrival. Answers the level's title."""
        self.game.do("until state loading == false")
        self.game.do("dismiss")
        self.game.do("until reachable Stage/Play")
        self.game.do("tap Stage/Play")
        self.game.do("until shown Buttons/Play")
        # The form slides in, and its play button rises into place after it.
        self.game.do("wait 1.5")
        return next(text for path, text in self.texts().items() if path.endswith(PRE_LEVEL))

    def start(self):
        """From the pre-level popup into the match, waiting for energy where it has run out."""
        for _ in range(ENERGY_BREAKS):
            self.game.do("tap Buttons/Play")
            if self.game.ask("until state match.running == false 10"):
                return
            self.game.do("tap EnergyPopup/Panel/Close")
            self.game.do("until gone EnergyPopup")
            self.game.do(f"clock +{ENERGY_BREAK_SECONDS}")
            self.waited += ENERGY_BREAK_SECONDS
            self.game.do("wait 1")
        raise Fault("energy never came back")

    def play(self):
        answer = self.game.do(f"play {driver.PATIENCE_SECONDS}")
        self.game.do("until over 1")
        return answer["swallowed"], self.game.do("state")["match"]

    def move_on(self, won):
        """From the results to the map, as a player taps through. After a loss he taps the retry instead, and
        answers whether that brought the match back."""
        wanted = list(AFTER_WIN if won else AFTER_LOSS)
        present = []
        for _ in range(STEPS):
            if self.game.do("state")["scene"] == "Map":
                return False
            present = self.controls()
            target = next((each for each in wanted if any(path.endswith(each) for path in present)), None)
            if target is None:
                self.game.do("wait 0.5")
                continue
            self.game.do(f"tap {target}")
            if "Retry" not in target:
                self.game.do("wait 0.5")
            elif self.game.ask("until reachable TapToPlay 10"):
                return True
            else:
                # No energy for it: the popup that says so goes, and the map waits.
                self.game.do("key Escape")
                wanted.remove(target)
        raise Fault(f"stuck after a match among {present}")

    def level(self, title):
        """One try of the level that the map leads to next, or of the one just lost when its retry has loaded."""
        if title is None:
            title = self.open_pre_level()
            self.start()
        level = int(re.fullmatch(r".+ (\d+)/\d+", title).group(1))
        slot = int(self.game.do("pref SelectedPlayerMap")["value"] or 0)
        difficulty, waited = self.difficulty(), self.waited
        swallowed, match = self.play()
        self.waited = 0
        # The map moves on only once the main task is met, which a match won may leave open.
        passed = self.game.do(f"tasks {slot} {level - 1}")["tasks"][0]["met"]
        best_bot = max((bot["score"] for bot in match["bots"]), default=0)
        return title, Match(story.locations()[slot].name, level, 0, difficulty, self.difficulty(), match["mode"],
                            passed, match["player"]["score"], best_bot, swallowed, round(match["seconds"]), waited)


def bought_after(seed, common, special):
    """How many of the common locations a buyer has finished when he buys each special location, drawn for each
    story: from the first location to the last, each as likely."""
    draw = random.Random(seed)
    return {location.name: draw.randint(1, len(common)) for location in special}


def next_place(common, special, won, purchases, standing):
    """Where a player goes on before his next level, when it is not the location that the map shows: a special
    location that he buys now, or, once that is done, the common location that he stood at before it."""
    finished = sum(won[location.name] == story.LEVELS for location in common)
    due = [location for location in special if purchases[location.name] <= finished and not won[location.name]]
    if due:
        return due[0]
    if not standing.is_common and won[standing.name] == story.LEVELS and finished < len(common):
        return common[finished]
    return None


def play_story(seed, places, levels, report, overlays=()):
    """Plays the locations on a new save until so many levels are won, retrying what is lost, and reports every
    match. The common ones come in order; the player buys each special one as `bought_after` draws it, and plays it
    through."""
    common = [location for location in places if location.is_common]
    special = [location for location in places if not location.is_common]
    purchases = bought_after(seed, common, special)
    with tempfile.TemporaryDirectory(dir=driver.SCRATCH) as saves:
        game = Session(seed, saves, overlays)
        player = Player(game)
        try:
            player.open_map()
            tries, passed, won, title, standing = Counter(), set(), Counter(), None, common[0]
            while sum(won.values()) < levels:
                place = title is None and next_place(common, special, won, purchases, standing)
                if place:
                    player.open_place(place)
                    standing = place
                title, match = player.level(title)
                if (match.location, match.level) in passed:
                    raise Fault(f"the map led back to {match.location} {match.level} once it was won")
                tries[match.location, match.level] += 1
                match.attempt = tries[match.location, match.level]
                report(match)
                if match.won:
                    won[match.location] += 1
                    passed.add((match.location, match.level))
                elif match.attempt == TRIES:
                    raise Fault(f"{match.location} {match.level} was lost {TRIES} times running")
                if not player.move_on(match.won):
                    title = None
        except Fault as fault:
            raise Fault(f"{fault}; on screen: {', '.join(player.on_screen())}") from fault
        finally:
            game.close()
