/*
 * Announces unlocked content one popup at a time. Unlocks wait in three stacks; Show takes one
 * entry, has the factory build the matching view, and passes the view a callback that calls Show
 * again. Closing a popup thus brings up the next, and when the stacks are empty the caller's own
 * callback runs. The stacks are shared by the whole program, so an entry is gone once its popup
 * has been built.
 */
#include "game/economy/rewards/opened_content_stack.h"

#include "engine/data/asset.h"
#include "engine/data/codecs.h"
#include "engine/host/application.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/boosters/booster_container.h"
#include "game/core/animation/do_animation.h"
#include "game/core/audio/audio_system.h"
#include "game/core/prefs/extentions.h"
#include "game/core/scenes/camera_link.h"
#include "game/core/state/application_controller.h"
#include "game/progression/store/maps_data_base.h"
#include "game/skins/skins_data_base.h"
#include "game/ui/top_bar/top_bar_view.h"

namespace nebrix {
namespace {

using App = ApplicationController;

/// The popup that announces one unlock.
class OpenedContentView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("openParticle", openParticle);
        fields.Required("ico", _ico);
        fields.Required("contentName", _contentName);
        fields.Required("openAnimation", _openAnimation);
        fields.Required("closeButton", _closeButton);
        fields.Operation("Hide", this, &OpenedContentView::Hide);
    }

    // Call once on a new instance, before Show: it connects the close button, and a second call
    // would connect it again.
    void Initialize(engine::Sprite sprite, std::string_view nameTerm) {
        _closeButton->onClick.Connect(this, &OpenedContentView::Hide);
        _ico->SetSprite(std::move(sprite));
        _contentName->SetTerm(nameTerm);
    }

    void Show(std::function<void()> onClosed) {
        _onClosed = std::move(onClosed);
        node().SetActive(true);
        _openAnimation->Play();
        // Like the reward's showcase, it has the top of the screen to itself.
        if (App::topBar) App::topBar->TempHide();
        // Without a main camera the popup still opens, just without its sound.
        if (CameraLink* camera = CameraUtility::TryGetMainCamera()) {
            Extentions::PlaySound(&camera->node(), AudioSystem::boosters().superMaxSkin.audioClip);
        }
    }

    void Hide() {
        node().SetActive(false);
        // Applies the state the bar already has, to end the hiding that Show began.
        if (App::topBar) App::topBar->SetStaticState(App::topBar->staticState(), false);
        // The callback is moved out before it is called, so a second Hide finds nothing to run.
        // Otherwise one popup could take two entries from the stacks.
        if (const auto onClosed = std::exchange(_onClosed, nullptr)) onClosed();
    }

    engine::Template<> openParticle;

private:
    engine::Ref<engine::Image> _ico;
    engine::Ref<engine::Label> _contentName;
    engine::Ref<DoAnimation> _openAnimation;
    engine::Ref<engine::Button> _closeButton;
    std::function<void()> _onClosed;
};

class OpenedContentPopUpFactory final : public engine::Record {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("locationView", _locationView);
        fields.Required("skinView", _skinView);
        fields.Required("boosterView", _boosterView);
    }

    OpenedContentView& GetBoosterView(BoosterType type) const {
        const BoosterContainer& booster = BoosterContainer::LoadFromResources(type);
        return Create(_boosterView, booster.iconColored, booster.nameTerm);
    }

    OpenedContentView& GetLocationView(int mapId) const {
        const MapData& map = MapsDataBase::GetMap(mapId).design();
        // The joined term is a temporary that lives until the end of this statement, long enough
        // for Create, which takes a view of it.
        return Create(_locationView, map.ico, "Locations/" + map.sceneLocalizeName);
    }

    OpenedContentView& GetSkinView(int skinId) const {
        const BaseSkin& skin = App::skinsData().skin(skinId);
        return Create(_skinView, skin.preview, skin.GetSkinNameTerm());
    }

private:
    using View = engine::Template<OpenedContentView>;

    // Initialize runs here, so each view that leaves the factory already has its picture, name and
    // close button. Making it visible is left to Show.
    static OpenedContentView& Create(const View& prefab, const engine::Sprite& icon, std::string_view nameTerm) {
        OpenedContentView& view = prefab.Instantiate(*App::mainCanvas);
        view.Initialize(icon, nameTerm);
        return view;
    }

    View _locationView;
    View _skinView;
    View _boosterView;
};

ENGINE_COMPONENT(OpenedContentView);
ENGINE_RECORD(OpenedContentPopUpFactory);

template <class T>
T Pop(std::vector<T>& stack) {
    // Copied out first, because `pop_back` destroys the element and returns nothing.
    const T top = stack.back();
    stack.pop_back();
    return top;
}

/// Null when nothing is left to announce.
OpenedContentView* TakeNextView(OpenedContentStack::Unlocks& unlocks) {
    const auto& factory = engine::LoadAsset<OpenedContentPopUpFactory>("OpenedContentPopUpFactory");
    // Boosters go first, then locations, then skins, and within each stack the latest unlock
    // leads. With boosters A, B and skin 3 waiting, the order is B, A, 3.
    if (!unlocks.boosters.empty()) return &factory.GetBoosterView(Pop(unlocks.boosters));
    if (!unlocks.locations.empty()) return &factory.GetLocationView(Pop(unlocks.locations));
    if (!unlocks.skins.empty()) return &factory.GetSkinView(Pop(unlocks.skins));
    return nullptr;
}

}  // namespace

void OpenedContentStack::Show(std::function<void()> onShown) {
    OpenedContentView* view = TakeNextView(unlocks());
    // `onShown` is called without a test, so it must hold a function; calling an empty
    // `std::function` throws.
    if (!view) return onShown();
    view->openParticle.Instantiate(*App::uiCanvas);
    // The popup keeps its own copy of the callback, since this call returns long before the player
    // closes it.
    view->Show([onShown = std::move(onShown)] { Show(onShown); });
}

OpenedContentStack::Unlocks& OpenedContentStack::unlocks() {
    static engine::UntilShutdown<Unlocks> unlocks;
    return unlocks.Get();
}

}  // namespace nebrix
