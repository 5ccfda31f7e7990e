/*
 * Declares the state behind the tournament window and the payload it is opened with. The base
 * class calls the private overrides as the window loads and closes, while Update keeps the view's
 * pinned rows current.
 */
#pragma once

#include "foundation/states/state.h"
#include "views/events/event_main_state.h"
#include "views/events/tournament/tournament_event_main_view.h"

namespace Code {

class ConfigsProvider;
class CurrencyProcessor;
class LevelStartController;
class TournamentBotsController;
class TournamentEvent;
class TournamentItemView;
struct TournamentEventProgress;

// Event and Progress are dereferenced without a check when the window loads, so both must be set;
// the other two have defaults.
struct TournamentEventPayload {
    Ref<TournamentEvent> Event;
    Ref<TournamentEventProgress> Progress;
    Ref<TournamentBotsController> BotsController{};
    std::string EnterType{};
};

/// The tournament's screen: the table, which shows the player's climb since the last visit, and a level to play.
class TournamentEventMainState : public EventWindowState<TournamentEventPayload, TournamentEventMainView>,
                                 public IUpdatable {
public:
    void Update() override;
    void Exit() override;

private:
    int PlayCost() const override;
    Promise<> OnEnter() override;
    Promise<> OnWindowLoaded() override;
    void OnWindowClosing() override;
    void OnInfoClick() override { ShowInfo(); }
    void CloseWindow() override;

    Promise<> ShowInfo();
    void BuildTable();
    void SetGift(Handle<TournamentItemView> row, int place);
    void OnGiftClick(Handle<TournamentItemView> row);
    void OnPlayClick();
    void AnimatePositionChange();
    Handle<TournamentItemView> TopRow() const;

    CurrencyProcessor& _currency = Inject();
    ConfigsProvider& _configs = Inject();
    LevelStartController& _levelStart = Inject();

    // Holds pooled rows, filled by BuildTable and emptied when the window closes.
    List<Handle<TournamentItemView>> _rows;
    bool _isAnimActive = false;
    Tween _playerSequence;
    // Created only when _playerSequence completes, so stopping the animation means killing both.
    Tween _listSequence;
};

}  // namespace Code
