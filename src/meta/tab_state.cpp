#include "meta/tab_state.h"

#include "sdks/analytics/analytics_facade.h"
#include "states/game/meta_game_state.h"
#include "ui/bars/bottom_buttons_state_provider.h"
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
}

void TabState::OnBackButton() {
    if (!ExitViewMediator::IsPopupActive()) _exitMediator.ShowExitPopup();
}

}  // namespace Code
