"""The table, the summary and the chart in docs/campaign/. `rows` maps each played block to its row."""

import csv

import curves
import story

FOLDER = story.ROOT / "docs/campaign"
GROUP = 5


def describe(block):
    return "; ".join(task.goal for task in block.tasks)


def read_table():
    if not (FOLDER / "levels.csv").exists():
        return []
    with open(FOLDER / "levels.csv") as file:
        return list(csv.DictReader(file))


def side_tasks(rows):
    """For each kind, whether each of its side tasks was met."""
    met = {}
    for block, row in rows.items():
        for task, mark in zip(block.tasks[1:], row["side tasks met"]):
            met.setdefault(task.kind, []).append(mark == "y")
    return dict(sorted(met.items()))


def failures(rows):
    return ([row["fault"] for row in rows.values() if row["fault"]] +
            [f"{block} was never won" for block, row in rows.items() if row["won on try"] == "never"] +
            [f"{block} is won by standing still" for block, row in rows.items() if row["standing still"] == "wins"] +
            [f"no {kind} was met" for kind, met in side_tasks(rows).items() if not any(met)])


def first_tries(rows, locations, index=0):
    """The percentage won at once."""
    tries = [row["won on try"] for block, row in rows.items() if block.location in locations and block.index == index]
    return round(100 * tries.count("1") / len(tries)) if tries else None


def groups():
    locations = story.locations()
    return [locations[first:first + GROUP] for first in range(0, len(locations), GROUP)]


def summary(rows):
    lines = ["# The campaign as played", "",
             f"Written by `tools/campaign/play` from {len(rows)} blocks; [levels.csv](levels.csv) has a row for each.",
             "", "![First-try wins](wins.svg)", "",
             "| Locations | Won at the first try | After starting over |", "|---|---|---|"]
    for group in groups():
        rates = (first_tries(rows, group, index) for index in (0, 1))
        lines.append(f"| {', '.join(location.name for location in group)} | " +
                     " | ".join("not played" if rate is None else f"{rate}%" for rate in rates) + " |")
    lines += ["", f"{len(curves.EASED)} blocks were eased after they lost on these seeds, which flatters their rates.",
              "", f"Failures: {'; '.join(failures(rows)) or 'none'}.", "",
              "Side tasks count only the matches that winning took, and one more where a skin or booster is asked for.",
              "", "| Side task | Met | Of |", "|---|---|---|"]
    lines += [f"| {kind} | {sum(met)} | {len(met)} |" for kind, met in side_tasks(rows).items()]
    return "\n".join(lines) + "\n"


def chart(rows):
    left, floor, step, scale = 50, 250, 30, 2
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="820" height="330" font-family="sans-serif" font-size="12">',
             '<rect width="820" height="330" fill="white"/>',
             f'<text x="{left}" y="24" font-size="15">Levels won at the first try, and the mean of five locations</text>']
    for percent in range(0, 101, 25):
        y = floor - percent * scale
        parts += [f'<path d="M{left} {y}H800" stroke="#ddd"/>',
                  f'<text x="{left - 6}" y="{y + 4}" text-anchor="end">{percent}%</text>']
    for location in story.locations():
        x, height = left + location.slot * step, (first_tries(rows, [location]) or 0) * scale
        parts += [f'<rect x="{x + 4}" y="{floor - height}" width="{step - 8}" height="{height}" fill="#b79bff"/>',
                  f'<text x="{x + step / 2}" y="{floor + 14 + 14 * (location.slot % 3)}" text-anchor="middle">'
                  f'{location.name}</text>']
    for group in groups():
        x, y = left + group[0].slot * step, floor - (first_tries(rows, group) or 0) * scale
        parts.append(f'<path d="M{x} {y}h{len(group) * step}" stroke="#e2492f" stroke-width="3"/>')
    return "\n".join(parts) + "\n</svg>\n"


def write(rows):
    FOLDER.mkdir(exist_ok=True)
    with open(FOLDER / "levels.csv", "w") as file:
        table = csv.DictWriter(file, next(iter(rows.values())).keys(), lineterminator="\n")
        table.writeheader()
        table.writerows(rows.values())
    (FOLDER / "README.md").write_text(summary(rows))
    (FOLDER / "wins.svg").write_text(chart(rows))
