#include "views/level/board/lines_board_card.h"

#include "engine/scene/template.h"
#include "engine/world/sprite_renderer.h"
#include "ui/kit/theme.h"

namespace Code {
namespace {

/// Under the picture, which lies under the dots and the arrows.
constexpr int FaceOrder = -8;
/// The corners' round, in world units: about a card's round in the interface at the zoom that play starts at.
constexpr float Corner = 0.5f;
/// Of the corners in ui/round, in world units at the sprite's own scale.
constexpr float SpriteCorner = 0.96f;
constexpr float Lip = 0.16f;
constexpr float ShadowSpread = 0.3f;
constexpr float ShadowDrop = 0.2f;
constexpr Color ShadowColor = Theme::Ink.WithAlpha(0.14f);

}  // namespace

REGISTER_TEMPLATE(LinesBoardCard);

Rect LinesBoardCard::Bounds(Rect board) {
    const Rect face = Rect::Around(board.Center(), board.Size + Vector2(2 * Margin));
    return Rect::Between(face.Min - Vector2(0, Lip), face.Max());
}

void LinesBoardCard::Build() {
    const auto add = [this](const char* name, const char* sprite, Color color, int order) {
        SpriteRenderer& renderer = Self().AddChild(name).Add<SpriteRenderer>();
        renderer.SetSprite(Sprite(sprite));
        renderer.SetDrawMode(SpriteDrawMode::Sliced);
        renderer.Color = color;
        renderer.SortingOrder = order;
        renderer.Self().SetLocalScale(Corner / SpriteCorner);
        return Handle(&renderer);
    };
    _shadow = add("Shadow", "ui/shadow", ShadowColor, FaceOrder - 2);
    _lip = add("Lip", "ui/round", Theme::Line, FaceOrder - 1);
    _face = add("Face", "ui/round", Theme::White, FaceOrder);
}

void LinesBoardCard::Fit(Rect board) {
    Reset();
    const Vector2 size = board.Size + Vector2(2 * Margin);
    const float scale = Corner / SpriteCorner;
    Self().SetPosition(board.Center());
    _lip->SetSize(size / scale);
    _face->SetSize(size / scale);
    _lip->Self().SetLocalPosition({0, -Lip});
    _shadow->SetSize((size + Vector2(2 * ShadowSpread)) / scale);
    _shadow->Self().SetLocalPosition({0, -ShadowDrop});
}

void LinesBoardCard::FadeOut(float duration, Ease ease) {
    _fade.Kill();
    _fade = Tweens::Sequence(this)
                .Append(Tweens::Fade(_face, 0, duration).SetEase(ease))
                .Join(Tweens::Fade(_lip, 0, duration).SetEase(ease))
                .Join(Tweens::Fade(_shadow, 0, duration).SetEase(ease));
}

void LinesBoardCard::Reset() {
    _fade.Kill();
    _face->Color = Theme::White;
    _lip->Color = Theme::Line;
    _shadow->Color = ShadowColor;
}

}  // namespace Code
