#include "views/level/lose/game_lost_view.h"

#include "ui/bars/coins_bar_view.h"
#include "ui/bars/tickets_bar_view.h"
#include "ui/kit/kit.h"
#include "ui/windows/ui_windows_utils.h"
#include "views/level/hud/hud_metrics.h"
#include "views/level/lose/energy_panel_view.h"

namespace Code {

REGISTER_TEMPLATE(GameLostView);

void GameLostView::Build() {
    Kit::Window(this).With<CanvasGroup>();
    _back = Kit::Backdrop(this);
    const auto safe = Kit::Safe(this);

    const auto bar = Kit::Group(safe, "Bar").Size(Theme::ContentWidth, 130).Top(86);
    _coinsCanvasGroup = bar.With<CanvasGroup>();
    // The coins lie exactly over the level's own, so that none of the dimmed bar peeks out beside them.
    using namespace HudMetrics;
    EnergyPanelView = Kit::View<Code::EnergyPanelView>(bar).Left();
    CoinsView = Kit::View<CoinsBarView>(bar).Size(CoinsWidth, 100);
    TicketsView = Kit::View<TicketsBarView>(bar);
    LieOverCoinsAt(CoinsX);

    Panel = Kit::Group(safe, "Panel").Fill();
    ViewsParent = Kit::Group(Panel, "Views").Fill();

    const auto widgets = Kit::Group(safe, "LeftWidgets").Size(170).Left(16).Top(216);
    LeftWidgetsParent = widgets;
    _leftWidgetsCanvasGroup = widgets.With<CanvasGroup>();
}

void GameLostView::LieOverCoinsAt(float x) {
    using namespace HudMetrics;
    Kit::Place(CoinsView->Self()).At(x, 0);
    Kit::Place(TicketsView->Self()).Right(Theme::ContentWidth / 2 - x + CoinsWidth / 2 + 24);
}

void GameLostView::Awake() {
    _coinsCanvasGroup->Alpha = 0;
    CoinsView->SetActiveCoinsCanvas(false);
    TicketsView->TogglePlus(false);
    Disable();
}

Promise<> GameLostView::Show() {
    Panel->SetActive(true);
    FadeWidgets(1, ShowDuration);
    StandOnTop();
    return UiWindow::Show(_back, Panel);
}

Promise<> GameLostView::Hide() {
    GetCanvasGroup()->Interactable = false;
    FadeWidgets(0, HideDuration);
    Tweens::Kill(_back);
    Tweens::Kill(Panel);
    StepDown();
    return UiWindow::Hide(_back, Panel);
}

void GameLostView::StepAside() {
    Tweens::Kill(Panel);
    UiWindowsUtils::HidePromise(Panel, HideDuration).Then(Panel, [panel = Panel] { panel->SetActive(false); });
}

void GameLostView::FadeWidgets(float alpha, float duration) {
    for (const Handle<CanvasGroup>& group : {_coinsCanvasGroup, _leftWidgetsCanvasGroup}) {
        Tweens::Kill(group);
        Tweens::Fade(group, alpha, duration);
    }
}

}  // namespace Code
