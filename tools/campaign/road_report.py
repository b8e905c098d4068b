"""The story as played along one save: the tables and the chart that `progress` writes from every match it played."""

import csv
import dataclasses
import statistics
from collections import Counter, defaultdict

import report
import story
from road import TRIES, Match

LEVELS = range(9)
# The global levels from here on are the upper half.
UPPER = 5
RIVAL_MODES = ("Classic", "DeathMatch")
FIELDS = [field.name for field in dataclasses.fields(Match)]


def read_matches(path):
    """`(story, match)` for each row of the file that `progress` writes as it plays."""
    def value(row, name):
        if name in ("location", "mode"):
            return row[name]
        return row[name] == "True" if name == "won" else int(row[name])

    with open(path) as file:
        return [(row["story"], Match(**{name: value(row, name) for name in FIELDS})) for row in csv.DictReader(file)]


def percent(part, whole):
    return f"{round(100 * part / whole)}%" if whole else "--"


class Road:
    """Every match of every story, `(story, match)` in the order played."""

    def __init__(self, played):
        self.played = played
        self.stories = sorted({name for name, _ in played})
        # (location, level) to each story's matches of it.
        self.tries = defaultdict(lambda: defaultdict(list))
        for name, match in played:
            self.tries[match.location, match.level][name].append(match)

    def levels(self, locations=None):
        """Each level that a story won, with its matches."""
        names = None if locations is None else {location.name for location in locations}
        return [matches for (location, _), by_story in self.tries.items() if names is None or location in names
                for matches in by_story.values() if matches[-1].won]

    def matches(self, locations=None):
        return [match for level in self.levels(locations) for match in level]

    def first_tries(self, locations=None):
        levels = self.levels(locations)
        return sum(level[0].won for level in levels), len(levels)

    def retries_after_loss(self):
        """Pairs of a lost match and the next try of the same level."""
        return [(lost, next_try) for by_story in self.tries.values() for matches in by_story.values()
                for lost, next_try in zip(matches, matches[1:])]


def group_rows(road):
    rows = []
    for group in report.groups():
        won, levels = road.first_tries(group)
        if not levels:
            continue
        tries = [len(level) for level in road.levels(group)]
        rows.append(f"| {', '.join(location.name for location in group)} | {percent(won, levels)} | "
                    f"{percent(sum(count > 2 for count in tries), levels)} | {max(tries)} | {levels} |")
    return rows


def location_rows(road):
    rows = []
    for location in story.locations():
        levels = road.levels([location])
        if not levels:
            continue
        matches = road.matches([location])
        seconds = defaultdict(int)
        for match in matches:
            seconds[match.difficulty] += match.seconds
        total = sum(seconds.values())
        shares = [percent(seconds[level], total) if seconds[level] else "" for level in LEVELS]
        won = sum(level[0].won for level in levels)
        rows.append(f"| {location.name} | {percent(won, len(levels))} | {len(matches) - len(levels)} | "
                    + " | ".join(shares) + " |")
    return rows


def pinned(road):
    """The locations in which a story spent every match at the top or the bottom row."""
    found = []
    for location in story.locations():
        for name in road.stories:
            rows = {match.difficulty for (where, _), by_story in road.tries.items() if where == location.name
                    for match in by_story.get(name, [])}
            if rows in ({0}, {max(LEVELS)}):
                found.append(f"{location.name} at {rows.pop()} in story {name}")
    return found


def rival_rows(road):
    rows = []
    for level in LEVELS:
        matches = [match for _, match in road.played if match.mode in RIVAL_MODES and match.difficulty == level]
        if not matches:
            continue
        ratios = [match.best_bot / match.points for match in matches if match.points]
        deaths = [match for match in matches if match.mode == "DeathMatch"]
        rows.append(f"| {level} | {len(matches)} | {statistics.median(ratios):.2f} | "
                    f"{sum(match.best_bot > match.points for match in matches)} | "
                    f"{sum(match.swallowed > 0 for match in deaths)} of {len(deaths)} |")
    return rows


def rivals_above(road, lowest):
    matches = [match for _, match in road.played if match.mode in RIVAL_MODES and match.difficulty >= lowest]
    ratios = [match.best_bot / match.points for match in matches if match.points]
    deaths = [match for match in matches if match.mode == "DeathMatch"]
    return (statistics.median(ratios) if ratios else None, sum(match.best_bot > match.points for match in matches),
            sum(match.swallowed > 0 for match in deaths), len(deaths), len(matches))


def ended_early(road):
    """Where a story stopped before the others' last level: at one lost too often, or where the map led back."""
    won = Counter(name for name, match in road.played if match.won)
    last = {name: match for name, match in road.played}
    return [f"{match.location} {match.level} in story {name}" for name, match in last.items()
            if won[name] < max(won.values()) or not match.won]


def purchases(road):
    """Where each story came to each special location: after the common location that it played last before."""
    found = []
    special = {location.name for location in story.locations() if not location.is_common}
    for name in road.stories:
        before = None
        for story_name, match in road.played:
            if story_name != name:
                continue
            if match.location in special and match.level == 1 and match.attempt == 1:
                found.append(f"{match.location} after {before} at global level {match.difficulty} in story {name}")
            elif match.location not in special:
                before = match.location
    return found


