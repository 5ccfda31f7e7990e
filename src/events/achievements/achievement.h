#pragma once

#include "scripted/scripted_record.h"

namespace Code {

class AchievementsController;
class PlayerDataController;
struct AchievementData;
struct AchievementProgress;

/// Counts the player's progress towards one achievement, stage after stage.
class IAchievement : public Service {
public:
    static constexpr auto Policy = InstantiationPolicy::Transient;

    /// Subscribes to the kind's events and checks the saved progress at once.
    virtual void Initialize(const Ref<AchievementData>& config, AchievementsController& controller,
                            PlayerDataController& playerData) = 0;
    /// Does nothing before `Initialize`.
    virtual void AddProgress(int amount) = 0;
};

struct IAchievementData : ScriptedRecord<IAchievementData, IAchievement> {};

/// What every kind shares: it keeps the saved progress and completes at most one stage a change. A kind subscribes
/// to its events, and counts through `IncrementProgress` or `AddProgress`.
template <class TData>
class Achievement : public ScriptedKind<TData> {
public:
    void Initialize(const Ref<AchievementData>& config, AchievementsController& controller,
                    PlayerDataController& playerData) override {
        _config = config;
        _achievementsController = &controller;
        _playerDataController = &playerData;
        _initialized = true;
        InitProgress();
        Subscribe();
        CheckComplete();
    }

    void AddProgress(int amount) override {
        if (!_initialized) return;
        AddToProgress(amount);
        CheckComplete();
    }

protected:
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    void IncrementProgress() { AddProgress(1); }

private:
    void InitProgress();
    void AddToProgress(int amount);
    void CheckComplete();

    Ref<AchievementData> _config;
    AchievementsController* _achievementsController = nullptr;
    PlayerDataController* _playerDataController = nullptr;
    bool _initialized = false;
};

/// The parts of `Achievement` that need the game's records.
namespace AchievementRules {

void InitProgress(const AchievementData& config, PlayerDataController& playerData);
void AddToProgress(const AchievementData& config, PlayerDataController& playerData, int amount);
/// Completes the stage in progress when it is reached, saves, and reports the change unless every stage was done.
void CheckComplete(const AchievementData& config, AchievementsController& controller, PlayerDataController& playerData);

}  // namespace AchievementRules

template <class TData>
void Achievement<TData>::InitProgress() {
    AchievementRules::InitProgress(*_config, *_playerDataController);
}

template <class TData>
void Achievement<TData>::AddToProgress(int amount) {
    AchievementRules::AddToProgress(*_config, *_playerDataController, amount);
}

template <class TData>
void Achievement<TData>::CheckComplete() {
    if (_initialized) AchievementRules::CheckComplete(*_config, *_achievementsController, *_playerDataController);
}

}  // namespace Code
