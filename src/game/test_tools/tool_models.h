#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/test_tools/tool_views.h"

namespace nebrix {

// The developer panel's tools, one row each. They call straight into the game's services, which store what changes.

/// A row of buttons, each with its own action.
class ButtonsTool : public IToolModel {
public:
    ToolView& CreateView(ToolViewsBuilder& builder) final;

protected:
    struct Action {
        std::string caption;
        void (*act)();
    };

    ButtonsTool(std::string name, std::vector<Action> actions) : _name(std::move(name)), _actions(std::move(actions)) {}

private:
    std::string _name;
    std::vector<Action> _actions;
};

/// A number field and one button that hands the number on.
class NumberTool : public IToolModel {
public:
    ToolView& CreateView(ToolViewsBuilder& builder) override;

protected:
    enum class AfterUse { Clear, Keep };

    NumberTool(std::string name, std::string hint, std::string caption, AfterUse afterUse)
        : _name(std::move(name)), _hint(std::move(hint)), _caption(std::move(caption)), _afterUse(afterUse) {}
    /// Only for text that is a 32-bit integer.
    virtual void Use(int number) = 0;
    /// Before the field: a list, for instance.
    virtual void AddLeadingWidgets(ToolViewsBuilder&) {}

private:
    void OnClick();

    std::string _name;
    std::string _hint;
    std::string _caption;
    AfterUse _afterUse;
    engine::Ref<ToolInputField> _input;
};

/// A number tool with a list in front of it.
class ListNumberTool : public NumberTool {
protected:
    ListNumberTool(std::string name, std::vector<std::string> options, std::string hint, std::string caption)
        : NumberTool(std::move(name), std::move(hint), std::move(caption), AfterUse::Clear),
          _options(std::move(options)) {}

    void AddLeadingWidgets(ToolViewsBuilder& builder) final;
    int chosen() const { return _chosen; }

private:
    std::vector<std::string> _options;
    engine::Ref<ToolDropdown> _list;
    int _chosen = 0;
};

/// A list with buttons that act on the chosen entry; an entry past the real ones stands for all of them.
class ListButtonsTool : public IToolModel {
public:
    ToolView& CreateView(ToolViewsBuilder& builder) final;

protected:
    struct Action {
        std::string caption;
        void (*act)(int index);
    };

    ListButtonsTool(std::string name, std::vector<std::string> options, std::vector<Action> actions)
        : _name(std::move(name)), _options(std::move(options)), _actions(std::move(actions)) {}
    /// Each real entry, or every one when `index` lies past them.
    static void ForEachChosen(int index, int count, void (*act)(int));
    /// After all the entry's actions of one click.
    virtual void AfterClick() {}

private:
    std::string _name;
    std::vector<std::string> _options;
    std::vector<Action> _actions;
    engine::Ref<ToolDropdown> _list;
    int _chosen = 0;
};

/// A switch.
class ToggleTool : public IToolModel {
public:
    ToolView& CreateView(ToolViewsBuilder& builder) final;

protected:
    ToggleTool(std::string name, bool (*read)(), void (*write)(bool))
        : _name(std::move(name)), _read(read), _write(write) {}

private:
    std::string _name;
    bool (*_read)();
    void (*_write)(bool);
    engine::Ref<ToolToggle> _toggle;
};

class AutoPlayState final : public ToggleTool {
public:
    AutoPlayState();
};

class GameSpeedChanger final : public ButtonsTool {
public:
    GameSpeedChanger();
};

class DifficultyChanger final : public IToolModel, public IUpdatableToolModel {
public:
    static std::string LevelText(int level);

    ToolView& CreateView(ToolViewsBuilder& builder) override;
    void Update() override;

private:
    void OnSet();

    engine::Ref<ToolText> _text;
    engine::Ref<ToolInputField> _input;
};

class DailyTasksNextDay final : public ButtonsTool {
public:
    DailyTasksNextDay();
};

class AddAchievementBoosters final : public ListNumberTool {
public:
    AddAchievementBoosters();

private:
    void Use(int amount) override;
};

class AddKillsToAchievements final : public NumberTool {
public:
    AddKillsToAchievements();

private:
    void Use(int amount) override;
};

class BoostersCountEditor final : public ListNumberTool {
public:
    BoostersCountEditor();

private:
    void Use(int count) override;
};

class CompleteEventStage final : public ButtonsTool {
public:
    CompleteEventStage();
};

class CompleteLevelTasks final : public ButtonsTool {
public:
    CompleteLevelTasks();
};

class CompleteLocation final : public ButtonsTool {
public:
    /// A location never holds more.
    static constexpr int kMaxStars = 45;

    CompleteLocation();
    /// The location that the map has selected.
    static void Complete(int mapId);
    static int StarsToAdd(int completed, int stars);
};

class EnergyCountEditor final : public NumberTool {
public:
    EnergyCountEditor();

private:
    void Use(int count) override;
};

class HardMoneyCountEditor final : public NumberTool {
public:
    HardMoneyCountEditor();

private:
    void Use(int count) override;
};

class ZintsCountEditor final : public NumberTool {
public:
    ZintsCountEditor();

private:
    void Use(int count) override;
};

class StarsCountEditor final : public ListNumberTool {
public:
    StarsCountEditor();
    /// `mapId` past the locations adds to the global stars alone.
    static void AddStars(int mapId, int amount);

private:
    void Use(int amount) override;
};

class InfiniteRouletteSpin final : public ToggleTool {
public:
    InfiniteRouletteSpin();
};

class LocationStatusChanger final : public ListButtonsTool {
public:
    LocationStatusChanger();
};

class NextDay final : public ButtonsTool {
public:
    NextDay();
};

class NextDayVIP final : public ButtonsTool {
public:
    NextDayVIP();
};

class ReloadMap final : public ButtonsTool {
public:
    ReloadMap();
};

class ResetDailyRewards final : public ButtonsTool {
public:
    ResetDailyRewards();
};

class ResetIAPGift final : public ButtonsTool {
public:
    ResetIAPGift();
};

class ResetMapGift final : public ButtonsTool {
public:
    ResetMapGift();
};

class ResetRoulette final : public ButtonsTool {
public:
    ResetRoulette();
};

class ShowRateUs final : public ButtonsTool {
public:
    ShowRateUs();
};

class SkinsLevelChanger final : public ListButtonsTool {
public:
    SkinsLevelChanger();

private:
    void AfterClick() override;
};

class SkinStatusChanger final : public ListButtonsTool {
public:
    SkinStatusChanger();
};

/// Every tool, in the panel's order.
std::vector<std::unique_ptr<IToolModel>> CreateToolModels();

}  // namespace nebrix
