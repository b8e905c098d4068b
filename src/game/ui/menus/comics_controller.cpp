/*
 * Runs the intro comics: silences the background music meanwhile, reports progress to analytics
 * and picks where the player goes next. The stored IsShowComix mark steers it. Until the mark is
 * 1, leaving unloads the comics and activates the location; afterwards the back node shows and
 * leaving reloads the start.
 */
#include "engine/audio/audio_source.h"
#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/scenes/start_game.h"
#include "game/core/state/application_controller.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

bool WereComicsShown() {
    return platform::Prefs().GetInt(PlayerPrefsController::IsShowComix) == 1;
}

void Report(const char* status) {
    BaseAnalyticsController::SendCustom("ComixInfo", {{"Status", status}});
}

/// The intro comics, which lead a new player into the first match and anyone else back to the start.
class ComicsController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("back", _back);
        fields.Operation("Skip", this, &ComicsController::Skip);
        fields.Operation("CompleteComics", this, &ComicsController::CompleteComics);
    }

private:
    void OnStart() override {
        // Kept in a field so that OnDestroy revives the very source that was silenced here, even
        // if backMusic has changed by then.
        _audioSource = ApplicationController::backMusic;
        if (_audioSource) _audioSource->SetEnabled(false);
        if (!WereComicsShown()) Report("Start");
        _back->SetActive(WereComicsShown());
    }

    void OnDestroy() override {
        if (_audioSource) {
            _audioSource->SetEnabled(true);
            _audioSource->Play();
        }
        // The mark is written only here, so Skip and CompleteComics still see a first viewing as
        // the first. Skipping that one therefore reports "Start", "FirstSkip" and "End"; skipping
        // a later one reports just "Skip".
        if (WereComicsShown()) return;
        Report("End");
        platform::Prefs().SetInt(PlayerPrefsController::IsShowComix, 1);
    }

    void Skip() {
        Report(WereComicsShown() ? "Skip" : "FirstSkip");
        CompleteComics();
    }

    void CompleteComics() {
        WereComicsShown() ? StartGame::ReloadStart() : StartGame::UnloadComicsAndActivateLocation();
    }

    engine::Ref<engine::Node> _back;
    engine::Ref<engine::AudioSource> _audioSource;
};

ENGINE_COMPONENT(ComicsController);

}  // namespace

}  // namespace nebrix
