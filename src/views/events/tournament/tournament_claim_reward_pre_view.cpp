#include "views/events/tournament/tournament_claim_reward_pre_view.h"

#include "ui/kit/kit.h"
#include "views/events/event_view_utils.h"

namespace Code {

REGISTER_TEMPLATE(TournamentClaimRewardPreView);

void TournamentClaimRewardPreView::Build() {
    const auto root = Kit::Place(this).Fill();
    _canvasGroup = Kit::Box(this).With<CanvasGroup>();
    const auto panel = Kit::Card(root, Theme::Paper, Theme::PopupRadius).Width(930).At(0, 0).Pivot(0.5f, 0.5f);
    _panel = panel;
    panel.AsColumn(Theme::Gap).Padding(60, 60, 70, 70).HugHeight();
    Kit::Title(panel, "tournament.result_title");
    const auto icon = Kit::Group(panel, "Place").Size(440, 440);
    Kit::Rays(icon, 440, Theme::Gold.Face.WithAlpha(0.3f), 12).At(0, 0);
    _placeIcon = Kit::Icon(icon, "emoji/trophy", 320).At(0, 0);
    _placeText = Kit::Text(panel, {}, Theme::Display.In(Theme::Blue.Face));
    _descriptionText = Kit::Paragraph(panel);
    _continueButton = Kit::TextButton(panel, "Continue", "common.continue");
    _continueButton->OnClick.Connect(this, [this] { OnClick.Raise(); });
}

void TournamentClaimRewardPreView::Setup(int place) {
    _placeIcon->Sprite = EventViewUtils::PlaceMedal(place);
    _placeText->SetText(std::to_string(place));
    _descriptionText->SetText(Localization::TranslateCount("tournament.result", place));
    _panel->SetLocalScale(0);
}

void TournamentClaimRewardPreView::Show() {
    _continueButton->Interactable = true;
    _panel->SetLocalScale(0);
    _canvasGroup->Alpha = 0;
    Tweens::Fade(*_canvasGroup, 1.0f, 0.15f);
    _scale = Tweens::Scale(_panel, 1, 0.325f).SetEase(Ease::OutBack).SetUnscaled();
}

Promise<> TournamentClaimRewardPreView::Hide() {
    _scale.Kill();
    Tweens::Fade(*_canvasGroup, 0.0f, 0.15f);
    _continueButton->Interactable = false;
    return Tweens::Scale(_panel, 0, 0.15f).SetUnscaled();
}

}  // namespace Code
