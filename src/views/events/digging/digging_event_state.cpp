/*
 * Runs one visit to the digging window from loading to exit. OnWindowLoaded resets the visit's
 * fields, connects the controller's events and notes the pickaxe count; closing, a menu tab or a
 * completed event then leads out through GoToGalleryOrReEnterMeta or GoToMainTabFromLast. On the
 * last showing both ways out may stop first at the exit panel, and OnLastExitClick carries on from
 * there. Exit reports the pickaxes and clears the payload, which nearly every method here reads.
 */
#include "views/events/digging/digging_event_state.h"

#include "engine/text/localization.h"
#include "events/digging/digging_event.h"
#include "events/events_observer.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/number_extensions.h"
#include "sdks/analytics/analytics_facade.h"
#include "sdks/analytics/economy_events.h"
#include "states/game/game_state_machine.h"
#include "states/game/meta_game_state.h"
#include "states/game/meta_state_payload.h"
#include "ui/bars/bottom_panel_view_controller.h"
#include "ui/windows/floating_text_window.h"
#include "views/events/digging/digging_event_main_view_controller.h"
#include "views/events/event_info_view.h"

namespace Code {
REGISTER_SERVICE(DiggingEventState);
REGISTER_TEMPLATE_AS(EventInfoView, "DiggingInfoView", [](EventInfoView& view) {
    view.Build("digging.info_title", {{"emoji/pick", "digging.info1"},
                                      {"emoji/gem-stone", "digging.info2"},
                                      {"digging/chest_dug", "digging.info3"}});
});

Promise<> DiggingEventState::OnWindowLoaded() {
    DiggingEventProgress& progress = *_payload.Progress;
    DiggingEventMainView& view = MainView();
    // These fields outlive a visit, so each one starts by clearing what the last left: a stale tab
    // would misdirect the exit, and a stale sent flag would silence the report.
    _isLastShow = _payload.IsLastTimeShow;
    _askedTab.reset();
    _isConsumableSent = false;
    progress.NeedToShowPopUp = false;

    view.OnTreasuresClick.Connect(Visit(), [this] {
        if (!MetaGameInputBlocker::IsInputBlocked()) ShowTreasuresText();
    });
    // Menu tabs are intercepted only on the last showing, where leaving may need a warning.
    if (_isLastShow) _bottomPanel.SetAnyButtonAction([this](TabButtonType tab) { OnMenuTabClick(tab); });

    _controller.Setup(_window.As<DiggingEventMainView>(), _payload);
    _controller.ShowField(false);
    _controller.OnEndWinAnimation.Connect(Visit(), [this] { CheckCompletedEvent(); });
    _controller.OnLastExitClicked.Connect(Visit(), [this] { OnLastExitClick(); });
    // The baseline for SendConsumable, taken before the player can dig.
    _pickaxesAtEntry = progress.PickaxesCount;

    // The exchange marks the info as shown and yields the old value, so this is true on one visit
    // only; the save below keeps the mark.
    const bool isFirstVisit = !std::exchange(progress.StartInfoShowed, true);
    ++progress.EnterCount;
    _playerData.Save();
    _controller.SetSource(_payload.Source);
    _analytics.SendDiggingEventEnter(_controller.GetAnalyticsData());
    if (isFirstVisit) return ShowInfoView();
    return Promise<>::Resolved();
}

Promise<> DiggingEventState::ShowInfoView() {
    // The coroutine holds its own reference to the data, which the callback also copies, as both
    // are used after this call has suspended.
    const Ref<DiggingEventData> data = _payload.Event->Data;
    co_await _session.ShowInfo("DiggingInfoView", [data](EventInfoView& view) {
        view.SetTitle(data->TitleTerm);
        view.SetStepTerm(0, data->Info1Term);
        view.SetStepTerm(1, data->Info2Term);
        view.SetStepTerm(2, data->Info3Term);
    });
    _controller.SetActiveFinalRewardBubble(false);
    DiggingEventProgress& progress = *_payload.Progress;
    // The info button comes through here too, so the hand waits for the info to close and plays
    // once, whichever way the info was opened.
    if (data->ShowTutorialHand && !progress.TutorialWatched) {
        _controller.PlayTutorial();
        progress.TutorialWatched = true;
        _playerData.Save();
    }
}

void DiggingEventState::ShowTreasuresText() {
    const auto floating = _scene.TryGetObject<FloatingTextWindow>();
    if (!floating || !_window || !_payload.Event || !MainView().FoundTreasuresGroupRt) return;
    const std::string& term = _payload.Event->Data->FindAllTreasuresTerm;
    // As the tap without pickaxes, a term the game has no words for says nothing: not even an empty plate rises.
    if (!Localization::HasTerm(term)) return;
    // By the row of the treasures found, rising to just under it: their counters and the "?" stay in sight.
    floating->ShowTextUnder(*MainView().FoundTreasuresGroupRt, Localization::Translate(term),
                            _payload.Event->Data->NoPickaxesTextScale);
}

void DiggingEventState::OnSecondTick() {
    if (!_window || !_payload.Event) return;
    EventMainState::OnSecondTick();
}

void DiggingEventState::Update() {
    _controller.OnUpdate();
}

// All must hold: last showing, event not completed, pickaxes left. With 3 pickaxes unspent the
// player is asked; with 0 the window lets them go at once.
bool DiggingEventState::IsLastExitWarningDue() const {
    return _isLastShow && _payload.Progress && !_payload.Event->IsCompleted() && _payload.Progress->PickaxesCount > 0;
}

void DiggingEventState::CloseWindow() {
    // A disposed event closes at once; otherwise the last showing first asks.
    if (_payload.Event && _payload.Event->IsRunning() && IsLastExitWarningDue()) {
        _controller.ShowExitPanel();
        return;
    }
    _askedTab.reset();
    GoToGalleryOrReEnterMeta();
}

void DiggingEventState::GoToGalleryOrReEnterMeta() {
    // Taking the payload out of the event means the way back is used once and can't send a later
    // closing to the same place.
    const Ref<MetaStatePayload> back =
        _payload.Event ? std::exchange(_payload.Event->AfterLevelMetaStatePayload, nullptr) : nullptr;
    // A payload that leads to the digging event itself would only reopen this window, so it takes
    // the ordinary closing instead.
    if (back && back->Type != MetaStateType::DiggingEvent) {
        _game.Enter<MetaGameState>(back);
    } else {
        EventMainState::CloseWindow();
    }
}

void DiggingEventState::OnMenuTabClick(TabButtonType tab) {
    if (IsLastExitWarningDue()) {
        // Remembered until the player confirms on the exit panel, when OnLastExitClick goes on to
        // this tab.
        _askedTab = tab;
        _controller.ShowExitPanel();
    } else {
        GoToMainTabFromLast(tab);
    }
}

void DiggingEventState::OnLastExitClick() {
    // With a tab remembered the exit was asked from the menu; without one it came from closing the
    // window. The exchange empties it for the next time.
    if (const auto tab = std::exchange(_askedTab, std::nullopt)) return GoToMainTabFromLast(*tab);
    GoToGalleryOrReEnterMeta();
}

void DiggingEventState::GoToMainTabFromLast(TabButtonType tab) {
    // The hook comes off before the tab is pressed from code, so that the press isn't taken for
    // another request to leave.
    _bottomPanel.SetAnyButtonAction({});
    // A reference of its own, because leaving through the tab can run Exit, which empties the
    // payload.
    const Ref<DiggingEvent> event = _payload.Event;
    _bottomPanel.InvokeButtonClick(tab);
    if (event) event->OnLastShowEnd();
}

// Completes the event once every field's reward is claimed. With three fields and claims 0 and 2,
// index 1 is missing and the method returns there.
void DiggingEventState::CheckCompletedEvent() {
    const Ref<DiggingEvent> event = _payload.Event;
    for (int i = 0; i < event->Data->DiggingFieldsData.Count(); ++i) {
        if (!_payload.Progress->ClaimedRewardsIndexes.Contains(i)) return;
    }
    SendConsumable();
    event->CompleteEvent();
    _askedTab.reset();
    GoToGalleryOrReEnterMeta();
}

void DiggingEventState::SendConsumable() {
    if (_isConsumableSent || !_payload.Event) return;
    const auto saved = _playerData.Model().DiggingEventsProgress.GetOr(_payload.Event->RemoteID);
    // An unchanged count returns before the flag is set, so a later call in the same visit can
    // still report.
    if (!saved || saved->PickaxesCount == _pickaxesAtEntry) return;
    // One report a visit: the completion's, or else the exit's.
    _isConsumableSent = true;
    // The change is signed: entering with 10 pickaxes and leaving with 4 reports -6, with 4
    // remaining.
    EconomyEvents::SendPickaxeConsumables("treasure_digging", saved->PickaxesCount - _pickaxesAtEntry,
                                          saved->PickaxesCount);
}

void DiggingEventState::EndLastShowing() {
    // The exchange lets the end be announced from here once a visit, and not at all on an ordinary
    // showing.
    if (!std::exchange(_isLastShow, false)) return;
    if (_payload.Event) _payload.Event->OnLastShowEnd();
}

void DiggingEventState::OnWindowClosing() {
    _controller.Dispose();
}

// The payload goes last, since the report, the end of the last showing and the clearing of the way
// back all read the event from it.
void DiggingEventState::Exit() {
    _bottomPanel.SetAnyButtonAction({});
    SendConsumable();
    EventMainState::Exit();
    _controller.Dispose();
    EndLastShowing();
    if (_payload.Event) _payload.Event->AfterLevelMetaStatePayload = nullptr;
    _payload = {};
}

}  // namespace Code
