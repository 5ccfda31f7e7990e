#include "engine/world/particle_system.h"
#include "ui/kit/kit.h"
#include "ui/kit/safe_area.h"
#include "ui/rewards/claim_reward_view.h"
#include "ui/rewards/claim_reward_view_item.h"

namespace Code {
namespace {

constexpr int SlotCount = 6;
constexpr float TitleY = 720;
constexpr float DescriptionY = 540;
/// The words that ask for the tap stand at the gift's foot, above where the claim button comes: as the gift opens they
/// fade out while the button fades in below them, never over its label.
constexpr float TapToOpenY = -470;

/// The window also comes while the game stands paused, as its tweens do, so its particles run on the real clock.
Kit::Item<ParticleSystem> Particles(Kit::Box parent, const ParticleSettings& settings) {
    const auto particles = Kit::Add<ParticleSystem>(parent);
    particles->Settings = settings;
    particles->Settings.Unscaled = true;
    return particles;
}

ParticleSettings Sparkles() {
    return {.Sprites = {Sprite("ui/sparkle")},
            .Colors = {Theme::White, Theme::Gold},
            .Loop = true,
            .RateOverTime = 9,
            .Box = {760, 760},
            .StartLifetime = {0.7f, 1.2f},
            .StartSize = {40, 90},
            .SizeOverLife = {0, 1, 0}};
}

ParticleSettings CoinBurst() {
    return {.Sprites = {Sprite("emoji/coin")},
            .PlayOnEnable = false,
            .Bursts = {{22}},
            .Spread = 150,
            .StartLifetime = {0.9f, 1.3f},
            .StartSpeed = {700, 1400},
            .StartSize = {60, 100},
            .Spin = {-200, 200},
            .Gravity = 2400,
            .AlphaOverLife = {1, 1, 1, 0}};
}

/// The gift bursts open: sparks fly out from it all round and are gone before the goods have settled.
ParticleSettings OpenBurst() {
    return {.Sprites = {Sprite("ui/sparkle")},
            .Colors = {Theme::White, Theme::Gold},
            .PlayOnEnable = false,
            .Bursts = {{30}},
            .Spread = 360,
            .StartLifetime = {0.45f, 0.8f},
            .StartSpeed = {900, 1700},
            .StartSize = {50, 120},
            .Spin = {-300, 300},
            .SizeOverLife = {1, 1, 0},
            .AlphaOverLife = {1, 1, 0}};
}

ParticleSettings Confetti() {
    return {.Colors = {Theme::Gold, Theme::Red, Theme::Green, Theme::Blue, Theme::Violet},
            .Loop = true,
            .RateOverTime = 30,
            .Box = {1300, 40},
            .Direction = -90,
            .Spread = 30,
            .StartLifetime = {2.5f, 3.5f},
            .StartSpeed = {350, 650},
            .StartSize = {26, 40},
            .Stretch = {1, 0.5f},
            .StartRotation = {0, 360},
            .Spin = {-160, 160},
            .Tumble = {0.5f, 1.5f},
            .AlphaOverLife = {1, 1, 1, 0}};
}

Kit::Item<Label> Heading(Kit::Box parent, std::string_view term) {
    return Kit::Text(parent, term, Theme::Display.In(Theme::White)).Width(Theme::ContentWidth).AtY(TitleY);
}

Kit::Item<Label> Description(Kit::Box parent) {
    return Kit::Paragraph(parent, {}, Theme::Body.Sized(56).In(Theme::Line)).Size(900, 160).AtY(DescriptionY);
}

}  // namespace

REGISTER_SCENE_VIEW(ClaimRewardView, SceneRoot::Master, Layers::Overlays);

void ClaimRewardView::Build() {
    _bg = Kit::Backdrop(Kit::Window(this));
    _giftButton = Kit::TapArea(this, "TapToContinue");
    CongratParticleGo = Particles(this, Confetti()).Top(-120);
    // The gift lies under the headings and the rewards: its glow behind the words above it, and as it opens the
    // rewards spring out over it, their amounts never under the chest that fades.
    BuildGift();
    BuildRewardPanel();
    BuildCongratPanel();
    BuildOrigin();
    _safeAreaRect = Kit::Safe(this);
}

void ClaimRewardView::BuildRewardPanel() {
    const auto panel = Kit::Fader(this, "Rewards");
    _fadeCanvas = panel;
    _scaleRect = Kit::Group(panel, "Scale");
    _raysTransform = Kit::Rays(_scaleRect, 1150);
    _particle = Particles(_scaleRect, CoinBurst());
    RewardParentRect = Kit::Group(_scaleRect, "Items");
    ParticlesGo = Particles(_scaleRect, Sparkles());

    _titleText = Heading(panel, "claim.title");
    _descriptionText = Description(panel);
    _claimButton = Kit::TextButton(panel, "Claim", "common.claim").AtY(-720);
}

/// Most prizes hold a card or two: the others are built the first time a prize needs them.
Handle<ClaimRewardViewItem> ClaimRewardView::ItemAt(int index) {
    if (index >= SlotCount) return nullptr;
    while (RewardViewItems.Count() <= index) RewardViewItems.Add(Kit::View<ClaimRewardViewItem>(RewardParentRect));
    return RewardViewItems[index];
}

void ClaimRewardView::BuildCongratPanel() {
    const auto panel = Kit::Fader(this, "Congratulations");
    _eventFadeCanvas = panel;
    // A title as every screen's, in the words of the occasion, with nothing under it that could pass for a button.
    const auto banner = Kit::Group(panel, "Banner").Size(Theme::ContentWidth, 190).AtY(TitleY);
    _congratBannerGo = banner;
    _titleAltText = Kit::Text(banner, {}, Theme::Display.In(Theme::White)).FillWidth();
    _titleCongratText = Heading(panel, "claim.title");
    _descriptionCongratText = Description(panel);
}

void ClaimRewardView::BuildGift() {
    const auto gift = Kit::Group(this, "Gift");
    _giftRect = gift;
    _giftCanvas = gift.With<CanvasGroup>();
    const auto body = Kit::Group(gift, "Body");
    _giftBody = body;
    Kit::Glow(body, 1000, Theme::Gold.WithAlpha(0.45f));
    _giftImage = Kit::Icon(body);
    _additionalImage = Kit::Icon(body, {}, 240).At(0, -60);
    _tapToContinueText = Kit::Text(this, "claim.tap_to_open", Theme::Heading.In(Theme::White)).AtY(TapToOpenY);
    // Apart from the gift, whose fade would take them with it: where it stood as it was tapped, a flash of light and
    // the sparks of its opening.
    const auto opening = Kit::Group(this, "Opening");
    _opening = opening;
    _openFlash = Kit::Glow(opening, 900, Theme::White.WithAlpha(0));
    _openBurst = Particles(opening, OpenBurst());
}

/// Free of the layout: each piece takes the place of its original on the screen behind.
void ClaimRewardView::BuildOrigin() {
    const auto panel = Kit::Card(this, Theme::Paper, Theme::FullyRound).Named("Origin").Hidden();
    _origin = panel;
    _originText = Kit::Text(panel, {}, Theme::Strong);
    _originDivider = Kit::Rounded(panel, Theme::Violet, 3);
    const auto bar = Kit::Rounded(panel, Theme::Line, Theme::FullyRound);
    _originBar = bar;
    _originFill = Kit::Rounded(bar, Theme::Violet, Theme::FullyRound).Fill();
}

}  // namespace Code
