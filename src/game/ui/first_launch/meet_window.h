#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace nebrix {

/// The consent window: the terms must be ticked before it can be confirmed.
class MeetWindow final : public engine::Component {
public:
    /// Stores the age, and tells the advertisement service and analytics. For any window that takes consent.
    static void RecordAcceptance(int age);
    static void OpenPrivacyPage();

    void Describe(engine::Fields& fields) override;

    void Init(std::function<void()> onComplete, bool isAccepted);
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void Accept(bool isAccepted);
    void Ok();
    void OpenPrivacy() { OpenPrivacyPage(); }

    engine::Ref<engine::Toggle> _acceptButton;
    engine::Ref<engine::Button> _okButton;
    std::function<void()> _onComplete;
};

}  // namespace nebrix
