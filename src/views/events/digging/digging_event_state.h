#pragma once

#include "views/events/digging/digging_event_main_view.h"
#include "views/events/event_main_state.h"

namespace Code {

class AnalyticsFacade;
class BottomPanelViewController;
class DiggingEvent;
class DiggingEventMainViewController;
class EventsObserver;
class EventInfoView;
enum class TabButtonType;
struct DiggingEventProgress;

struct DiggingEventPayload {
    Ref<DiggingEvent> Event;
    Ref<DiggingEventProgress> Progress;
    /// For analytics: "gallery_banner", "force_show" or "win_screen_icon".
    std::string Source;
    /// The event has ended, and this is its last showing.
    bool IsLastTimeShow = false;
};

/// The digging window: wires the field to the bars and the back key, and on the event's last showing asks before the
/// player leaves with pickaxes unspent.
class DiggingEventState : public EventWindowState<DiggingEventPayload, DiggingEventMainView>, public IUpdatable {
public:
    DiggingEventState() : EventWindowState(MetaGameInputBlockSource::EventAnimation) {}

    void Exit() override;
    void Update() override;

private:
    Promise<> OnWindowLoaded() override;
    void OnWindowClosing() override;
    void OnInfoClick() override { ShowInfoView(); }
    void OnSecondTick() override;
    /// A cove open past its end has pickaxes left to spend: its last chance.
    std::string_view TimeUpTerm() const override { return DiggingEventMainView::TimerFinishedTerm; }
    void CloseWindow() override;

    Promise<> ShowInfoView();
    void ShowTreasuresText();
    void OnMenuTabClick(TabButtonType tab);
    void OnLastExitClick();
    void GoToMainTabFromLast(TabButtonType tab);
    void GoToGalleryOrReEnterMeta();
    void CheckCompletedEvent();
    bool IsLastExitWarningDue() const;
    void SendConsumable();
    void EndLastShowing();

    DiggingEventMainViewController& _controller = Inject();
    AnalyticsFacade& _analytics = Inject();
    BottomPanelViewController& _bottomPanel = Inject();

    int _pickaxesAtEntry = 0;
    bool _isConsumableSent = false;
    bool _isLastShow = false;
    std::optional<TabButtonType> _askedTab;
};

}  // namespace Code
