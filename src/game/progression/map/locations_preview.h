#pragma once

#include "engine/base/ordered_map.h"
#include "engine/base/signal.h"
#include "engine/data/record.h"
#include "engine/scene/template.h"
#include "game/progression/locations.h"

namespace nebrix {

class LocationPreview;
class NextLevelInfoContext;
class RefreshLocationMenuContext;
class ShowAllLevels;
class StoryLocationPreview;
class TutorialLocationPreview;

/// The preview of each story location.
class LocationsPreviewsBase final : public engine::Record {
public:
    static const LocationsPreviewsBase& LoadFromResources();

    void Describe(engine::Fields& fields) override;

    /// Throws for a kind that has none.
    const engine::Template<StoryLocationPreview>& GetPreviewPrefab(Locations location) const {
        return _locationsPreviewsPrefabs.at(location);
    }

private:
    engine::OrderedMap<Locations, engine::Template<StoryLocationPreview>> _locationsPreviewsPrefabs;
};

/// Puts the preview of the selected location, or of the tutorial's, on the map. Choosing another, or closing the one
/// shown, reloads the scene.
class LocationsPreview final : public engine::Component {
public:
    static engine::Signal<Locations>& onPreviewLoaded();

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void CreateTutorialPreview();
    void CreateStoryPreview();
    void Init(LocationPreview& preview);

    engine::Ref<NextLevelInfoContext> _nextLevelInfoMenuContext;
    engine::Ref<RefreshLocationMenuContext> _refreshLocationMenuContext;
    engine::Ref<engine::Node> _previewRootTransform;
    engine::Ref<ShowAllLevels> _showAllLevels;
    engine::Template<TutorialLocationPreview> _tutorialLocationPreview;
    bool _isTutorial = false;
};

}  // namespace nebrix
