/*
 * Lays out a start screen with two hearts, one upon the other, over a play button, and swaps the
 * hearts by fading them in opposite ways. The button's caption is put together anew from the
 * translated word and the stored price whenever either changes.
 */
#include "ui/bars/main_menu_view.h"

#include "ui/kit/kit.h"
#include "ui/kit/lives.h"

namespace Code {
namespace {

constexpr float FadeTime = 0.3f;

}  // namespace

void MainMenuView::Build() {
    const auto page = Kit::Page(this, Theme::Daylight);
    _heart = Kit::Group(page, "Heart");
    // Starts out clear, so the whole heart is the one in sight until SetLogoActive is called.
    _disabledLogo = Kit::Icon(_heart, "emoji/broken-heart", 0, Theme::Clear).Fill();
    _enabledLogo = Kit::Icon(_heart, Lives::TopBarHeart()).Fill();
    _playButton = Kit::TextButton(page, "Play").Bottom(Theme::BottomBarHeight + Theme::Margin);
    SetHeart(false);
}

void MainMenuView::Awake() {
    _playButton->OnClick.Connect(this, OnPlayClick);
    Localization::OnLanguageChanged().Connect(this, &MainMenuView::Translate);
    // The signal tells only of later changes, so the first caption is set here.
    Translate();
    Disable();
}

void MainMenuView::Translate() {
    const std::string play = Localization::Translate("common.play");
    _playButton->Caption->SetText(_priceLabel.empty() ? play : play + "  " + _priceLabel);
}

void MainMenuView::SetPriceLabel(std::string_view priceLabel) {
    _priceLabel = priceLabel;
    Translate();
}

void MainMenuView::SetHeart(bool isWinstreakEnabled) {
    Kit::Place(_heart).Size(isWinstreakEnabled ? 400 : 520).AtY(isWinstreakEnabled ? 360 : 200);
}

void MainMenuView::SetLogoActive(bool isActive, bool isInstant) {
    const float duration = isInstant ? 0 : FadeTime;
    // Ends a fade still under way, so that two never write the same alphas.
    _tween.Kill(true);
    _tween = Tweens::Sequence(this)
                 .Append(Tweens::Fade(_enabledLogo, isActive ? 1 : 0, duration))
                 .Join(Tweens::Fade(_disabledLogo, isActive ? 0 : 1, duration));
}

}  // namespace Code
