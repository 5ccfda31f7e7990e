#include "ui/widgets/floating_text_field_view.h"

#include "engine/text/world_label.h"
#include "foundation/pools/object_pool.h"
#include "ui/kit/layers.h"
#include "ui/kit/theme.h"

namespace Code {
namespace {

constexpr float Height = 0.8f;
constexpr float Rise = 1.2f;
constexpr float RiseDuration = 0.7f;
constexpr float Pause = 0.6f;
constexpr float FadeDuration = 0.4f;
constexpr int SortingOrder = Layers::Level - 1;

}  // namespace

REGISTER_TEMPLATE(FloatingTextFieldView);

void FloatingTextFieldView::Build() {
    WorldLabel& label = Self().AddChild("Text").Add<WorldLabel>();
    label.SortingOrder = SortingOrder;
    _text = label.Label();
    _text->FontSize = Height;
    _text->SetOutline(Theme::Ink);

    _icon = Self().AddChild("Icon").Add<SpriteRenderer>();
    _icon->SortingOrder = SortingOrder;
}

void FloatingTextFieldView::ShowText(Vector2 position, std::string_view text, const Sprite& icon, float scale) {
    _text->SetText(text);
    _icon->Sprite = icon;
    if (icon) _icon->Self().SetLocalScale(Height / _icon->LocalBounds().Size.y);
    _icon->Self().SetLocalPosition({(_text->PreferredWidth() + Height * 1.2f) / 2, 0});
    Self().SetPosition(position).SetLocalScale(scale);
    SetAlpha(0);

    const auto setAlpha = [this](float alpha) { SetAlpha(alpha); };
    _tween.Kill();
    _tween = Tweens::Sequence(this)
                 .Append(Tweens::Value(this, 0.f, 1.f, RiseDuration, setAlpha))
                 .Join(Tweens::MoveY(Self(), position.y + Rise * scale, RiseDuration))
                 .AppendInterval(Pause)
                 .Append(Tweens::Value(this, 1.f, 0.f, FadeDuration, setAlpha))
                 .OnComplete(this, &FloatingTextFieldView::Dispose);
}

void FloatingTextFieldView::Dispose() {
    _tween.Kill();
    ObjectPool::Recycle(Self());
}

void FloatingTextFieldView::SetAlpha(float alpha) {
    _text->Color.A = alpha;
    _icon->SetAlpha(alpha);
}

}  // namespace Code
