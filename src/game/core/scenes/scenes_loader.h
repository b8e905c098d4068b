#pragma once

#include <string>

#include "engine/base/random.h"
#include "engine/scene/component.h"
#include "engine/text/localization.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace nebrix {

/// A scene's loading screen. The scene starts behind it, and it then hides itself. While it shows, taps and the back
/// key do nothing. Everyone else goes through the LoadScreenLink.
class ScenesLoader final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Each returns the fade that is under way, if any. Show during a fade-out covers the scene again at once;
    /// Hide during a fade-in lets that finish first.
    engine::RoutineHandle Show(bool isNeedAdvice);
    engine::RoutineHandle Hide();

    /// Changes only when a fade has ended.
    bool isShowed() const { return _isShowed; }
    bool IsVisible() const { return _isShowed || _fadeIn.IsRunning(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    engine::Routine FadeIn(bool isNeedAdvice);
    engine::Routine FadeOut();
    void Cover();
    std::string PickTerm(bool isNeedAdvice, engine::Random& dice) const;

    /// Holds everything that is seen, and blocks touches.
    engine::Ref<engine::CanvasGroup> _fade;
    engine::Ref<engine::CanvasGroup> _advice;
    engine::Ref<engine::Label> _adviceText;
    engine::Term _defaultLoadingTerm;

    bool _isShowed = true;
    engine::RoutineHandle _fadeIn;
    engine::RoutineHandle _fadeOut;
};

}  // namespace nebrix
