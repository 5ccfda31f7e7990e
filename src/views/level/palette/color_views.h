#pragma once

#include "ui/view.h"

namespace Engine {
class SpriteRenderer;
}

namespace Code {

class ButtonPriceView;

/// A colour that can be picked, perhaps for a price.
class BaseColorView : public Behaviour {
public:
    Event<> OnClick;

    void Build();
    void SetColor(Color color);
    void TogglePrice(bool isShown);
    void SetPriceText(std::string_view text);

private:
    void Punch();

    Handle<Image> _image;
    Handle<ButtonPriceView> _price;
};

/// A square of one colour.
class ColorView : public Behaviour {
public:
    void Build();
    void SetColor(Color color);
    void SetWidth(float width) { Self().SetSize({width, width}); }

private:
    Handle<Image> _image;
};

/// A bar's piece, whose circle swells as the piece fills.
class BarPieceView : public Behaviour {
public:
    void Build();
    void SetScale(float fill);

private:
    Handle<Node> _circle;
};

/// A flash among the world's sprites.
class BreakThroughView : public Behaviour {
public:
    void Build();
    void SetSortOrder(int order);

private:
    Handle<SpriteRenderer> _renderer;
};

}  // namespace Code
