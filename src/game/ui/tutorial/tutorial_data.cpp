/*
 * Empties the tutorial's sets at two scopes: presses and hints after each stage, everything else
 * at completion.
 */
#include "game/ui/tutorial/tutorial_data.h"

namespace nebrix {

void TutorialData::ClearStageData() {
    pressedButton.Clear();
    hintObject.Clear();
}

void TutorialData::ClearTutorialData() {
    ClearStageData();
    conditionalHintObject.Clear();
    warnings.Clear();
    disabledObjects.Clear();
    popups.Clear();
}

}  // namespace nebrix
