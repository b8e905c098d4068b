#include "engine/scene/component.h"

// Components that only decide whether their node shows.
namespace nebrix {
namespace {

/// Hidden on one family of devices. The desktop shows what Android shows.
class IOS_GOenabler final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Optional("isDisableForAndroid", _isDisableForAndroid);
        fields.Optional("isDisableForIos", _isDisableForIos);
    }

private:
    void OnCreate() override { node().SetActive(!_isDisableForAndroid); }

    bool _isDisableForAndroid = false;
    bool _isDisableForIos = false;
};
ENGINE_COMPONENT(IOS_GOenabler);

}  // namespace
}  // namespace nebrix
