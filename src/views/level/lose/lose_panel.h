#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

/// A pooled white panel of the lose screen.
class LosePanel : public UiWindow {
public:
    Handle<Label> TitleText;

    /// Grows from nothing. It has its final size as soon as this returns.
    Promise<> PopIn();
    /// Shrinks, and goes back to its pool. A panel that pops in meanwhile grows once this one has gone.
    void Dismiss();

protected:
    /// Makes the view a column that starts with the title.
    Kit::Box BuildPanel(std::string_view titleTerm);

    void Awake() override { Disable(); }

private:
    void Leave();

    bool _isLeaving = false;
    Tween _leaving;
};

}  // namespace Code
