#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

/// Tells that golden tiles count several times over, and for how long.
class MultiplyGoldenTilesView : public PopupWindow {
public:
    /// Raised by the close button too.
    Event<> OnConfirmClick;

    void Build();

    void UpdateTimer(std::string_view time);
    void SetupMultiplierTile(const Sprite& icon, int multiplier);

private:
    void Awake() override;

    Handle<Image> _tile;
    Handle<Label> _multiplier;
    Handle<Label> _timer;
    Handle<Button> _confirmButton;
    Handle<Button> _exitButton;
};

}  // namespace Code
