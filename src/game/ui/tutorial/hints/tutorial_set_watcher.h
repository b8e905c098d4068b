#pragma once

#include "engine/scene/component.h"
#include "game/ui/tutorial/tutorial_data.h"

namespace nebrix {

class TutorialController;

/// The tutorial while it is active and not completed; otherwise null.
TutorialController* RunningTutorial();

/// The base of what follows the tutorial on a screen: it is told whether one of the tutorial's sets holds its
/// element, as it starts and at every new stage.
class TutorialSetWatcher : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Optional("object", _object); }
    void Check();

protected:
    explicit TutorialSetWatcher(TutorialObjectSet TutorialData::*set, TutorialObject object = {})
        : _object(object), _set(set) {}

    void OnStart() override;
    virtual void Apply(bool isInSet) = 0;

    TutorialObject _object;

private:
    TutorialObjectSet TutorialData::*_set;
};

}  // namespace nebrix
