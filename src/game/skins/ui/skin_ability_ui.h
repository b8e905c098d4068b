#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace nebrix {

class BaseSkin;
class SkinStat;

/// The panel that describes a skin's ability. It is locked until the skin has evolved.
class SkinAbilityUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetSkin(const BaseSkin& skin);

private:
    void ShowAbility(const BaseSkin& skin);

    engine::Ref<engine::Node> _activeFrame;
    engine::Ref<engine::Node> _inactiveFrame;
    engine::Ref<engine::Node> _lockFade;
    engine::Ref<engine::CanvasGroup> _lockCanvasGroup;
    engine::Ref<engine::Node> _lock;
    engine::Ref<engine::Label> _lockLevelText;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _description;
    engine::Ref<engine::Node> _statsObject;
    std::vector<engine::Ref<SkinStat>> _stats;
};

}  // namespace nebrix
