#include "views/events/event_claim_rewards_view.h"

#include "engine/text/markup.h"
#include "events/event_theme.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(EventClaimRewardsView);

void EventClaimRewardsView::Build() {
    const Kit::Box extras = BuildEventPopup("Claim", "common.claim");
    BuildGoods(extras);
    _timer->SetActive(false);
    _exitButton->SetActive(false);
    // Its Claim is its only way on, and the back key takes it as that: the goods are paid and fly as from a tap.
    _backKey = BackKey::Main;
    Localization::OnLanguageChanged().Connect(this, &EventClaimRewardsView::WriteTitle);
}

void EventClaimRewardsView::Setup(const ThemedEventData& data, Function<int()>) {
    SetTheme(data.Theme, data.PopupPositions);
    _titleTerm = data.TitleTerm;
    WriteTitle();
    _descriptionText->SetTerm("event.ended_rewards");
}

void EventClaimRewardsView::WriteTitle() {
    if (_titleTerm.empty()) return;
    _titleText->SetText(
        Format(Localization::Translate("event.ended"), KeepTogether(Localization::Translate(_titleTerm))));
}

}  // namespace Code
