#pragma once

#include <optional>

#include "engine/base/ordered_map.h"
#include "engine/scene/template.h"

namespace engine {
class Canvas;
}

namespace nebrix {

/// Darkens the screen and leaves single elements lit. An element is lifted by the sort order of its own Canvas, so
/// it keeps its place in its layout. The darkness stays until the last element is closed, or gone with its screen.
class TutorialHardHintController final : public engine::Object {
public:
    explicit TutorialHardHintController(engine::Template<> fade) : _fadeTemplate(std::move(fade)) {}

    void Show(engine::Canvas& target);
    void Close(engine::Canvas& target);

private:
    engine::Template<> _fadeTemplate;
    engine::Ref<engine::Canvas> _fade;
    /// With the order that each had of its own.
    engine::OrderedMap<engine::Ref<engine::Canvas>, std::optional<int>> _activeHints;
};

}  // namespace nebrix
