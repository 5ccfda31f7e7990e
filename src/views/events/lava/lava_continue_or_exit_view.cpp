/*
 * Lays out a hero picture with a progress badge on its foot and a warning below; Build must run
 * before SetProgressText, which writes to the badge's caption.
 */
#include "views/events/lava/lava_continue_or_exit_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(LavaContinueOrExitView);

void LavaContinueOrExitView::Build() {
    Kit::Place(this).Size(840, 500);
    const auto hero = Kit::Hero(this, "emoji/volcano", Theme::Red).Top();
    _progressText = Kit::Badge(hero, {}, Theme::Red, 88).Bottom(-26)->Caption;
    Kit::Text(this, "lose.lava.description", Theme::Body).Bottom(40);
}

void LavaContinueOrExitView::SetProgressText(int passed, int total) {
    // With 3 passed of 7, the badge reads 3/7.
    _progressText->SetText(Format("{0}/{1}", passed, total));
}

}  // namespace Code
