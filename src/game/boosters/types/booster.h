#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/object.h"
#include "engine/host/application.h"
#include "engine/scene/routine.h"
#include "game/boosters/booster_characteristics.h"
#include "game/boosters/booster_type.h"

namespace engine {
class Node;
}

namespace nebrix {

/// The kind that a super kind is the stronger form of, and under which its uses are counted; any other is its own.
BoosterType NormalKindOf(BoosterType type);

/// One booster of one match. Its handler keeps the time and calls it. Deactivate and Kill may come twice, without an
/// Activate, and after the holes are gone; and any call may end the match, so a caller holds a share meanwhile.
class Booster : public engine::Object, public std::enable_shared_from_this<Booster> {
public:
    virtual BoosterType boosterType() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual const IBoosterCharacteristics& GetBoosterCharacteristics() const = 0;
    /// The match is over, or a super booster takes this one's place.
    virtual void Kill();
    /// The effect has ended before its time.
    virtual void Cancel();

    /// False keeps its button inactive.
    virtual bool IsAvailable() const { return true; }
    /// False ignores a tap, and nothing is spent.
    virtual bool CanActivate() const { return true; }

    void SetOnCanceled(std::function<void()> callback) { _onCanceled = std::move(callback); }
    void SetOnKilled(std::function<void()> callback) { _onKilled = std::move(callback); }

protected:
    /// Tells the achievements and the analytics.
    void ReportUse() const;
    /// The selected skin's ability does this booster's work already.
    bool IsImitatedBySkin() const;
    /// Removes what was put into `_effect`.
    void RemoveEffect();

    engine::Ref<engine::Node> _effect;

private:
    std::function<void()> _onCanceled;
    std::function<void()> _onKilled;
};

using BoosterList = std::vector<std::shared_ptr<Booster>>;

/// A booster that is offered during the match, for an advertisement.
class SuperBooster : public Booster {
public:
    /// Ends the effect of the normal kind that this one replaces.
    virtual void DisableNormalBooster(const BoosterList&) {}

    /// Its handler's, while it is on offer.
    engine::RoutineHandle availableTimerCoroutine;
    engine::RoutineHandle waitForAdsCoroutine;
};

/// A super booster that keeps the button of its normal kind out of use while it runs.
class DependentBooster : public SuperBooster {
public:
    BoosterType dependentBooster() const { return NormalKindOf(boosterType()); }

    std::function<void(BoosterType)> toReadyStateDependentBooster = [](BoosterType) {};
    std::function<void(BoosterType)> toInactiveStateDependentBooster = [](BoosterType) {};

protected:
    void DeactivateDependent(const BoosterList& boosters) const;
};

/// What every kind has: its numbers, and the flag by which the match knows that one of the kind is running.
template <BoosterType kKind, class Record, class Base = Booster>
class BoosterKind : public Base {
public:
    using Characteristics = Record;
    static constexpr BoosterType kType = kKind;

    explicit BoosterKind(Characteristics characteristics) : _characteristics(std::move(characteristics)) {
        (void)kForgetAtRunEnd;
    }

    BoosterType boosterType() const final { return kType; }
    const Characteristics& GetBoosterCharacteristics() const final { return _characteristics; }
    void Kill() override {
        Base::Kill();
        isActive = false;
    }

    static inline bool isActive = false;

protected:
    const Characteristics _characteristics;

private:
    /// A start in the same process finds no booster of the kind running, even if none was killed.
    static inline const engine::Connection kForgetAtRunEnd =
        engine::Application::onRunEnded().ConnectForever([] { isActive = false; });
};

/// A skin ability that does a booster's work for the whole match, so that the booster cannot be used.
class IImitatesBooster {
public:
    virtual ~IImitatesBooster() = default;
    virtual BoosterType imitatedBooster() const = 0;
};

/// A booster at the player's upgrade level, for the running match. Null for the retired Killer.
std::shared_ptr<Booster> CreateBooster(BoosterType type);

}  // namespace nebrix
