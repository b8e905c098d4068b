"""The campaign's shape. Change these, then run `write` and `play`."""

# A main task's target lies so many standard deviations on the easy side of par, which is what the driver's player
# makes of that location and mode. It wins half of its matches at 0, five in six at 1, and all from 3 on.
GRACE_BY_SLOT = {0: 10, 1: 5, 2: 1.4, 3: 1.1, 4: 1, 7: 0.7, 12: 0, 17: -0.55, 22: -1, 24: -1.1}
# Added within a location: it opens gently, and lets the player breathe after each third.
GRACE_BY_LEVEL = [8, 0.6, 0.4, 0.2, 0, 0.6, 0.3, 0.1, 0, -0.1, 0.5, 0.1, 0, -0.1, 0]
# Added by block: the second comes when a location is started over, which should be a lap of honour.
GRACE_BY_BLOCK = [0, 1.2]
# Added to a main task's figure where the rivals take what it counts: the points of a map that is cleared, or kills
# of bots that fight back. The adaptive difficulty makes them stronger as the player does well, and at its upper
# rows they take many of the kills that a fresh save leaves to the player.
GRACE_BY_MODE = {"PvPUnlimited": 1.2, "DeathMatch": 1.8, "BattleRoyale": 3.0}
# From this grace on, a main task may be of a kind that sets no figure to reach.
GENTLE = 2.5
# The standard deviation of a mode's figure, as a share of its par.
SPREAD = {"Classic": 0.11, "DeathMatch": 0.18, "BattleRoyale": 0.13, "Elimination": 0.13, "Solo": 0.07,
          "Unlimited": 0.08, "PvPUnlimited": 0.08}
# More grace for the blocks that the driver's player did not win in five tries. An eased boss may be beaten
# in either way.
EASED = {
    "Paris 6a": 1.2, "Paris 7a": 1.2, "Western 10a": 1.2, "Western 14a": 1.2, "Castle 10a": 1.2,
    "Goblins 10a": 1.2, "Goblins 12a": 1.2, "Goblins 14a": 1.2, "Necro 8a": 1.2, "Farm2 11a": 1.2,
    "Farm2 14a": 1.2, "Town2 12a": 1.2, "Town2 15a": 1.2, "City2 7a": 1.2, "City2 13a": 1.2, "Dino 14a": 1.2,
    "Military2 9a": 1.2, "Forest2 7a": 1.2, "Forest2 8a": 2.4, "Apocalypse 2a": 3.6, "Apocalypse 13a": 1.2,
    "Candy2 3a": 1.2, "Candy2 5a": 1.2, "Candy2 8a": 1.2, "Candy2 13a": 2.4, "ELVES 2a": 3.6, "ELVES 6a": 1.2,
    "ELVES 8a": 2.4, "ELVES 12a": 2.4, "Dungeon 5a": 1.2, "Dungeon 9a": 2.4, "Dungeon 12a": 1.2,
    "Dungeon 14a": 2.4, "House 15b": 1.2, "ELVES 8b": 1.2, "Candy 12a": 1.2, "Candy 15a": 1.2, "Park 14a": 1.2,
    "Western 3a": 1.2, "Western 14b": 1.2, "Town2 7a": 2.4, "Dino 5a": 1.2, "Military2 15a": 1.2, "House2 2a": 2.4,
    "House2 5a": 1.2, "Apocalypse 3a": 1.2, "Apocalypse 7a": 1.2, "Candy2 12a": 1.2, "Candy2 13b": 1.2,
    "Candy2 15a": 1.2, "ELVES 2b": 1.2, "Dungeon 4a": 1.2, "Necro 2a": 1.2, "Farm2 10a": 1.2, "Town2 5a": 1.2,
    "Town2 14a": 1.2, "Dino 14b": 1.2, "Military2 10a": 1.2, "House2 10a": 1.2, "House2 12a": 1.2, "Apocalypse 5a": 1.2,
    "Apocalypse 7b": 1.2, "Apocalypse 12b": 1.2, "Apocalypse 14a": 1.2, "Candy2 3b": 1.2, "Candy2 11a": 1.2,
    "ELVES 7a": 1.2, "ELVES 10a": 1.2, "Dungeon 3a": 1.2, "Dungeon 7a": 1.2, "Dungeon 11a": 1.2,
    "Dungeon 11b": 1.2,
    # Bosses that the story, played along one save, lost again and again at every difficulty.
    "House 15a": 1.2, "Forest 15a": 1.2, "City 15a": 1.2, "Winter 15a": 1.2, "Castle 15a": 1.2, "Necro 15a": 1.2,
    "Dungeon 15a": 1.2, "Park 15a": 1.2, "Western 15a": 1.2, "Farm2 15a": 1.2, "House2 15a": 1.2,
    "City2 15a": 1.2,
    # Bosses to be beaten on points, lost again and again by swallowing the boss, which the lower rows make easier.
    "Military 15a": 1.2, "Paris 15a": 1.2, "Dino 15a": 1.2, "Apocalypse 15a": 1.2,
    # Blocks that the story lost again and again down to the lower rows.
    "Western 13a": 1.2, "Candy 10a": 1.2, "City2 8a": 1.2, "Dino 3a": 1.2}

# What side tasks ask for, as a share of par or of the scene's stock.
SIDE_SHARE_BY_SLOT = {0: 0.25, 4: 0.5, 24: 0.75}

# A main task's coins by the number of levels before it. A side task pays half, or gems, or boosters.
COINS_BY_POSITION = {0: 100, 15: 130, 150: 230, 260: 400, 375: 700}


def at(curve, x):
    """Straight lines between the curve's points."""
    points = sorted(curve.items())
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return points[-1][1]
