#include "ui/widgets/floating_text_field_view.h"

#include "engine/render/camera.h"
#include "engine/text/world_label.h"
#include "engine/tween/ease.h"
#include "foundation/pools/object_pool.h"
#include "ui/kit/layers.h"
#include "ui/kit/theme.h"
#include "ui/widgets/ui_utils.h"

namespace Code {
namespace {

constexpr float RiseDuration = 0.7f;
constexpr float Pause = 0.6f;
constexpr float FadeDuration = 0.4f;
// In front of the level's bars, so that a text that rises from the top row's golden tile stays in front of the soft
// edge of the bars' ground there, and behind the offers' countdowns beside the board.
constexpr int SortingOrder = Layers::BoardFlights;

}  // namespace

REGISTER_TEMPLATE(FloatingTextFieldView);

void FloatingTextFieldView::Build() {
    WorldLabel& label = Self().AddChild("Text").Add<WorldLabel>();
    label.SortingOrder = SortingOrder;
    _text = label.Label();
    _text->FontSize = Height;
    // Gold on a deep brown rim and lip, as the golden tiles it counts: it reads on pale pictures and dark arrows
    // alike, and still as gold, not grey, while it fades in over the board.
    _text->Color = Theme::Gold.Face;
    _text->SetOutline(Theme::Gold.Text, 0.1f);
    _text->SetUnderlayColor(Theme::Gold.Text);
    _text->FontMaterial.Set(&Material::Values::UnderlayDilate, 0.1f)
        .Set(&Material::Values::UnderlayOffset, Vector2(0, -0.07f));

    _icon = Self().AddChild("Icon").Add<SpriteRenderer>();
    _icon->SortingOrder = SortingOrder;
}

void FloatingTextFieldView::ShowText(Vector2 position, std::string_view text, const Sprite& icon, float scale,
                                     const Rect& room) {
    _text->SetText(text);
    _icon->SetSprite(icon);
    if (icon) _icon->Self().SetLocalScale(Height / _icon->LocalBounds().Size.y);
    const float iconX = (_text->PreferredWidth() + Height * 1.2f) / 2;
    _icon->Self().SetLocalPosition({iconX, 0});
    const float left = -_text->PreferredWidth() / 2;
    _extent = Rect::Between({left, -Height / 2}, {iconX + (icon ? Height / 2 : 0), Height / 2});
    _start = InView(position, _extent, scale, room);
    _scale = scale;
    _risen = 0;
    // The room as a share of the window, which it keeps to as the camera moves on.
    _room = {};
    if (const Handle<Camera> camera = Camera::Main(); camera && room.Size.x > 0 && room.Size.y > 0) {
        const Rect window = camera->VisibleRect();
        _room = Rect::Between((room.Min - window.Min) / window.Size, (room.Max() - window.Min) / window.Size);
    }
    Self().SetLocalScale(scale);
    Place();
    SetAlpha(0);

    const auto setAlpha = [this](float alpha) { SetAlpha(alpha); };
    const auto rise = [this](float risen) {
        _risen = risen;
        Place();
    };
    _tween.Kill();
    _tween = Tweens::Sequence(this)
                 .Append(Tweens::Value(this, 0.f, 1.f, RiseDuration, setAlpha))
                 .Join(Tweens::Value(this, 0.f, Rise * scale, RiseDuration, rise).SetEase(Ease::OutQuad))
                 .AppendInterval(Pause)
                 .Append(Tweens::Value(this, 1.f, 0.f, FadeDuration, setAlpha))
                 .OnComplete(this, &FloatingTextFieldView::Dispose);
}

void FloatingTextFieldView::LateUpdate() {
    Place();
}

// Where it has risen to, kept whole within the window and the room as they stand now: a camera that moves on, as the
// player drags the board or the game frames another part of it, leaves no text half off the screen or under a bar.
void FloatingTextFieldView::Place() {
    Vector2 position = _start + Vector2(0, _risen);
    if (const Handle<Camera> camera = Camera::Main()) {
        const Rect window = camera->VisibleRect();
        const Rect room = _room.Size.x > 0 ? Rect::Between(window.Min + _room.Min * window.Size,
                                                           window.Min + _room.Max() * window.Size)
                                           : Rect();
        position = Kept(position, _extent, _scale, room, 0);
    }
    Self().SetPosition(position);
}

// A text that would rise from a cell at the edge of the view starts far enough in for the whole of it to show, up to
// the top of its rise, and one from a cell under a bar rises from the edge of the room, never over the bar.
Vector2 FloatingTextFieldView::InView(Vector2 position, const Rect& extent, float scale, const Rect& room) {
    return Kept(position, extent, scale, room, Rise * scale);
}

Vector2 FloatingTextFieldView::Kept(Vector2 position, const Rect& extent, float scale, const Rect& room, float rise) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return position;
    const float left = extent.Min.x * scale;
    const float right = extent.Max().x * scale;
    const Rect window = camera->VisibleRect();
    const float bottom = room.Size.y > 0 ? std::max(room.Min.y, window.Min.y) : window.Min.y;
    const float top = room.Size.y > 0 ? std::min(room.Max().y, window.Max().y) : window.Max().y;
    // The screens' own margin at the window's sides, and a little within the room between the bars.
    const float side = Theme::Margin * window.Size.y / UiUtils::CanvasSize().y;
    const float margin = Height * 0.25f * scale;
    const float half = Height / 2 * scale;
    position.x = std::clamp(position.x, window.Min.x + side - left,
                            std::max(window.Min.x + side - left, window.Max().x - side - right));
    const float highest = top - margin - half - rise;
    position.y = std::clamp(position.y, std::min(highest, bottom + margin + half), highest);
    return position;
}

float FloatingTextFieldView::Seconds() {
    return RiseDuration + Pause + FadeDuration;
}

float FloatingTextFieldView::RisenAfter(float seconds) {
    // As its rise eases, by the tweens' own default.
    return Evaluate(Ease::OutQuad, std::clamp(seconds / RiseDuration, 0.f, 1.f));
}

void FloatingTextFieldView::FadeAway(float duration) {
    if (!Self().ActiveInHierarchy()) return;
    const auto setAlpha = [this](float alpha) { SetAlpha(alpha); };
    _tween.Kill();
    _tween = Tweens::Sequence(this)
                 .Append(Tweens::Value(this, Alpha(), 0.f, duration, setAlpha))
                 .OnComplete(this, &FloatingTextFieldView::Dispose);
}

void FloatingTextFieldView::Dispose() {
    _tween.Kill();
    ObjectPool::Recycle(Self());
}

float FloatingTextFieldView::Alpha() const {
    return _text->Color.A;
}

void FloatingTextFieldView::SetAlpha(float alpha) {
    _text->Color.A = alpha;
    _icon->SetAlpha(alpha);
}

}  // namespace Code
