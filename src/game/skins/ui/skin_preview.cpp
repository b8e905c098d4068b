/*
 * Draws a skin's 3D model in a small scene of its own and shows the camera's texture as a picture
 * in the UI, beside the skin's name, level and ability marks. SkinPreview creates the stage
 * without a parent, so it has to pass its own enabling, disabling and destruction on to it.
 * SetSkin picks the level to show, and the stage swaps the model only when that choice changes.
 */
#include "game/skins/ui/skin_preview.h"

#include "engine/animation/animation.h"
#include "engine/data/codecs.h"
#include "engine/effects/particle_system.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/state/application_controller.h"
#include "game/skins/base_skin.h"
#include "game/skins/skin_view.h"

namespace nebrix {
namespace {

constexpr float kPortraitCameraSize = 1.5f;
constexpr float kLandscapeCameraSize = 3;

/// A backdrop, and the ids of the skins that stand before it.
class SkinPreviewLocation final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("skins", _skins).Range(0); }
    // An id in several lists turns on each of those backdrops, and an id in none leaves them all
    // off.
    void ShowFor(int skinId) { node().SetActive(std::ranges::count(_skins, skinId) > 0); }

private:
    std::vector<int> _skins;
};

ENGINE_COMPONENT(SkinPreviewLocation);

void RunInRealTime(engine::Node& model) {
    for (auto* motion : model.GetAllInChildren<engine::Animation>()) motion->SetUnscaledTime(true);
    for (auto* particles : model.GetAllInChildren<engine::ParticleSystem>()) particles->settings().unscaledTime = true;
}

}  // namespace

ENGINE_COMPONENT(SkinPreviewStage);
ENGINE_COMPONENT(SkinPreview);

void SkinPreviewStage::Describe(engine::Fields& fields) {
    fields.Required("camera", _camera);
    fields.Required("skinParent", _skinParent);
    fields.Required("locationParent", _locationParent);
}

void SkinPreviewStage::ShowModel(int skinId, const SkinLevel& level, bool withAbilityEffect) {
    const std::pair wanted{&level, withAbilityEffect};
    // The exchange records the wanted pair and returns the former one. Levels are compared by
    // address, so the same level with the same flag stops here, while a level-up points to another
    // entry and gets a new model.
    if (std::exchange(_shown, wanted) == wanted) return;
    if (_currentRenderingSkin) {
        _currentRenderingSkin->SetActive(false);
        _currentRenderingSkin->Destroy();
    }
    _currentRenderingSkin = level.model.Instantiate(*_skinParent);
    if (withAbilityEffect) _currentRenderingSkin->Require<SkinView>().AddAbilityEffect();
    // Comes after AddAbilityEffect, so that particles it puts under the model run in real time
    // too.
    RunInRealTime(*_currentRenderingSkin);
    // Inactive backdrops have to be searched as well, or one that ShowFor switched off could not
    // come back.
    for (auto* location : _locationParent->GetAllInChildren<SkinPreviewLocation>(engine::Search::IncludeInactive)) {
        location->ShowFor(skinId);
    }
}

void SkinPreviewStage::PlayUpgradeEffect() {
    _upgradeEffects.emplace_back(ApplicationController::prefabs().respawnEffectSkinsMenu.Instantiate(*_skinParent));
}

void SkinPreviewStage::OnDisable() {
    for (const auto& effect : std::exchange(_upgradeEffects, {})) {
        if (effect) effect->Destroy();
    }
}

void SkinPreview::Describe(engine::Fields& fields) {
    fields.Required("stage", _stageTemplate);
    fields.Required("picture", _picture);
    fields.Required("frostAbility", _frostAbility);
    fields.Required("magnetoAbility", _magnetoAbility);
    fields.Required("otherAbility", _otherAbility);
    fields.Required("skinName", _skinName);
    fields.Required("level", _level);
    fields.Required("maxLevelFrame", _maxLevelFrame);
    fields.Required("levelProgress", _levelProgress);
    fields.Required("bar", _bar);
    fields.Required("defaultBar", _defaultBar);
    fields.Required("completedBar", _completedBar);
    fields.Required("vipLabel", _vipLabel);
}

void SkinPreview::OnCreate() {
    // The picture and FitCamera both use the stage's camera, so the stage is made first.
    _stage = _stageTemplate.Instantiate();
    _picture->SetSprite(engine::Sprite(_stage->camera().texture()));
    engine::Screen::onResized().Connect(this, &SkinPreview::FitCamera);
    FitCamera();
}

void SkinPreview::OnEnable() {
    _stage->node().SetActive(true);
}

void SkinPreview::OnDisable() {
    if (_stage) _stage->node().SetActive(false);
}

void SkinPreview::OnDestroy() {
    if (_stage) _stage->node().Destroy();
}

void SkinPreview::FitCamera() {
    _stage->camera().SetOrthographicSize(engine::Screen::IsLandscape() ? kLandscapeCameraSize : kPortraitCameraSize);
}

void SkinPreview::SetSkin(const BaseSkin& skin, int skinId) {
    const bool isOwned = skin.skinType == SkinType::Opened;
    const bool hasAbility = skin.currentLevel().isHaveAbility;
    _stage->ShowModel(skinId, isOwned ? skin.currentLevel() : skin.levelData.back(), isOwned && hasAbility);

    _frostAbility->SetActive(skin.name == "Frost");
    _magnetoAbility->SetActive(skin.name == "Kestrow");
    // At most one of the three marks is on. The first two go by name alone; this one reads the
    // state they were just given, so it has to come last.
    _otherAbility->SetActive(hasAbility && !_frostAbility->activeSelf() && !_magnetoAbility->activeSelf());

    _skinName->SetTerm(skin.GetSkinNameTerm());
    _maxLevelFrame->SetActive(skin.IsMaxLevel());
    _levelProgress->SetActive(isOwned);
    if (isOwned) ShowLevel(skin);
}

void SkinPreview::ShowLevel(const BaseSkin& skin) {
    // The first level empties the bar and the last one fills it: level 3 of 5 gives 2 / 4 = 0.5.
    // The lower bound of 1 prevents a division by zero for a skin with a single level.
    const int steps = std::max(skin.GetMaxShowedLevel() - 1, 1);
    _bar->SetFillAmount(static_cast<float>(skin.GetShowedLevel() - 1) / static_cast<float>(steps));
    _bar->SetSprite(skin.IsMaxLevel() ? _completedBar : _defaultBar);
    _level->SetParameter("$", skin.GetShowedLevel());
}

}  // namespace nebrix
