#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace nebrix {

class IChangeVisibility {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    ~IChangeVisibility() = default;
};

/// The base of a button's behaviour: turns a click on the node's Button into OnClick. By itself it runs the action
/// that it was given. A subclass that overrides OnStart calls this one's first.
class BaseButtonListener : public engine::Component, public IChangeVisibility {
public:
    void Describe(engine::Fields& fields) override;

    void Show() override { node().SetActive(true); }
    void Hide() override { node().SetActive(false); }
    void SetOnClick(std::function<void()> onClick) { _onClick = std::move(onClick); }
    void SetInteractable(bool isInteractable);

protected:
    engine::Button& button() const;
    virtual void OnClick();

    void AfterLoad() override { button(); }
    void OnStart() override;

private:
    std::function<void()> _onClick;
};

}  // namespace nebrix
