#pragma once

#include "engine/text/localization.h"
#include "engine/ui/sprite.h"
#include "platform/desktop/sheet.h"

namespace platform::desktop {

class RecordRow;

/// A list of leaderboards or achievements.
class RecordSheet final : public Sheet {
public:
    void Describe(engine::Fields& fields) override;

    /// `progress`, 0 to 1, shows where the row has a bar.
    void AddRow(const engine::Sprite& icon, std::string_view title, std::string_view value, float progress = 0);

private:
    engine::Template<RecordRow> _row;
    engine::Ref<engine::Node> _list;
};

}  // namespace platform::desktop
