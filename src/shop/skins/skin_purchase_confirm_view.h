#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

/// Asks once before coins are spent on a skin: its picture, its name and its price on the button that buys it.
class SkinPurchaseConfirmView : public PopupWindow {
public:
    Event<> OnConfirmClick;
    Event<> OnCancelClick;

    void Build();
    void Setup(const Sprite& icon, std::string_view skinId, int coins);

private:
    void Awake() override;

    Handle<Image> _icon;
    Handle<Label> _name;
    Handle<Kit::PushButton> _confirmButton;
    Handle<Kit::PushButton> _cancelButton;
};

}  // namespace Code
