#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

/// Tells how long the hearts stay endless.
class InfiniteHeartsView : public PopupWindow {
public:
    Event<> OnConfirmClick;

    void Build();
    void UpdateTimer(std::string_view time);

private:
    Handle<Label> _timerText;
};

}  // namespace Code
