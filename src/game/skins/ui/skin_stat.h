#pragma once

#include <span>
#include <string>

#include "engine/scene/component.h"
#include "game/skins/abilities/skin_ability.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace nebrix {

/// One of a skin's numbers, with what it may become.
class SkinStat final : public engine::Component {
public:
    /// "12.35 (+1)" or "0 (max 7)", to two decimals. A delta that rounds to nothing is left out.
    static std::string FormatNumbers(float value, float delta, bool withPlus, bool isMax);
    /// Shows an ability's lines and hides the spare rows. With `next`, each line also shows its gain.
    static void ShowAll(std::span<const engine::Ref<SkinStat>> rows, std::span<const SkinStatViewParameters> lines,
                        std::span<const SkinStatViewParameters> next = {});

    void Describe(engine::Fields& fields) override;
    void SetNumbers(float value, float delta = 0, bool withPlus = false, bool isMax = false);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _number;
    engine::Ref<engine::Label> _name;
};

}  // namespace nebrix
