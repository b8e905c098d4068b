#pragma once

#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

namespace nebrix {

class BaseBonus;
class ClaimBonusButton;
class ClaimDoubleBonusButton;
class DoAnimation;
class PreAftergameUIConnector;

/// Shows one reward and grants it when it is claimed; then it fades and is gone. See BaseBonus::ShowBonusPopup.
class BonusPopup final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Notes whether it opens over the task panel, whose level it then saves.
    void Init();
    engine::Node& bonusRoot() const { return *_bonusRoot; }
    void SetBonus(BaseBonus& bonus);
    void Show(bool withSound);
    void Hide();
    void DisableCardRotation();

    /// Runs after the grant.
    void AddOnClaimCallback(std::function<void()> callback) { _onClaimBonus.Connect(this, std::move(callback)); }
    void GetBonus();
    /// For a rewarded advertisement.
    void TryGetDoubleBonus();

private:
    void OnDisable() override;
    bool IsNeedDoubleButton() const;
    void Claim(void (BaseBonus::*grant)());
    void OnBonusCollected();
    void PlayCollectEffects() const;

    engine::Ref<engine::Node> _bonusRoot;
    engine::Ref<DoAnimation> _cardRotationAnimator;
    engine::AudioClip _bonusCollectedSound;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<ClaimBonusButton> _claimBonusButton;
    engine::Ref<ClaimDoubleBonusButton> _claimDoubleBonusButton;

    engine::Signal<> _onClaimBonus;
    engine::Ref<BaseBonus> _bonus;
    engine::Ref<PreAftergameUIConnector> _preAfterGameUIConnector;
    bool _isClaimed = false;
};

}  // namespace nebrix
