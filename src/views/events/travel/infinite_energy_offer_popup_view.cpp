/*
 * Lays out the offer of more energy: the energy held, above two offers with a price and one that
 * is free. The popup decides nothing about prices or times; its owner passes them in, and clicks
 * go to the connected handlers. Build has to run before the setters, which use the views it
 * creates. A button keeps the state it was last given, so the owner must call again when something
 * changes.
 */
#include "views/events/travel/infinite_energy_offer_popup_view.h"

#include "playerdata/goods/currency.h"
#include "ui/kit/kit.h"
#include "views/level/lose/event_energy_main_view.h"

namespace Code {
namespace {

/// A row with a picture and a few words, and its button at the right end: a price, or the free energy's claim.
Handle<Kit::PushButton> AddOffer(Kit::Box parent, const char* picture, std::string_view term, std::string_view name,
                                 bool isPrice) {
    const auto row = Kit::ListRow(parent);
    Kit::Icon(row, picture, 110);
    // The text takes the width left over, which pushes the button to the right end.
    Kit::Text(row, term, Theme::Strong).Grow();
    // The free button starts without words; they come from a claim state or the timer.
    return isPrice ? Kit::SmallPriceButton(row, name) : Kit::SmallButton(row, name, {}, Theme::Violet);
}

void ShowPrice(Kit::PushButton& button, const ICurrency& price, bool payable) {
    // Tone and icon come from the same sprite id, so the button's colour matches its currency.
    button.SetTone(Kit::PriceTone(price.SpriteId()));
    button.SetPrice(price.SpriteId(), price.Amount());
    button.SetPayable(payable, true);
}

}  // namespace

REGISTER_TEMPLATE(InfiniteEnergyOfferPopupView);

void InfiniteEnergyOfferPopupView::Build() {
    const auto popup = BuildPopup();
    // It comes up where the player taps Play without energy, and may tap again before it stands.
    _holdsQuickPresses = true;
    Kit::Title(popup, "travel_energy.title");
    _energyView = Kit::View<EventEnergyMainView>(popup);
    Kit::Space(popup, 40);
    const auto offers = Kit::Column(popup, Theme::Gap).FillWidth().HugHeight();
    _maxButton = AddOffer(offers, "emoji/high-voltage", "travel_energy.max", "Max", true);
    _oneButton = AddOffer(offers, "emoji/high-voltage", "travel_energy.one", "One", true);
    _freeButton = AddOffer(offers, "emoji/wrapped-gift", "travel_energy.free", "Free", false);
    MaxButtonRect = _maxButton->Self();
    OneButtonRect = _oneButton->Self();
    const auto close = Kit::CloseButton(popup);

    popup.BackgroundButton()->OnClick.Connect(this, OnExit);
    close->OnClick.Connect(this, OnExit);
    _maxButton->OnClick.Connect(this, OnMaxEnergyClicked);
    _oneButton->OnClick.Connect(this, OnOneEnergyClicked);
    _freeButton->OnClick.Connect(this, OnFreeEnergyClicked);
}

void InfiniteEnergyOfferPopupView::SetupEnergyView(int energy, int max) {
    // Clears the units of an earlier setup before new ones are made. It also runs ahead of the
    // first setup, so the energy view's Dispose has to accept a view that was never filled.
    _energyView->Dispose();
    _energyView->Setup(energy, max);
    _energyView->UpdateButtonUI(false, 0, 0);
}

void InfiniteEnergyOfferPopupView::UpdateEnergy(int energy) {
    _energyView->UpdateEnergy(energy);
}

void InfiniteEnergyOfferPopupView::UpdateEnergyTimer(std::string_view timer, int energy, int max, bool isInfinite) {
    _energyView->UpdateTimerUI(timer, energy, max, isInfinite);
}

void InfiniteEnergyOfferPopupView::SetMaxEnergyPrice(const ICurrency& price, bool payable) {
    ShowPrice(*_maxButton, price, payable);
}

void InfiniteEnergyOfferPopupView::SetOneEnergyPrice(const ICurrency& price, bool payable) {
    ShowPrice(*_oneButton, price, payable);
}

void InfiniteEnergyOfferPopupView::SetEnergyFull() {
    // Full energy closes both paid offers together. The list copies the handles, but they still
    // point to the same buttons. The price setters make an offer payable again.
    for (const Handle<Kit::PushButton>& button : {_maxButton, _oneButton}) {
        button->SetPayable(false);
        button->Caption->SetTerm("hearts.full");
    }
}

void InfiniteEnergyOfferPopupView::SetFreeEnergyClaim() {
    // The three states of the free offer each write interaction, tone and caption, because the
    // button would otherwise keep parts of the state before.
    _freeButton->Interactable = true;
    _freeButton->SetTone(Theme::Violet);
    _freeButton->Caption->SetTerm("common.claim");
}

void InfiniteEnergyOfferPopupView::SetFreeEnergyClaimDisabled() {
    _freeButton->Interactable = false;
    _freeButton->SetTone(Theme::Muted);
    // The words are the same as for an open claim; only the tone and the blocked press tell them
    // apart.
    _freeButton->Caption->SetTerm("common.claim");
}

void InfiniteEnergyOfferPopupView::UpdateFreeEnergyTimer(std::string_view timer) {
    // The countdown's end does not open the button by itself: it stays blocked until
    // SetFreeEnergyClaim is called.
    _freeButton->Interactable = false;
    _freeButton->SetTone(Theme::Muted);
    // The clock is a sprite written into the text, so icon and time form one caption in place of
    // the claim's words.
    _freeButton->Caption->SetText(Format("{0} {1}", TextSpriteIds::GetSpriteText(TextSpriteID::Clock), timer));
}

void InfiniteEnergyOfferPopupView::Cleanup() {
    _energyView->Dispose();
}

}  // namespace Code
