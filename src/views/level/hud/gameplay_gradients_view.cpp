#include "views/level/hud/gameplay_gradients_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_SCENE_VIEW(GameplayGradientsView, SceneRoot::Game, Layers::Level - 10);

namespace {

constexpr float TopHeight = 540;
constexpr float BottomHeight = 380;

CornerColors FadingDown(Color top, Color bottom) {
    return CornerColors::Vertical(top, bottom.WithAlpha(0));
}

Handle<Image> TopWash(Kit::Box parent) {
    const auto wash = Kit::Solid(parent, Theme::White).Height(TopHeight).Top();
    wash->Gradient = FadingDown(Theme::White, Theme::White);
    return wash;
}

Handle<Image> BottomWash(Kit::Box parent) {
    const auto wash = Kit::Solid(parent, Theme::White).Height(BottomHeight).Bottom();
    wash->Gradient = CornerColors::Vertical(Theme::Clear, Theme::White);
    return wash;
}

Color OrIfWhite(Color color, Color ordinary) {
    return color == Theme::White ? ordinary : color;
}

}  // namespace

void GameplayGradientsView::Build() {
    const auto all = Kit::Fader(this);
    CanvasGroup = all;

    _defaultGo = Kit::Group(all, "Default").Fill();
    _topGradient = TopWash(_defaultGo);
    _botGradientImage = BottomWash(_defaultGo);
    _bannerGradient = _botGradientImage->Self();

    _customGo = Kit::Group(all, "Custom").Fill();
    _customGradientImages = {TopWash(_customGo), BottomWash(_customGo)};

    _bannerMask = Kit::Solid(all, Theme::Ground).Height(0).Bottom();
}

void GameplayGradientsView::Awake() {
    ToggleBannerMask(false);
    SetUseCustomGradients(false);
    Disable();
}

void GameplayGradientsView::ToggleBannerMask(bool canShowBanner) {
    if (std::exchange(_lastBannerState, canShowBanner) == canShowBanner) return;
    _bannerMask->SetActive(canShowBanner);
    _bannerGradient->SetActive(!canShowBanner);
}

void GameplayGradientsView::SetBannerOffset(float offset) {
    _bannerMask->SetHeight(offset);
}

void GameplayGradientsView::SetUseCustomGradients(bool value) {
    _customGo->SetActive(value);
    _defaultGo->SetActive(!value);
}

void GameplayGradientsView::SetCustomGradientsColor(Color color) {
    for (const Handle<Image>& image : _customGradientImages) image->Color = color;
}

void GameplayGradientsView::SetTopGradientColor(Color top, Color bottom) {
    _topGradient->Gradient = FadingDown(OrIfWhite(top, Theme::Daylight.Top), OrIfWhite(bottom, Theme::Daylight.Bottom));
}

void GameplayGradientsView::SetBotGradientColor(Color color) {
    _botGradientImage->Color = OrIfWhite(color, Theme::Ground);
}

}  // namespace Code
