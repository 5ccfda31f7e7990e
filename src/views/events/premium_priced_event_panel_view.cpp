/*
 * Lays a price, a timer and a crown over a level's card, with one button filling the card to take
 * its taps. Price and time are written to their plates at once, whereas the wish for a crown is
 * only stored. LateUpdate settles what is really seen, from that wish and from the nodes the marks
 * must keep clear of.
 */
#include "views/events/premium_priced_event_panel_view.h"

#include "ui/kit/cover.h"
#include "ui/kit/kit.h"
#include "ui/kit/text_sprite_ids.h"

namespace Code {
namespace {

constexpr float Inset = 14;
constexpr float PriceHeight = 64;
constexpr float TimerHeight = 56;

}  // namespace

REGISTER_TEMPLATE(PremiumPricedEventPanelView);

void PremiumPricedEventPanelView::Build() {
    Kit::Place(this).Fill();
    // A tap anywhere on the card is a tap on its level, so that the price can be a tag rather than a button over the
    // picture.
    _button = Kit::BareButton(this, "Price").Fill();
    _button->OnClick.Connect(this, OnClick);
    _crown = Kit::Icon(this, "emoji/crown", 64).Named("Crown").Top(Inset).Right(Inset);
    const auto price = Kit::Badge(this, {}, Theme::Green, PriceHeight).Bottom(Inset);
    _price = price;
    _priceCanvasGroup = price.With<CanvasGroup>();
    // The price takes the heights from 14 to 78, so the timer starts at 14 + 64 + 8 = 86, leaving
    // a gap of 8.
    const auto timer = Kit::TimerPlate(this, Theme::Violet, TimerHeight).Bottom(Inset + PriceHeight + 8);
    _timer = timer;
    _timerCanvasGroup = timer.With<CanvasGroup>();
}

void PremiumPricedEventPanelView::SetCoins(int amount) {
    _price->Caption->SetText(TextSpriteIds::Amount(TextSpriteID::Coin, amount));
}

void PremiumPricedEventPanelView::SetPayable(bool payable) {
    _price->SetTone(payable ? Theme::Green : Theme::Muted);
}

void PremiumPricedEventPanelView::UpdateTimer(std::string_view text) {
    _timer->Caption->SetText(text);
}

void PremiumPricedEventPanelView::LateUpdate() {
    // Tested again on each update, even while the crown is hidden, so that it returns once the
    // mark shrinks or is switched off. An unset or inactive mark never crowds it.
    const bool crowded =
        _crownClearOf && _crownClearOf->ActiveInHierarchy() && _crownClearOf->WorldRect().Overlaps(_crown->WorldRect());
    _crown->SetActive(_crownWanted && !crowded);
    Kit::FadeWhileCovered(*_priceCanvasGroup, _price->Self(), {_badgesClearOf});
    Kit::FadeWhileCovered(*_timerCanvasGroup, _timer->Self(), {_badgesClearOf});
}

}  // namespace Code
