// Buttons that lead out of the game. The remote configuration decides which of them show.

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/base/text_format.h"
#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "game/core/remote/remote_keys_container.h"
#include "game/core/remote/rs_controller.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/services/web_page.h"
#include "platform/links.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using Remote = RemoteKeysContainer;

// Visibility is decided once, at creation, while the link is read afresh at each press.
class FacebookButtonController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Operation("ButtonPressed", this, &FacebookButtonController::ButtonPressed);
    }

private:
    void OnCreate() override {
        if (!RSController::RSGetRemoteBool(Remote::isFacebookButton)) node().SetActive(false);
    }

    void ButtonPressed() {
        const std::string link = RSController::RSGetRemoteString(Remote::facebookLink);
        // An empty text and "-" both stand for no link; the press then does nothing.
        if (!link.empty() && link != "-") OpenWebPage(link);
    }
};

/// Promotes another application, until the player has followed the link once.
class CrossPromoButton final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("id", _id);
        fields.Required("androidUrl", _androidUrl);
        fields.Operation("OnClick", this, &CrossPromoButton::OnClick);
    }

    int id() const { return _id; }

private:
    // Each id has its own mark: for id 7 the key is "CrossOpened7".
    std::string OpenedKey() const { return engine::Format("CrossOpened{0}", _id); }
    void Report(const char* name) const { BaseAnalyticsController::SendCustom("Cross", {{name, engine::ToText(_id)}}); }

    // Checked at every enabling, so an application whose link was followed hides itself even when
    // CrossPromoController switches it on. Otherwise each enabling reports another show, for id 7
    // as "Show_AppId" with the value "7".
    void OnEnable() override {
        if (platform::Prefs().GetInt(OpenedKey()) == 1) {
            node().SetActive(false);
        } else {
            Report("Show_AppId");
        }
    }

    void OnClick() {
        // Stored before the link opens, since that leads the player out of the game and perhaps
        // not back.
        platform::Prefs().SetInt(OpenedKey(), 1);
        Report("Click_AppId");
        platform::OpenLink(_androidUrl);
        node().SetActive(false);
    }

    int _id = 0;
    std::string _androidUrl;
};

/// Switches on at most one of its children.
class CrossPromoController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        // The order fixes the remote numbering: promotedApp1 answers to 1, promotedApp3 to 3.
        fields.Required("promotedApp1", _promotedApps[0]);
        fields.Required("promotedApp2", _promotedApps[1]);
        fields.Required("promotedApp3", _promotedApps[2]);
    }

private:
    // The remote value that asks for a random pick instead of a fixed slot. It must stay outside
    // the slot numbers, as it is tested first.
    static constexpr int kAnyApp = 99;

    void OnStart() override {
        const int appId = RSController::RSGetRemoteInt(Remote::crossId);
        if (appId == kAnyApp) {
            const std::vector<engine::Node*> allowed = AllowedApps();
            // With every application excluded nothing is switched on, and Pick never gets an empty
            // list.
            if (!allowed.empty()) engine::Dice().Pick(allowed)->SetActive(true);
        } else if (appId >= 1 && appId <= std::ssize(_promotedApps)) {
            // Remote numbers start at 1 and the array at 0, so 3 selects `_promotedApps[2]`; 0 or
            // 4 selects nothing. The exclusions are not consulted on this path.
            _promotedApps[appId - 1]->SetActive(true);
        }
    }

    /// The ids are separated by commas. One that is no number, or below 0, excludes nothing and is named in the log.
    std::vector<engine::Node*> AllowedApps() const {
        // The candidates are this node's children, not the three slots. Erasing from this local
        // list only narrows the choice and leaves the scene as it is.
        std::vector<engine::Node*> apps = node().children();
        const std::string text = RSController::RSGetRemoteString(Remote::crossExcludeIds);
        for (const std::string& part : engine::Split(text, ',')) {
            const std::string_view id = engine::Trim(part);
            // An empty part, as in "3,,5", is passed over without a warning.
            if (id.empty()) continue;
            const std::optional<int> excluded = engine::ParseInt(id);
            // From "3, x, -1, 5" the parts "x" and "-1" are logged, while 3 and 5 are still
            // excluded.
            if (!excluded || *excluded < 0) {
                RSController::WarnOfValue(Remote::crossExcludeIds, text,
                                          fmt::format("holds '{}', which is no application", id), "the others");
                continue;
            }
            // Compares the button's own id, not its position among the children. Each child must
            // therefore carry a CrossPromoButton.
            std::erase_if(apps, [&](engine::Node* app) { return app->Require<CrossPromoButton>().id() == *excluded; });
        }
        return apps;
    }

    engine::Ref<engine::Node> _promotedApps[3];
};

ENGINE_COMPONENT(FacebookButtonController);
ENGINE_COMPONENT(CrossPromoButton);
ENGINE_COMPONENT(CrossPromoController);

}  // namespace

}  // namespace nebrix
