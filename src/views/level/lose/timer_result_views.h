#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

/// The plain result of a timed level that was lost.
class TimerLoseView : public PopupWindow {
public:
    Event<> OnRestart;
    Event<> OnExit;
    Handle<Label> TilesAmountText;

    void Build();
};

/// The plain result of a timed level that was won.
class TimerWinView : public PopupWindow {
public:
    Event<> OnExit;
    Handle<Label> TimeLeftText;

    void Build();
};

}  // namespace Code
