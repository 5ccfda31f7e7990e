#pragma once

#include "views/events/common/common_event_state_machine.h"

namespace Code {

class AssetProvider;
class CommonEventProgressionView;
class ConfigsProvider;
class EventWindowSession;
class GameStateMachine;
class LevelRestartController;
class LevelStartController;
class PlayerDataController;
struct TimerModeDifficultyData;

/// The road of a sequential event's timed levels. After a win it ticks the level off, claims a gift that the win has
/// opened, and rolls on.
class CommonEventProgressionState : public Service,
                                    public ICommonEventState,
                                    public IPayloadedState<CommonEventStatePayload> {
public:
    void Enter(CommonEventStatePayload payload) override;
    void Exit() override;

private:
    CommonEvent& CurrentEvent() const { return *_payload.CommonEventData.Event; }
    CommonEventProgress& Progress() const { return *_payload.CommonEventData.Progress; }
    const TimerModeDifficultyData& DifficultyOf(int index) const;
    /// The tier that this many completed levels open; -1 for none.
    int GiftAt(int completedLevels) const;

    Promise<> LoadView();
    void DressLevel(int index);
    Promise<> PlayCompletion();
    void AwaitPlayer();
    /// The info button's: ignored while the menu takes no input.
    void ShowHint();
    void OpenHint();
    void StartLevel();

    EventWindowSession& _session = Inject();
    AssetProvider& _assets = Inject();
    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    GameStateMachine& _game = Inject();
    LevelRestartController& _levelRestart = Inject();
    LevelStartController& _levelStart = Inject();

    CommonEventStatePayload _payload;
    Handle<CommonEventProgressionView> _view;
    int _currentLevelIndex = 0;
};

}  // namespace Code
