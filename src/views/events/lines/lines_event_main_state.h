#pragma once

#include "views/events/event_main_state.h"
#include "views/events/lines/lines_event_main_view.h"

namespace Code {

class ClaimRewardViewController;
class ConfigsProvider;
class CurrencyProcessor;
class LinesEvent;
class LinesEventMainItemView;
class LinesLevelView;
class PopupShower;
class CalendarGiftInfoView;
struct LinesEventProgress;

struct LinesEventPayload {
    Ref<LinesEvent> Event;
    Ref<LinesEventProgress> Progress;
};

/// The Lines event's window: the map of its levels, the win of the last one, and the rewards of a closed stage.
class LinesEventMainState : public EventWindowState<LinesEventPayload, LinesEventMainView>, public IUpdatable {
public:
    LinesEventMainState() : EventWindowState(MetaGameInputBlockSource::LinesEventEnter) {}

    void Exit() override;
    void Update() override;

private:
    Promise<> OnWindowLoaded() override;
    void OnWindowClosing() override;
    void OnInfoClick() override { ShowInfo(); }

    void SetupItems(int completedCount, bool animated);
    Promise<> LoadLevel(Handle<LinesLevelView> view, std::string levelId);
    Promise<> ShowStageRewards(Handle<LinesEventMainItemView> completed);
    Promise<> ShowInfo();
    void OnPlayClick();
    /// Leaves for the gallery when the run has ended; answers whether it did.
    bool LeavesAnEndedRun();
    void OnLevelClick(Handle<LinesLevelView> view);
    void OnGiftClick(Handle<LinesLevelView> view);
    void HideTooltip(bool instant);

    ConfigsProvider& _configs = Inject();
    CurrencyProcessor& _currency = Inject();
    ClaimRewardViewController& _claimWindow = Inject();
    PopupShower& _popupShower = Inject();

    Handle<CalendarGiftInfoView> _openTooltip;
    bool _tooltipJustOpened = false;
};

}  // namespace Code
