#include "ui/kit/lives.h"

#include "ui/kit/theme.h"

namespace Code {
const char* Lives::Picture(LivesKind kind) {
    switch (kind) {
        case LivesKind::Keys: return "emoji/key";
        case LivesKind::Energy: return "emoji/high-voltage";
        case LivesKind::Hearts: break;
    }
    return "emoji/red-heart";
}

const char* Lives::TopBarHeart() {
    return StockHeart;
}

void Lives::Show(Image& image, LivesKind kind, bool isLeft) {
    const bool isHeart = kind == LivesKind::Hearts;
    image.Sprite = Sprite(isHeart && !isLeft ? "emoji/grey-heart" : Picture(kind));
    // The grey heart is drawn spent, a little paler, so that it stands back from those left; the others are greyed a
    // shade below the bar's pale ground, as the grey heart stands, so that a pale picture such as the energy's bolt
    // still reads as spent there, and under the lose screen's dimming.
    image.Material = isLeft || isHeart ? Material() : Material::GreyOnWhite();
    image.Color = Theme::White.WithAlpha(isLeft || !isHeart ? 1 : Lives::SpentHeartAlpha);
}

LivesKind Lives::Of(bool isHeart, bool isKey) {
    return isKey ? LivesKind::Keys : isHeart ? LivesKind::Hearts : LivesKind::Energy;
}

Tween Lives::HopKept(Node& life, float delay, Owner use) {
    constexpr float Hop = 0.18f;
    constexpr float HopSeconds = 0.35f;
    return Tweens::Sequence(use).AppendInterval(delay).Append(Tweens::PunchScale(life, Hop, HopSeconds, 0, 1));
}

}  // namespace Code
