/*
 * Stores the chosen orientation, announces it and shows it with a pair of nodes. Storing comes
 * before the signal, so a listener that reads the preference finds the new value.
 */
#include "game/ui/settings/settings_orientation.h"

#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "game/ui/settings/settings_prefs.h"

namespace nebrix {

ENGINE_COMPONENT(SettingsOrientation);

engine::Signal<bool>& SettingsOrientation::onOrientationChange() {
    // Created on the first call, so listeners can connect before any switch exists.
    static engine::Signal<bool> signal;
    return signal;
}

void SettingsOrientation::Choose(bool portrait) {
    SettingsPrefs::SaveIsPortraitOrientation(portrait);
    onOrientationChange().Emit(portrait);
}

void SettingsOrientation::Describe(engine::Fields& fields) {
    fields.Required("OnGo", _onGo);
    fields.Required("OffGo", _offGo);
    fields.Operation("DoSetOrientation", this, &SettingsOrientation::DoSetOrientation);
}

void SettingsOrientation::OnStart() {
    // Until a first choice is on record, both nodes keep the look they were built with.
    if (SettingsPrefs::HasIsOrientationDone()) UpdateLooks();
}

void SettingsOrientation::DoSetOrientation() {
    Choose(!SettingsPrefs::LoadIsPortraitOrientation());
    UpdateLooks();
}

void SettingsOrientation::UpdateLooks() {
    const bool portrait = SettingsPrefs::LoadIsPortraitOrientation();
    _onGo->SetActive(portrait);
    _offGo->SetActive(!portrait);
}

}  // namespace nebrix
