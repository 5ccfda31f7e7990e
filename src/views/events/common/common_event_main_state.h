#pragma once

#include "views/events/common/common_event_header_view.h"
#include "views/events/common/common_event_state_machine.h"
#include "views/events/event_main_state.h"

namespace Code {

class AchievementsPlatesController;
class ClaimRewardViewController;
class CurrencyProcessor;

/// The screen of a common event. It runs the gifts, and leaves the levels to `CommonEventStateMachine`.
class CommonEventMainState : public EventWindowState<CommonEventPayload, CommonEventHeaderView> {
public:
    void Exit() override;

private:
    Promise<> OnEnter() override;
    Promise<> OnWindowLoaded() override;
    void OnWindowClosing() override;

    void ShowGifts(bool wasLevelCompletion);
    void EnterBody(bool wasLevelCompletion);
    void OnGiftClick(int tier);
    Promise<> ClaimGift(int tier);

    CommonEventStateMachine& _body = Inject();
    CurrencyProcessor& _currency = Inject();
    ClaimRewardViewController& _claimWindow = Inject();
    AchievementsPlatesController& _achievementPlates = Inject();

    /// The latest reward screen.
    Promise<> _claim;
};

}  // namespace Code
