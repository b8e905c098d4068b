#pragma once

#include "engine/scene/component.h"
#include "game/progression/locations.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace nebrix {

class BaseButtonListener;
class LocationCardStarsSlider;
class NextLevelInfoContext;
class NextLevelInfoMenu;
class RefreshLocationMenu;
class RefreshTasksMenuButton;
class ShowLevelButtons;
class TutorialLevelButtons;

using LocationPreviewsOpenPregameButton = BaseButtonListener;

/// Names the parts of a story location's preview that the level map drives.
class UiLocationDataContainer final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<ShowLevelButtons> mapLevels;
    /// Shown when the location is fully complete; shown while it is closed.
    engine::Ref<engine::Node> mapFullCompleteIndicators;
    engine::Ref<engine::Node> mapOpenInfo;
    engine::Ref<RefreshTasksMenuButton> mapResetLocationButtons;
    engine::Ref<LocationPreviewsOpenPregameButton> openPregameButton;
};

/// The middle of the map: a location's picture and its levels.
class LocationPreview : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    Locations locationType() const { return _locationType; }
    void SetDependencies(RefreshLocationMenu& refreshLocationMenu, NextLevelInfoContext& nextLevelInfoMenuContext);
    virtual void Init() = 0;

protected:
    engine::Ref<RefreshLocationMenu> _refreshLocationMenu;
    engine::Ref<NextLevelInfoContext> _nextLevelInfoMenuContext;

private:
    Locations _locationType{};
};

class StoryLocationPreview final : public LocationPreview {
public:
    void Describe(engine::Fields& fields) override;

    UiLocationDataContainer& uiContainer() const { return *_uiContainer; }
    void Init() override;

private:
    engine::Ref<UiLocationDataContainer> _uiContainer;
    engine::Ref<engine::Label> _name;
    engine::Ref<LocationCardStarsSlider> _stars;
    /// Takes the location's icon, in a preview that has no picture of its own.
    engine::Ref<engine::Image> _icon;
};

class TutorialLocationPreview final : public LocationPreview {
public:
    void Describe(engine::Fields& fields) override;

    void Init() override;
    /// A reward that is claimed in the popup clears its level's mark.
    void BindNextLevelInfo(NextLevelInfoMenu& popup);

private:
    void InitPreview();
    void ShowPregameView(int levelId);

    engine::Ref<TutorialLevelButtons> _tutorialLevelButtons;
    engine::Ref<engine::Image> _previewImage;
};

}  // namespace nebrix
