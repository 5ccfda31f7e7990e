/*
 * Holds four small views for picking and showing colours. Only the first takes input: a click
 * punches the button and is passed on through OnClick. The others just display what their setters
 * are given.
 */
#include "views/level/palette/color_views.h"

#include "engine/world/sprite_renderer.h"
#include "ui/kit/kit.h"
#include "views/level/boosters/button_price_view.h"

namespace Code {

REGISTER_TEMPLATE(BaseColorView);
REGISTER_TEMPLATE(ColorView);
REGISTER_TEMPLATE(BarPieceView);
REGISTER_TEMPLATE(BreakThroughView);

void BaseColorView::Build() {
    const auto button = Kit::BareButton(Kit::Place(this).Size(Theme::TouchSize), "Color").Fill();
    // The view reacts to the click itself, and the next line passes the same click on to whoever
    // listens.
    button->OnClick.Connect(this, &BaseColorView::Punch);
    button->OnClick.Connect(this, OnClick);
    _image = Kit::Circle(button, Theme::TouchSize, Theme::Muted);
    _price = Kit::View<ButtonPriceView>(button).Bottom(-16);
    // The price starts hidden at once, and TogglePrice later shows or hides it with a tween.
    _price->SetVisible(false);
}

void BaseColorView::SetColor(Color color) {
    _image->Color = color;
}

void BaseColorView::TogglePrice(bool isShown) {
    _price->SetVisibleTween(isShown);
}

void BaseColorView::SetPriceText(std::string_view text) {
    _price->SetText(text);
}

void BaseColorView::Punch() {
    // Quick clicks would otherwise overlap. The old punch is stopped and the scale set back to 1,
    // so each punch starts from the normal size.
    Tweens::Kill(Self());
    Tweens::PunchScale(Self().SetLocalScale(1), Vector2(-0.3f, -0.15f), 0.4f, 0);
}

void ColorView::Build() {
    _image = Kit::Rounded(Kit::Place(this).Size(64), Theme::Muted, 16);
}

void ColorView::SetColor(Color color) {
    _image->Color = color;
}

void BarPieceView::Build() {
    _circle = Kit::Circle(Kit::Place(this).Size(48), 24, Theme::Blue);
}

void BarPieceView::SetScale(float fill) {
    constexpr float filledScale = 2;
    // Grows evenly with the fill: 0 gives 1, 0.5 gives 1.5, and 1 gives 2.
    _circle->SetLocalScale(Lerp(1, filledScale, fill));
}

void BreakThroughView::Build() {
    _renderer = Self().Add<SpriteRenderer>();
    _renderer->SetSprite(Sprite("ui/sparkle"));
}

void BreakThroughView::SetSortOrder(int order) {
    _renderer->SortingOrder = order;
}

}  // namespace Code
