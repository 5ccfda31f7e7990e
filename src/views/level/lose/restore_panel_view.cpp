/*
 * Builds a panel with a picture, a description, an ad button, a price button and a way out, which
 * derived panels extend. Presses on the two paying buttons leave as one event that carries the
 * chosen means. The terms are stored at build time, so that SetButtonStates can restore the title
 * and the way out after ShowMessage has replaced them. The ad caption is put together from the
 * view state and the ticket flag, and Shorten works from the stored full sizes.
 */
#include "views/level/lose/restore_panel_view.h"

#include <algorithm>

#include "engine/ui/layout.h"
#include "sdks/analytics/level_events.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ad_button.h"
#include "views/level/lose/no_hearts_restart_view.h"

namespace Code {
namespace {
constexpr float DescriptionLift = 40;
/// The least air kept between the picture and its description, and the least share of its disc that the picture
/// keeps, when the panel gives up height.
constexpr float LeastAir = 24;
constexpr float LeastHeroShare = 0.7f;
}  // namespace

void RestorePanelView::BuildRestorePanel(const Look& look) {
    _titleTerm = look.TitleTerm;
    _descriptionTerm = look.DescriptionTerm;
    _giveUpTerm = NoHeartsRestartView::RestartTerm(false);
    const Kit::Box panel = BuildPanel(_titleTerm);

    _height = look.Height;
    _underHero = look.UnderHero;
    const auto middle = Kit::Group(panel, "Middle").Size(840, _height);
    SpawnParentRect = middle;
    DisableGo = Kit::Group(middle, "Content").Fill();
    const auto hero = Kit::Hero(DisableGo, look.Picture, look.Disc, look.HeroSize).Top().AtX(-look.ShiftLeft);
    _hero = hero;
    _heroSize = look.HeroSize;
    _description = Kit::Text(DisableGo, _descriptionTerm, Theme::Body).Bottom(DescriptionLift);

    const auto buttons = Kit::Row(panel, 40);
    ADButton = Kit::TextButton(buttons, "Ad", {}, Theme::Violet);
    _adButton = AdButton::Wrap(ADButton);
    _priceButton = Kit::TextButton(buttons, "Price");
    // Both pay: the ad button with a ticket when the player holds one.
    ADButton->Spends = _priceButton->Spends = true;
    _restartButton = Kit::LinkButton(panel, "GiveUp", _giveUpTerm);
}

void RestorePanelView::Awake() {
    LosePanel::Awake();
    ADButton->OnClick.Connect(this, [this] { OnHeartRestore.Raise(RestoreHeartType::Ad); });
    _priceButton->OnClick.Connect(this, [this] { OnHeartRestore.Raise(RestoreHeartType::Price); });
    _restartButton->OnClick.Connect(this, OnRestart);
    Localization::OnLanguageChanged().Connect(this, &RestorePanelView::Translate);
    // The ad button was built without a caption, so it gets its first one here.
    Translate();
}

// Uses the description's current height, so a text that wraps to more lines raises the result.
float RestorePanelView::OnDescription() const {
    return DescriptionLift + _description->Self().Height();
}

// Starts from the full sizes on each call, so calls don't add up. With the default look and a
// description 60 high, the air is 500 - 100 - 0 - 350 - 24 = 26. Asked for 50, it takes 26 from
// the air and 24 from the disc; asked for 200, it stops at 26 + 105 = 131.
float RestorePanelView::Shorten(float by) {
    const float air = _height - OnDescription() - _underHero - _heroSize - LeastAir;
    // A tall description can make the air negative; the inner max then counts it as none and keeps
    // the clamp's bounds in order.
    const float fromAir = std::clamp(by, 0.0f, std::max(air, 0.0f));
    const float fromHero = std::clamp(by - fromAir, 0.0f, _heroSize * (1 - LeastHeroShare));
    _hero->SetSize({_heroSize - fromHero, _heroSize - fromHero});
    SpawnParentRect->SetHeight(_height - fromAir - fromHero);
    Layout::Refresh(Self());
    return fromAir + fromHero;
}

void RestorePanelView::SetButtonStates(bool priceActive, bool adActive) {
    TitleText->SetTerm(_titleTerm);
    _restartButton->Caption->SetTerm(_giveUpTerm);
    DisableGo->SetActive(true);
    _priceButton->SetActive(priceActive);
    ADButton->SetActive(adActive);
    // With neither button active the state is OnlyPrice. The ad caption is not rewritten here: it
    // follows the new state at the next Translate, which SetAdIcon also triggers.
    _currentViewState = !adActive ? ViewState::OnlyPrice : priceActive ? ViewState::Both : ViewState::OnlyAd;
}

void RestorePanelView::SetGiveUpGoesHome(bool goesHome) {
    // Stored as well as shown, so that SetButtonStates brings back this wording and not the one
    // set at build time.
    _giveUpTerm = NoHeartsRestartView::RestartTerm(goesHome);
    _restartButton->Caption->SetTerm(_giveUpTerm);
}

void RestorePanelView::SetRunAtStake(bool atStake) {
    // SetButtonStates leaves the description's term alone, so the warning stays until this is
    // called with false.
    _description->SetTerm(atStake ? "lose.lava.at_stake" : _descriptionTerm);
}

void RestorePanelView::ShowMessage(std::string_view titleTerm, std::string_view giveUpTerm) {
    DisableGo->SetActive(false);
    TitleText->SetTerm(titleTerm);
    _restartButton->Caption->SetTerm(giveUpTerm);
}

void RestorePanelView::HoldWayOut() {
    Kit::HoldPaidPresses(_restartButton->Self(), 0);
}

void RestorePanelView::SetPrice(std::string_view priceLabel) {
    _priceButton->Caption->SetText(priceLabel);
}

void RestorePanelView::SetPricePayable(bool payable) {
    _priceButton->SetPayable(payable, true);
}

void RestorePanelView::SetAdIcon(bool isTicket) {
    _isTicket = isTicket;
    Translate();
}

void RestorePanelView::SetAdsButtonActive(bool isActive) {
    _adButton->SetInteractable(isActive);
}

void RestorePanelView::Translate() {
    // The caption is composed text and not a single term, so a language change has to rebuild it.
    ADButton->Caption->SetText(AdCaption());
}

std::string RestorePanelView::AdCaption() const {
    // The longer wording needs both a panel that allows it and an ad button standing alone.
    const std::string word = Localization::Translate(
        _hasOnlyAdCaption && _currentViewState == ViewState::OnlyAd ? "lose.watch_only_ad" : "lose.watch");
    return _isTicket ? Format("{0}{1}{2}", word, _ticketGap, TextSpriteIds::Amount(TextSpriteID::Ticket, 1))
                     : TextSpriteIds::Labelled(TextSpriteID::Ad, word);
}

}  // namespace Code
