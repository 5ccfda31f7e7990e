/*
 * Builds the piggy bank card and redraws it from the values passed in. Build has to run before
 * Setup or UpdateTimer, as it creates the nodes they change.
 */
#include "shop/piggy/piggy_bank_card_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(PiggyBankCardView);

void PiggyBankCardView::Build() {
    BuildCard(Theme::Berry, Sprite("emoji/pig-face"), "piggy.title", "piggy.show");
    _rays = Kit::Rays(_heroDisc, 400, Theme::White.WithAlpha(0.5f));
    // Moves the rays behind the disc's other children, so they don't cover them.
    _rays->SetAsFirstSibling();
    _fill = Kit::Bar(_heroDisc, Theme::Gold, 56).Width(280).At(0, -146);
    _fill->Track->Color = Theme::Shade;
    // Sits at the same spot as the bar, so Setup shows just one of the two.
    _fullGo = Kit::Badge(_heroDisc, "piggy.full", Theme::Red).At(0, -146);
    _bubble = Kit::Badge(_heroDisc, {}, Theme::Gold, 72).At(-120, 120).Rotated(10);
    _informerGo = Kit::Dot(_button->Self());
}

void PiggyBankCardView::Setup(int coins, bool canOpen, bool isFull, int maxCoins, bool isViewed) {
    // Setup runs again on each refresh, so the old endless turn is stopped before another may
    // start.
    Tweens::Kill(_rays);
    _rays->SetLocalRotation(0).SetActive(isFull);
    if (isFull) RotateRays();

    _fill->SetActive(!isFull);
    _fill->Fill->SetActive(coins > 0);
    // The cast keeps the fraction: 250 of 1000 coins fill 0.25, where integer division would give
    // 0.
    if (!isFull) _fill->Fill->FillAmount = static_cast<float>(coins) / maxCoins;
    _fill->Caption->SetText(ToString(coins));
    _fullGo->SetActive(isFull);
    _bubble->SetActive(isFull);
    _bubble->Caption->SetText(ToString(coins));
    _informerGo->SetActive(!isViewed && (isFull || canOpen));

    _button->Caption->SetTerm(isFull ? "piggy.break" : canOpen ? "piggy.open" : "piggy.show");
    _button->SetTone(isFull ? Theme::Gold : ButtonTone());
}

void PiggyBankCardView::RotateRays() {
    // A full relative turn at even speed ends where it began, so the loop has no visible jump.
    Tweens::Rotate(_rays, -360, 15).SetRelative().SetEase(Ease::Linear).SetLoops(Tween::Endless).SetUnscaled();
}

void PiggyBankCardView::UpdateTimer(std::string_view text) {
    _timer->Caption->SetText(text);
}

}  // namespace Code
