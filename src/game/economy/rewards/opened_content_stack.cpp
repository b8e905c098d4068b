#include "game/economy/rewards/opened_content_stack.h"

namespace nebrix {

void OpenedContentStack::Show(std::function<void()> onShown) {
    // TODO: opened-content popups
    ResetStack();
    onShown();
}

OpenedContentStack::Unlocks& OpenedContentStack::unlocks() {
    static Unlocks unlocks;
    return unlocks;
}

}  // namespace nebrix
