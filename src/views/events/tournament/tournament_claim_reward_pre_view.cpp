/*
 * Builds a hidden card with medal, gift picture, texts and a button, then animates it in and out.
 * Build must come first, since the other methods write through the handles it fills. Setup chooses
 * the pictures and wording and leaves the card at zero scale, Show brings it in, and Hide returns
 * a promise for the card's shrinking. The button and the back key both end in OnClick.
 */
#include "views/events/tournament/tournament_claim_reward_pre_view.h"

#include "ui/kit/kit.h"
#include "views/events/event_view_utils.h"

namespace Code {

REGISTER_TEMPLATE(TournamentClaimRewardPreView);

namespace {

constexpr float MedalSize = 320;

}  // namespace

void TournamentClaimRewardPreView::Build() {
    const auto root = Kit::Place(this).Fill();
    _canvasGroup = Kit::Box(this).With<CanvasGroup>();
    const auto panel = Kit::Card(root, Theme::Paper, Theme::PopupRadius).Width(930).At(0, 0).Pivot(0.5f, 0.5f);
    _panel = panel;
    panel.AsColumn(Theme::Gap).Padding(60, 60, 70, 70).HugHeight();
    const auto icon = Kit::Group(panel, "Place").Size(440, 440);
    Kit::Rays(icon, 440, Theme::Gold.Face.WithAlpha(0.3f), 12).At(0, 0);
    _placeIcon = Kit::Icon(icon, {}, MedalSize).At(0, 0);
    // The medal face is given as a fraction of the medal's size, so it is multiplied by MedalSize
    // to become an offset on the icon.
    const Vector2 face = EventViewUtils::PlaceMedalFace * MedalSize;
    _medalNumber = Kit::OutlinedText(_placeIcon->Self(), {}, 96, Theme::Ink.WithAlpha(0.35f))
                       .Size(EventViewUtils::PlaceMedalFaceWidth * MedalSize, 120)
                       .At(face.x, face.y)
                       .Named("MedalNumber");
    // The gift leans on the medal's foot, on the side away from its ribbon's darker strap.
    _gift = Kit::Icon(icon, {}, 170).At(-150, -120).Named("Gift");
    _placeText = Kit::Text(panel, {}, Theme::Title).Named("PlaceText");
    _descriptionText = Kit::Paragraph(panel);
    _continueButton = Kit::TextButton(panel, "Continue", "common.continue");
    _continueButton->OnClick.Connect(this, [this] { OnClick.Raise(); });
}

void TournamentClaimRewardPreView::Setup(int place, const Sprite& gift) {
    _placeIcon->Sprite = EventViewUtils::PlaceMedal(place);
    // The written number shows only for a place without a medal of its own, so that no medal
    // carries two numbers.
    _medalNumber->SetActive(!EventViewUtils::HasPlaceMedal(place));
    _medalNumber->SetText(std::to_string(place));
    _gift->Sprite = gift;
    // An empty sprite hides the gift, and the same test below picks the paid wording.
    _gift->SetActive(static_cast<bool>(gift));
    _placeText->SetText(Localization::TranslateCount("tournament.you_place", place));
    _descriptionText->SetText(gift ? Localization::TranslateCount("tournament.result", place)
                                   : Localization::Translate("tournament.result_paid"));
    _panel->SetLocalScale(0);
}

void TournamentClaimRewardPreView::Show() {
    // Hide turns the button off, so a view that is shown again needs it turned back on.
    _continueButton->Interactable = true;
    _panel->SetLocalScale(0);
    _canvasGroup->Alpha = 0;
    Tweens::Fade(*_canvasGroup, 1.0f, 0.15f);
    _scale = Tweens::Scale(_panel, 1, 0.325f).SetEase(Ease::OutBack).SetUnscaled();
}

Promise<> TournamentClaimRewardPreView::Hide() {
    // Closing within the 0.325 seconds of the opening would otherwise leave two tweens pulling the
    // scale towards 1 and 0.
    _scale.Kill();
    Tweens::Fade(*_canvasGroup, 0.0f, 0.15f);
    _continueButton->Interactable = false;
    return Tweens::Scale(_panel, 0, 0.15f).SetUnscaled();
}

bool TournamentClaimRewardPreView::TakeBackKey() {
    return Kit::PressForKey(*_continueButton);
}

}  // namespace Code
