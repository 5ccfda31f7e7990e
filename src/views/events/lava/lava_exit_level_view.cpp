/*
 * Lays out the warning with the run's progress and two buttons, and passes their clicks on as the
 * view's own events, so that the listener decides what staying or leaving does.
 */
#include "views/events/lava/lava_exit_level_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(LavaExitLevelView);

void LavaExitLevelView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "lava.exit_title");
    const auto hero = Kit::Hero(popup, "emoji/volcano", Theme::Red, 300);
    _progressText = Kit::Badge(hero, {}, Theme::Red, 88).Bottom(-26)->Caption;
    Kit::Paragraph(popup, "lava.exit_description");
    _continueButton = Kit::TextButton(popup, "Continue", "lava.exit_continue", Theme::Green);
    _exitButton = Kit::LinkButton(popup, "Quit", "lava.exit_quit", Theme::Red);
}

void LavaExitLevelView::Awake() {
    _continueButton->OnClick.Connect(this, OnContinueClick);
    _exitButton->OnClick.Connect(this, OnExitClick);
    PopupWindow::Awake();
}

void LavaExitLevelView::SetProgressText(int completed, int toComplete) {
    // With 2 levels won of 7 the badge reads "2/7".
    _progressText->SetText(Format("{0}/{1}", completed, toComplete));
}

Promise<> LavaExitLevelView::HideView() {
    co_await Hide();
    // Waits for `Hide`, so that the closing is seen in full before the view is disabled.
    Disable();
}

}  // namespace Code
