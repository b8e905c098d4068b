#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/command.h"
#include "engine/ui/interface.h"

namespace drive {

/// The interface as it stands, the way a player would see it. Good until the next frame.
class ScreenReader {
public:
    using Shown = engine::ShownNode;

    /// Something that a tap would reach, and where to tap it, in the engine's screen space.
    struct Reachable {
        const Shown* shown;
        engine::Vec2 point;
    };

    ScreenReader();

    /// The nodes with this visible text, name or end of path, from front to back, scrolled-away ones included.
    std::vector<const Shown*> Find(std::string_view target) const;
    bool Shows(std::string_view target) const;
    /// A point where nothing covers the node and its own handler, if it has one, would hear a tap.
    std::optional<engine::Vec2> TapPoint(const Shown& shown) const;

    std::vector<Reachable> Controls() const;
    /// The front-most such node's `rect` in pixels, with its `right` and `bottom` edges; for a label also the
    /// `textRect` of its lines as drawn, whose height tells the size that they were fitted to; and the controls behind
    /// it that it `covers`, those that a tap would reach and that hold a place of their own.
    Json DescribePlace(std::string_view target) const;
    Json DescribeTexts() const;
    Json DescribeControls() const;

    std::vector<std::string> TextProblems() const;
    /// Texts of the screen's canvases that are drawn over one another, leaving out those that move.
    std::vector<std::string> TextOverlaps() const;
    /// Each names the rectangles involved, so it reads the same in the next frame only when nothing moves.
    std::vector<std::string> PlacementProblems() const;

private:
    bool IsBehind(const engine::Node* node, const Shown& shown) const;
    std::vector<std::string> Covered(const Shown& over) const;

    std::vector<Shown> _shown;
};

/// Between the engine's screen space and a screenshot's, whose origin is at the top left.
engine::Vec2 FlipY(engine::Vec2 point);
engine::Rect WholeScreen();

}  // namespace drive
