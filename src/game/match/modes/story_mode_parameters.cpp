/*
 * Describes the configurable fields of each story mode and creates the handler that plays it. The
 * field descriptions build on one another: a derived class first calls its parent's Describe and
 * then adds its own. GetModeHandler is where a set of parameters becomes a running mode, and the
 * handler it returns keeps referring to those parameters.
 */
#include "game/match/modes/story_mode_parameters.h"

#include "game/match/modes/map_progress_bar.h"
#include "game/match/modes/story/battle_royale_game_mode_handler.h"
#include "game/match/modes/story/clearing_handlers.h"
#include "game/match/modes/story/duel_handlers.h"
#include "game/match/modes/story/elimination_game_mode_handler.h"
#include "game/match/modes/story/race_handlers.h"

namespace nebrix {

// Only the concrete modes are listed. TimedModeParameters and ArenaModeParameters just contribute
// fields to them.
ENGINE_RECORD(ClassicGameModeParameters);
ENGINE_RECORD(DeathMatchGameModeParameters);
ENGINE_RECORD(BattleRoyaleGameModeParameters);
ENGINE_RECORD(EliminationGameModeParameters);
ENGINE_RECORD(SoloGameModeParameters);
ENGINE_RECORD(UnlimitedGameModeParameters);
ENGINE_RECORD(BossGameModeParameters);
ENGINE_RECORD(PvPUnlimitedModeParameters);

void TimedModeParameters::Describe(engine::Fields& fields) {
    // Without the call to the parent, the inherited fields would be left out of the description.
    BaseGameModeParameters::Describe(fields);
    fields.Required("roundTime", _roundTime).Range(1);
}

void ArenaModeParameters::Describe(engine::Fields& fields) {
    TimedModeParameters::Describe(fields);
    // At least one bot, so an arena has at least two holes once the player is added.
    fields.Required("enemiesCount", enemiesCount).Range(1);
    // Zero is accepted here and means no delay.
    fields.Required("timeToRespawnFood", timeToRespawnFood).Range(0);
}

void DeathMatchGameModeParameters::Describe(engine::Fields& fields) {
    ArenaModeParameters::Describe(fields);
    fields.Required("timeToRespawnEnemy", timeToRespawnEnemy).Range(0);
}

void EliminationGameModeParameters::Describe(engine::Fields& fields) {
    // As an arena mode this still requires roundTime, although its handler is paced by kickTime.
    ArenaModeParameters::Describe(fields);
    fields.Required("kickTime", kickTime).Range(0);
    // May be left out, in which case the member keeps its default.
    fields.Optional("nextKickText", nextKickText);
}

void BossGameModeParameters::Describe(engine::Fields& fields) {
    TimedModeParameters::Describe(fields);
    // Declared again here because this class extends the timed parameters and not the arena ones.
    // There is no enemiesCount, as a duel creates a single boss.
    fields.Required("timeToRespawnFood", timeToRespawnFood).Range(0);
    fields.Required("bossSpeed", bossSpeed).Range(0);
}

void PvPUnlimitedModeParameters::Describe(engine::Fields& fields) {
    // Built straight on the base, so no roundTime is asked for.
    BaseGameModeParameters::Describe(fields);
    fields.Required("bossSpeed", bossSpeed).Range(0);
    fields.Required("progressBarPrefab", progressBarPrefab);
}

std::shared_ptr<BaseGameModeHandler> ClassicGameModeParameters::GetModeHandler() const {
    // Each call creates a new handler, so state held in its members does not carry over between
    // matches. The handler refers back to this object, which must outlive it.
    return std::make_shared<ClassicGameModeHandler>(*this);
}

std::shared_ptr<BaseGameModeHandler> DeathMatchGameModeParameters::GetModeHandler() const {
    return std::make_shared<DeathMatchGameModeHandler>(*this);
}

std::shared_ptr<BaseGameModeHandler> BattleRoyaleGameModeParameters::GetModeHandler() const {
    return std::make_shared<BattleRoyaleGameModeHandler>(*this);
}

std::shared_ptr<BaseGameModeHandler> EliminationGameModeParameters::GetModeHandler() const {
    return std::make_shared<EliminationGameModeHandler>(*this);
}

std::shared_ptr<BaseGameModeHandler> SoloGameModeParameters::GetModeHandler() const {
    return std::make_shared<SoloGameModeHandler>(*this);
}

std::shared_ptr<BaseGameModeHandler> UnlimitedGameModeParameters::GetModeHandler() const {
    return std::make_shared<UnlimitedGameModeHandler>(*this);
}

std::shared_ptr<BaseGameModeHandler> BossGameModeParameters::GetModeHandler() const {
    return std::make_shared<BossGameModeHandler>(*this);
}

std::shared_ptr<BaseGameModeHandler> PvPUnlimitedModeParameters::GetModeHandler() const {
    // The boss speed and the bar prefab are not read here but when the handler sets up its match,
    // so this object has to be alive at that point.
    return std::make_shared<PvPUnlimitedGameModeHandler>(*this);
}

}  // namespace nebrix
