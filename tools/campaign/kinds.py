"""Which kinds of task each mode can meet."""

# The figure that a mode's main task sets, and the kinds that set it.
MEASURED = {
    "Classic": ("points", ["FirstPlace_CollectPoints", "CollectPoints"]),
    "DeathMatch": ("kills", ["FirstPlace_AbsorbEnemies", "AbsorbEnemies"]),
    "BattleRoyale": ("kills", ["FirstPlace_AbsorbEnemies"]),
    "Elimination": ("points", ["CollectPoints"]),
    "Solo": ("percent", ["LocationPercent"]),
    "Unlimited": ("seconds", ["AbsorbAll_InTheTime"]),
    "PvPUnlimited": ("points", ["FirstPlace_CollectPoints"]),
}

# Main tasks without such a figure. Elimination reports no place, and only two modes count kills.
PLAIN = {
    "Classic": ["FirstPlace", "FirstPlace_CollectObjects", "AbsorbObjects"],
    "DeathMatch": ["FirstPlace"],
    "BattleRoyale": ["FirstPlace"],
    "Elimination": ["CollectObjects", "AbsorbObjects"],
    "Solo": ["LocationPercent", "MaximumHoleLevel"],
    "Unlimited": ["AbsorbAll_InTheTime"],
    "PvP": ["AbsorbBoss", "WinningOnPoints"],
    "PvPUnlimited": ["FirstPlace"],
}

# A block's second task is about the scene's things, and its third is one of these.
FEATS = {
    "Classic": ["CompleteOnRating", "FirstPlace_WithoutBoosters", "FirstPlace_WithoutBooster", "FirstPlace_UseSkin",
                "FirstPlace_UseBoosters", "FirstPlace_CollectObjects", "MorePointsThanBotX", "MaximumHoleLevel",
                "CollectObjectsPerSec", "DontEatUniqueObject", "FirstPlace_WithoutKills",
                "MaximumHoleLevel_WithoutAbsorbingEnemies"],
    "DeathMatch": ["YouCannotBeAbsorbed", "MoreKillsThanBotX", "FirstPlace_UseSkin", "FirstPlace_WithoutBooster",
                   "CollectPoints", "UseBooster", "MaximumHoleLevel", "WithoutBoosters"],
    "BattleRoyale": ["CompleteOnRating", "YouCannotBeAbsorbed", "WithoutBooster", "FirstPlace_UseSkin", "UseBooster"],
    "Elimination": ["CollectObjects", "CollectObjectsPerSec", "UseBooster", "WithoutBooster", "WithoutBoosters",
                    "MaximumHoleLevel_WithoutBoosters", "DontEatUniqueObject"],
    "Solo": ["LocationPercent_WithoutBoosters", "LocationPercent_WithoutBooster", "LocationPercent_UseSkin",
             "CollectPoints", "CollectObjectsPerSec", "MaximumHoleLevel_WithoutBoosters"],
    "Unlimited": ["AbsorbAll_InTheTime_WithoutBoosters", "AbsorbAll_InTheTime_WithoutBooster", "AbsorbAll_UseSkin",
                  "AbsorbAll_InTheTime_UseSkin", "AbsorbAll_WithoutBoosters", "AbsorbAll_WithoutBooster"],
    "PvP": ["YouCannotBeAbsorbed", "CollectPoints", "UseBooster", "WithoutBooster"],
    "PvPUnlimited": ["OneVsOneWinOnPoints", "MorePointsThanBotX", "CollectObjects", "FirstPlace_WithoutBoosters"],
}

# The largest things that a player can count on growing into before the mode ends.
REACH = {"BattleRoyale": 1, "PvP": 4, "PvPUnlimited": 4, "Solo": 8, "Unlimited": 9}
USUAL_REACH = 7


def reach(mode):
    return REACH.get(mode, USUAL_REACH)


def needs_equipment(kind):
    return "UseSkin" in kind or "UseBooster" in kind
