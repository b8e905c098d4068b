/*
 * Keeps a label with two parameters in front of its parent hole: the text is set at start and on
 * request, the placement in each late update.
 */
#include "game/match/holes/name.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/text/markup.h"
#include "engine/ui/label.h"
#include "game/core/state/local_information.h"
#include "game/match/eatable.h"

namespace nebrix {

ENGINE_COMPONENT(Name);

void Name::Describe(engine::Fields& fields) {
    fields.Required("colorList", _colorList);
    fields.Optional("zKoef", _zKoef);
    fields.Optional("textScale", _textScale);
    fields.Optional("growth", _growth);
}

void Name::OnStart() {
    node().Require<engine::Label>().SetColor(engine::Looks().Pick(_colorList));
    UpdateName();
}

void Name::UpdateName() {
    const engine::Node& hole = *node().parent();
    // Stored levels count from 0, so a stored 2 is shown as 3; a hole without an entry shows 1.
    const int* level = LocalInformation::enemiesLevels.Find(engine::Ref(hole.Get<IEatable>()));
    SetName(hole.name(), level ? *level + 1 : 1);
}

void Name::SetName(std::string_view name, int level) {
    auto& label = node().Require<engine::Label>();
    // Escaped so that markup characters in a name appear as plain text.
    label.SetParameter("0", engine::EscapeMarkup(name));
    label.SetParameter("1", level);
}

// It lies flat, and is raised with the hole's size so that the camera sees it just in front of the rim.
void Name::OnLateUpdate() {
    const engine::Node& hole = *node().parent();
    const engine::Vec3 center = hole.position();
    const float size = hole.localScale().z;
    node().SetPosition({center.x, size, center.z - size * _zKoef});
    node().SetRotation(engine::AngleAxis(90, engine::kRight));
    // The parent's scale multiplies this one, hence the power less one: with size 4, growth 0.5
    // and text scale 1, it is 0.5 here and 2 in the world.
    node().SetLocalScale(engine::Vec3(_textScale * std::pow(size, _growth - 1)));
}

}  // namespace nebrix
