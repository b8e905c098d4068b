#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/template.h"

namespace platform::desktop {

/// A service's own screen, from data/screens/platform/. It lies over everything, outlives scene loads, and holds
/// the game while it is open. The back key dismisses it.
class Sheet : public engine::Component {
public:
    using OnClosed = std::function<void(bool accepted)>;

    /// `onClosed` comes exactly once, in the frame after the sheet is gone.
    template <class T = Sheet>
    static T& Open(std::string_view name, OnClosed onClosed = {}) {
        return OpenNode(name, std::move(onClosed)).Require<T>();
    }

    void Describe(engine::Fields& fields) override;

    void Accept() { Close(true); }
    virtual void Dismiss() { Close(false); }

protected:
    void Close(bool accepted);

private:
    static engine::Node& OpenNode(std::string_view name, OnClosed onClosed);

    void OnUpdate() override;
    void OnDestroy() override;

    bool _closesOnBack = true;
    OnClosed _onClosed;
    bool _accepted = false;
};

}  // namespace platform::desktop
