#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

/// Says that the whole road of the tiles rush has been claimed.
class TileRushCongratView : public PopupWindow {
public:
    Event<> OnClose;

    void Build();
    void Awake() override;

private:
    Handle<Kit::PushButton> _button;
};

}  // namespace Code
