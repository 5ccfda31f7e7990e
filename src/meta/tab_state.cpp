#include "meta/tab_state.h"

#include "foundation/input/meta_game_input_blocker.h"
#include "platform/memory.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "sdks/analytics/analytics_facade.h"
#include "states/game/meta_game_state.h"
#include "ui/bars/bottom_buttons_state_provider.h"
#include "ui/kit/one_bubble.h"
#include "ui/popups/popup_shower.h"
#include "ui/settings/exit_view_mediator.h"

namespace Code {

void TabState::EnterTab(BottomState button, std::string_view analyticsId) {
    _pendingClear.Finish();
    _visit.Renew();
    if (!analyticsId.empty()) AnalyticsFacade::SendMainTab(analyticsId);
    _bottomButtons.SetBottomButtonsState(button);
    _exitMediator.OnBack.Connect(_visit, [this] { OnBackButton(); });
}

void TabState::ExitTab(const Action<>& clearView) {
    _visit.End();
    if (clearView) _pendingClear.Start(this, MetaGameState::QuickExit(), clearView);
    Platform::Memory::ReturnFreedSoon();
}

/// While the menu ignores input, the popup queue runs (even between its windows, or before one listens) or a tutorial
/// step plays, something comes in front of the tab, and the question would open under or over it. A gift's bubble or
/// a tip that stands goes first, as a tap beside it would take it away.
void TabState::OnBackButton() {
    if (ExitViewMediator::IsPopupActive() || MetaGameInputBlocker::StateTransitionBlocked() ||
        _popupShower.ShowingPopups || _tutorials.HasActiveSteps()) {
        return;
    }
    if (Kit::OneBubble::CloseStanding()) return;
    _exitMediator.ShowExitPopup();
}

}  // namespace Code
