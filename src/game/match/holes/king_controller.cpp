/*
 * Listens for the king of the match and shows the crown while its own parent node is that king,
 * starting and stopping the particles with it.
 */
#include "engine/effects/particle_system.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/match/eatable.h"
#include "game/match/modes/base_game_mode_handler.h"

namespace nebrix {

/// A child of a hole: shows a crown and its sparkle while that hole leads.
class KingController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("crown", _crown); }

    void ChangeKing(IEatable& king) {
        const bool leads = &king.getSceneObject() == node().parent();
        // A repeated message for the same king ends here, so the sparkle is not restarted.
        if (leads == _crown->activeSelf()) return;
        _crown->SetActive(leads);
        auto& sparkle = node().Require<engine::ParticleSystem>();
        leads ? sparkle.Play() : sparkle.Stop();
    }

private:
    void OnStart() override {
        // In a mode without kings nothing is subscribed, and this class leaves the crown as it was
        // set up.
        if (CurrentMode()->isNeedChangeKing()) {
            Messenger::AddListener(GameEvents::ChangeKing, this, &KingController::ChangeKing);
        }
    }

    engine::Ref<engine::Node> _crown;
};

ENGINE_COMPONENT(KingController);

}  // namespace nebrix
