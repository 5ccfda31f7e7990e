#include "views/events/lava/lava_player_icon.h"

#include <array>

#include "events/lava/lava_event_controller.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

/// The rivals' cast: faces that read at a glance, none of them a near-twin of another, and as many as the rivals'
/// letters, so that no two rivals of a run share a face.
constexpr std::array<const char*, 20> Portraits{
    "emoji/fox",        "emoji/cat-face", "emoji/dog-face",    "emoji/panda",   "emoji/koala",
    "emoji/tiger-face", "emoji/lion",     "emoji/frog",        "emoji/hamster", "emoji/rabbit-face",
    "emoji/pig-face",   "emoji/cow-face", "emoji/monkey-face", "emoji/bear",    "emoji/wolf",
    "emoji/unicorn",    "emoji/raccoon",  "emoji/mouse-face",  "emoji/owl",     "emoji/penguin",
};

/// A rival's tab in their colour, its letter white on the deep colours and ink on the light ones.
Theme::Tone TabTone(Color color) {
    const float light = 0.2126f * color.R + 0.7152f * color.G + 0.0722f * color.B;
    return {color, color, light > 0.65f ? Theme::Ink : Theme::White};
}

}  // namespace

REGISTER_TEMPLATE(LavaPlayerIcon);

void LavaPlayerIcon::Build() {
    Rect = Kit::Place(this).Size(Size, Height).Pivot(0.5f, 0.5f);
    Canvas = Kit::Layer(Self(), 0);
    Canvas->OverrideSorting = false;
    Kit::Icon(this, "ui/shadow", Size * 1.1f, Theme::Ink.WithAlpha(0.25f)).AtY(RingY - 10);
    _bgImage = Kit::Icon(this, "lava/badge", Size).AtY(RingY);
    Kit::Circle(Kit::Group(this, "Face").Size(Size).AtY(RingY), FaceSize, Theme::White.WithAlpha(0.9f)).Named("Disc");
    _portrait = Kit::Icon(this, {}, PortraitSize).AtY(RingY + 10).Named("Portrait");
    _frameImage = Kit::Icon(this, "lava/frame_bot", Size).AtY(RingY);
    const auto tab = Kit::Badge(this, {}, Theme::Paper, TabHeight, TabTextShare).AtY(RingY - TabDrop).Named("Tab");
    _tab = tab;
    _text = tab->Caption;
}

void LavaPlayerIcon::KeepTabWithinRing() const {
    Kit::KeepBadgeWithin(*_tab, Size);
}

Handle<Node> LavaPlayerIcon::Tab() const {
    return _tab->Self();
}

Tween LavaPlayerIcon::UnsqueezeTab(float amount, float duration) const {
    return Tweens::Scale(Tab(), Vector2{1, amount}, duration);
}

const char* LavaPlayerIcon::PortraitOf(const PlayerIconData& data) {
    const auto count = static_cast<int>(Portraits.size());
    return Portraits[((data.Face % count) + count) % count];
}

void LavaPlayerIcon::Setup(const PlayerIconData& data) {
    Rect->SetLocalScale(1);
    Tab()->SetLocalScale(1);
    Canvas->OverrideSorting = false;
    _isPlayer = !data.IsBot;
    _bgImage->Color = data.Color;
    _frameImage->Sprite = Sprite(data.IsBot ? "lava/frame_bot" : "lava/frame_player");
    _portrait->Sprite = Sprite(data.IsBot ? PortraitOf(data) : PlayerPortrait);
    _tab->SetTone(data.IsBot ? TabTone(data.Color) : Theme::Gold);
    if (data.IsBot) {
        _text->SetText(data.Char);
    } else {
        _text->SetTerm(PlayerTerm);
    }
}

}  // namespace Code
