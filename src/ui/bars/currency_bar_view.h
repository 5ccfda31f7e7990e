#pragma once

#include "engine/render/sprite.h"
#include "ui/view.h"

namespace Code {

/// What the counters of coins and tickets share: a pill that is a button, with an icon, an amount and a plus.
class CurrencyBarView : public Behaviour {
public:
    Event<> OnClick;
    /// Where flying icons land.
    Handle<Node> IconTransform;

    void SetIcon(const Sprite& icon);
    /// Shows or hides the whole bar.
    void ToggleCanvas(bool isVisible);
    /// In sight, but neither pressed down nor answering.
    void TakeTaps(bool isTaking);

protected:
    /// Returns the pill's face.
    Kit::Box BuildPill(std::string_view buttonName, const Sprite& icon, float width);
    void Awake() override;
    void SetAmount(std::string_view text);
    /// The amount takes whatever room the right end leaves.
    void SetRightEndTaken(bool isTaken);

    Handle<CanvasGroup> _plus;

private:
    Handle<CanvasGroup> _mainCanvasGroup;
    Handle<Button> _button;
    Handle<Image> _icon;
    Handle<Label> _amountText;
};

}  // namespace Code