def summary(road):
    levels = road.levels()
    tries = [len(level) for level in levels]
    retries = road.retries_after_loss()
    easier = sum(next_try.difficulty < lost.difficulty for lost, next_try in retries)
    harder = sum(next_try.difficulty > lost.difficulty for lost, next_try in retries)
    ratio, bot_firsts, swallowing, deaths, rival_matches = rivals_above(road, UPPER)
    lines = [
        "# The story along one save", "",
        f"Written by `tools/campaign/progress`: {len(road.stories)} stories on fresh seeds, each played in order on one "
        f"save through the menus, with the adaptive difficulty, rewards and unlocks live, a lost level retried and the "
        f"special locations bought. "
        f"[story.csv](story.csv) gives for each level the tries and the global level on arrival in each story, "
        f"[matches.csv](matches.csv) every match.", "",
        "![Global level and first-try wins along the story](story.svg)", "",
        f"- Stories that ended before the last level (lost {TRIES} times running, or the map led back to a level "
        f"won): {'; '.join(ended_early(road)) or 'none'}.",
        f"- Levels won: {len(levels)}; needing five tries or more: {sum(count >= 5 for count in tries)}; more than two:"
        f" {percent(sum(count > 2 for count in tries), len(levels))}.",
        f"- A retry after a loss came at a lower global level {percent(easier, len(retries))} of the time, at a "
        f"higher one {percent(harder, len(retries))} ({len(retries)} retries).",
        f"- Classic and death matches from global level {UPPER} on ({rival_matches}): the best bot's points over the "
        f"player's on median {'--' if ratio is None else f'{ratio:.2f}'}; first places lost to a bot {bot_firsts}; "
        f"death matches in which a bot swallowed the player {swallowing} of {deaths}.",
        f"- Special locations, bought after as many common locations as drawn for each story: "
        f"{'; '.join(purchases(road)) or 'none'}.",
        f"- Locations spent wholly at the top or bottom row: {'; '.join(pinned(road)) or 'none'}.", "",
        "| Locations | Won at the first try | Levels with more than two tries | Most tries | Levels |",
        "|---|---|---|---|---|", *group_rows(road), "",
        "Share of match time at each global level:", "",
        "| Location | First-try wins | Retries | " + " | ".join(str(level) for level in LEVELS) + " |",
        "|---|---|---|" + "---|" * len(LEVELS), *location_rows(road), "",
        "Rivals in Classic and death matches, by the global level on arrival:", "",
        "| Global level | Matches | Best bot's points over the player's, median | First places lost to a bot | "
        "Death matches in which a bot swallowed the player |", "|---|---|---|---|---|", *rival_rows(road)]
    return "\n".join(lines) + "\n"


def level_table(road):
    rows = [["location", "level", "mode", *(f"tries {name}" for name in road.stories),
             *(f"arrival {name}" for name in road.stories)]]
    for (location, level), by_story in road.tries.items():
        mode = next(iter(by_story.values()))[0].mode
        rows.append([location, level, mode,
                     *(len(by_story[name]) if by_story.get(name) and by_story[name][-1].won else "" for name in
                       road.stories),
                     *(by_story[name][0].difficulty if by_story.get(name) else "" for name in road.stories)])
    return rows


def chart(road):
    left, top, width, height = 50, 40, 760, 200
    count = story.LEVELS * len(story.locations())
    x = lambda index: left + width * index / count  # noqa: E731
    y_level = lambda level: top + height - height * level / max(LEVELS)  # noqa: E731
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="820" height="330" font-family="sans-serif" '
             'font-size="12">', '<rect width="820" height="330" fill="white"/>',
             f'<text x="{left}" y="24" font-size="15">Mean global level on arrival (line) and first-try wins '
             f'(bars, 0 to 100%) along the story</text>']
    for level in range(0, 9, 2):
        parts += [f'<path d="M{left} {y_level(level)}H{left + width}" stroke="#ddd"/>',
                  f'<text x="{left - 6}" y="{y_level(level) + 4}" text-anchor="end">{level}</text>']
    slots = {location.name: location.slot for location in story.locations()}
    for location in story.locations():
        won, levels = road.first_tries([location])
        if levels:
            bar = height * won / levels
            parts.append(f'<rect x="{x(location.slot * story.LEVELS) + 2}" y="{top + height - bar}" '
                         f'width="{width * story.LEVELS / count - 4}" height="{bar}" fill="#b79bff" opacity="0.6"/>')
        label_y = top + height + 14 + 14 * (location.slot % 3)
        parts.append(f'<text x="{x((location.slot + 0.5) * story.LEVELS)}" y="{label_y}" text-anchor="middle">'
                     f'{location.name}</text>')
    points = []
    for (location, level), by_story in road.tries.items():
        arrivals = [matches[0].difficulty for matches in by_story.values()]
        points.append((slots[location] * story.LEVELS + level - 1, statistics.mean(arrivals)))
    line = " ".join(f"{x(index + 0.5):.1f},{y_level(level):.1f}" for index, level in sorted(points))
    parts.append(f'<polyline points="{line}" fill="none" stroke="#e2492f" stroke-width="2"/>')
    return "\n".join(parts) + "\n</svg>\n"


def write(road, folder):
    folder.mkdir(parents=True, exist_ok=True)
    with open(folder / "story.csv", "w") as file:
        csv.writer(file, lineterminator="\n").writerows(level_table(road))
    (folder / "story.md").write_text(summary(road))
    (folder / "story.svg").write_text(chart(road))
