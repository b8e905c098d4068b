/*
 * Draws the parts that a menu card and a popup tile share. Refresh reads stock, level and
 * unlocking afresh from BoostersController on each call and keeps no copy, so the owner must call
 * it after a change. Whether the kind counts as chosen is the caller's decision, passed in as
 * showsAsChosen.
 */
#include "game/boosters/ui/booster_face.h"

#include "game/boosters/booster_container.h"
#include "game/boosters/boosters_controller.h"

namespace nebrix {

ENGINE_COMPONENT(BoosterFace);

void BoosterFace::Describe(engine::Fields& fields) {
    fields.Required("boosterType", _boosterType);
    fields.Required("states", _states);
    fields.Required("icon", _icon);
    fields.Required("opened", _opened);
    fields.Required("level", _level);
    fields.Required("maxLevel", _maxLevel);
    fields.Required("countText", _countText);
    fields.Required("starsText", _starsText);
    fields.Required("levelTexts", _levelTexts);
}

void BoosterFace::Refresh(bool showsAsChosen) {
    const bool isOpened = BoostersController::IsBoosterOpened(_boosterType);
    const bool isMax = BoostersController::IsBoosterLevelMax(_boosterType);
    ShowOnly(_states, GetBoosterViewState(_boosterType, showsAsChosen));
    _icon->SetSprite(BoosterContainer::LoadFromResources(_boosterType).iconColored);
    _icon->SetGreyed(!isOpened);
    _opened->SetActive(isOpened);
    // Exactly one of the two level nodes is on.
    _level->SetActive(!isMax);
    _maxLevel->SetActive(isMax);
    _countText->SetText(std::to_string(BoostersController::GetBoostersCount(_boosterType)));
    _starsText->SetText(std::to_string(GetStarsMissing(_boosterType)));
    // The level index starts at zero, so index 2 reads as level 3.
    for (const auto& text : _levelTexts)
        text->SetParameter("$", BoostersController::GetBoosterLevelIndex(_boosterType) + 1);
}

}  // namespace nebrix
