#pragma once

#include "foundation/states/state.h"
#include "views/events/event_main_state.h"
#include "views/events/leagues/leagues_event_main_view.h"

namespace Code {

class ConfigsProvider;
class CurrencyProcessor;
class LevelStartController;
class LeaguesEvent;
class LeaguesItemView;
struct LeaguesEventProgress;

struct LeaguesEventPayload {
    Ref<LeaguesEvent> Event;
    Ref<LeaguesEventProgress> Progress;
};

/// The leagues event's screen: the ladder, the week's table with its zones and gifts, and the claim of a finished week.
class LeaguesEventMainState : public EventWindowState<LeaguesEventPayload, LeaguesEventMainView>, public IUpdatable {
public:
    void Update() override;

private:
    int PlayCost() const override;
    Promise<> OnEnter() override;
    Promise<> OnWindowLoaded() override;
    void OnWindowClosing() override;
    void OnInfoClick() override { ShowInfo(); }
    void OnSecondTick() override;

    Promise<> ShowInfo();
    /// In place of the rows shown: the window's clock may set them up before the window is filled, which sets them up
    /// too.
    void SetupLeaderboard();
    /// What the week not begun yet plays for: its gifts, and the zones that move the player.
    void ShowOpenStakes();
    void OnGiftClick(Handle<LeaguesItemView> row);
    Promise<> OnContinueClick();

    CurrencyProcessor& _currency = Inject();
    ConfigsProvider& _configs = Inject();
    LevelStartController& _levelStart = Inject();

    /// Whether the finished week's claim gives anything: a gift or a badge.
    bool ClaimGives() const;

    /// The week's state that the table shows.
    LeaguesEventStatus _shownStatus = LeaguesEventStatus::Open;
    /// The claim runs: the record already holds the next week, while the window stays on the week it claims.
    bool _claiming = false;
};

}  // namespace Code
