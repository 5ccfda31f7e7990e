#include "sdks/stand_ins/ad_placeholder_view.h"

#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "platform/ads/local_ads.h"
#include "ui/kit/kit.h"
#include "ui/settings/exit_view_mediator.h"

namespace Code {

namespace LocalAds = Platform::LocalAds;

REGISTER_TEMPLATE(AdPlaceholderView);

void AdPlaceholderView::Build() {
    Self().Persistent = true;
    Kit::RootCanvas(this, Layers::Ads);
    BuildBanner();
    BuildFullscreen();
}

void AdPlaceholderView::BuildBanner() {
    // The network keeps a strip at the foot of the window; in its middle it draws a phone banner at its own size, so
    // on a wide window the banner stands under the content, not across the ground beside it. What it serves here is
    // the game's own: a quiet card about the fortune wheel, which no level is, so that the strip never offers what is
    // being played; marked as an ad.
    const auto banner = Kit::Solid(this, Theme::Clear).FillWidth().Height(LocalAds::BannerPixels).Bottom();
    const auto slot = Kit::Card(banner, Theme::Paper, 28).Named("Slot").Size(BannerSlot.x, BannerSlot.y);
    constexpr float Inset = 16;
    constexpr float Picture = BannerSlot.y - 2 * Inset;
    const auto picture = Kit::Rounded(slot, Theme::Daylight.Top, 20).Named("Picture").Size(Picture).Left(Inset);
    constexpr float Disc = Picture - 30;
    Kit::Icon(picture, "wheel/disc", Disc).AtY(-8);
    Kit::Icon(picture, "wheel/hub", Disc / 4).AtY(-8);
    Kit::Icon(picture, "wheel/pointer", Disc / 3.3f).AtY(Disc / 2 - 6);
    // The title takes the room between the picture and the mark; the line under it runs on to a gap short of the small
    // info glyph, so that a longer language's line keeps to the type scale and still stands clear of the glyph.
    constexpr float TextLeft = Inset + Picture + 24;
    constexpr float TitleRight = 150;
    constexpr float InfoSize = 40;
    constexpr float InfoRight = Inset + 4;
    constexpr float LineRight = InfoRight + InfoSize + Theme::Gap;
    const auto words = Kit::Group(slot, "Words").FillWidth(TextLeft, LineRight).FillHeight(Inset, Inset);
    Kit::Text(words, "wheel.title", Theme::Strong)
        .FillWidth(0, TitleRight - LineRight)
        .Height(56)
        .Top(6)
        .TextAligned(TextAlign::Left);
    Kit::Text(words, "ads.house_line", Theme::Caption).FillWidth().Height(48).Bottom(4).TextAligned(TextAlign::Left);
    Kit::Badge(slot, "ads.mark", Theme::Muted, 48).Right(Inset).Top(Inset);
    Kit::Icon(slot, "glyph/info-fill", InfoSize, Theme::Muted.Face).Named("Info").Right(InfoRight).Bottom(Inset);
    _banner = banner;
    // The strip is drawn above every window: it dims as the game does under a popup's backdrop, as a window over it
    // would, and the full-screen ad stands over both.
    Kit::Layer(banner, Layers::Ads);
    const auto shade =
        Kit::Solid(this, Theme::Dim.WithAlpha(0)).Named("Shade").FillWidth().Height(LocalAds::BannerPixels);
    Kit::Layer(shade.Bottom(), Layers::Ads + 1);
    _bannerShade = shade;
}

void AdPlaceholderView::BuildFullscreen() {
    const auto fullscreen = Kit::Group(this, "Fullscreen").Fill();
    Kit::Layer(fullscreen, Layers::Ads + 2);
    const Kit::PageFrame page = Kit::Page(fullscreen, Theme::Night);
    Kit::TapArea(page, "Ad")->OnClick.Connect(this, [] { LocalAds::Click(); });
    // The ad's own corner stands below the band of the game's top bar, so that its close is never where the finger
    // goes for the game's settings or home button, before the ad or after it.
    constexpr float CornerTop = Theme::TopBarHeight + Theme::Gap;
    Kit::Badge(page, "ads.mark", Theme::Violet, 84).Left(Theme::Margin).Top(CornerTop + 20);
    Kit::IconButton(page, "Skip", "glyph/x-bold").Right(Theme::Margin).Top(CornerTop)->OnClick.Connect(this, [] {
        LocalAds::Skip();
    });

    const auto column = Kit::Column(page, 48).FillWidth(100).AtY(0);
    Kit::Hero(column, "emoji/television", Theme::Violet, 520);
    Kit::Title(column, "ads.placeholder", Theme::White);
    _note = Kit::Paragraph(column, {}, Theme::Body.In(Theme::Line));
    const auto ring = Kit::Ring(column, 200, Theme::Violet);
    _ring = ring->Fill;
    _seconds = Kit::Text(ring, {}, Theme::Title.In(Theme::White)).Fill();
    _fullscreen = fullscreen;
}

void AdPlaceholderView::Awake() {
    LocalAds::OnChanged().Connect(this, &AdPlaceholderView::Refresh);
    Refresh();
}

void AdPlaceholderView::Refresh() {
    _banner->SetActive(LocalAds::IsBannerVisible());
    _banner->Color = LocalAds::BannerBackground();
    const auto& ad = LocalAds::Fullscreen();
    _fullscreen->SetActive(ad.has_value());
    // On a phone the ad is in front of the game, and the back key goes to it.
    ExitViewMediator::TakeBackKey(ad.has_value());
    if (!ad) return;
    _note->SetTerm(ad->Format == Platform::AdMediation::AdFormat::Rewarded ? "ads.rewarded_note"
                                                                           : "ads.interstitial_note");
    Update();
}

void AdPlaceholderView::Update() {
    _bannerShade->Self().SetActive(_banner->Self().ActiveSelf());
    if (_banner->Self().ActiveSelf()) _bannerShade->Color.A = Kit::DimmedShare();
    if (!LocalAds::Fullscreen()) return;
    const float left = std::clamp(LocalAds::Fullscreen()->EndsAt - Time::UnscaledNow(), 0.f, LocalAds::AdSeconds);
    _ring->FillAmount = left / LocalAds::AdSeconds;
    _seconds->SetText(ToString(std::max(1, static_cast<int>(std::ceil(left)))));
}

}  // namespace Code
