#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

namespace engine {
class Camera;
class Image;
class Label;
}  // namespace engine

namespace nebrix {

class BaseSkin;
struct SkinLevel;

/// The small 3D scene of a preview: a camera that draws on a texture, a place for the model, and its backdrops.
class SkinPreviewStage final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Camera& camera() const { return *_camera; }
    /// Replaces the model, and keeps it moving whatever the time scale. One that is shown already runs on.
    void ShowModel(int skinId, const SkinLevel& level, bool withAbilityEffect);
    /// Upgrade effects last until the stage is switched off.
    void PlayUpgradeEffect();

private:
    void OnDisable() override;

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Node> _skinParent;
    engine::Ref<engine::Node> _locationParent;
    engine::Ref<engine::Node> _currentRenderingSkin;
    std::pair<const SkinLevel*, bool> _shown{};
    std::vector<engine::Ref<engine::Node>> _upgradeEffects;
};

/// A skin's moving model, with its name and its level.
class SkinPreview final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    SkinPreviewStage& stage() const { return *_stage; }
    /// A skin that the player does not own shows its last model.
    void SetSkin(const BaseSkin& skin, int skinId);
    void SetVIPStatus(bool isVip) { _vipLabel->SetActive(isVip); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FitCamera();
    void ShowLevel(const BaseSkin& skin);

    engine::Template<SkinPreviewStage> _stageTemplate;
    engine::Ref<SkinPreviewStage> _stage;
    engine::Ref<engine::Image> _picture;
    engine::Ref<engine::Node> _frostAbility;
    engine::Ref<engine::Node> _magnetoAbility;
    engine::Ref<engine::Node> _otherAbility;
    engine::Ref<engine::Label> _skinName;
    engine::Ref<engine::Label> _level;
    engine::Ref<engine::Node> _maxLevelFrame;
    engine::Ref<engine::Node> _levelProgress;
    engine::Ref<engine::Image> _bar;
    engine::Sprite _defaultBar;
    engine::Sprite _completedBar;
    engine::Ref<engine::Node> _vipLabel;
};

}  // namespace nebrix
