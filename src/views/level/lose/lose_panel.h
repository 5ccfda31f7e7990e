#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

/// A pooled white panel of the lose screen.
class LosePanel : public UiWindow {
public:
    Handle<Label> TitleText;

    /// Grows from nothing, and takes presses once grown, when the promise resolves. It has its final size as soon as
    /// this returns. Over a panel that is leaving, its words come once that one's have gone.
    Promise<> PopIn();
    /// Makes the panel shorter by up to `by`, from room that it can spare, as a new `Shorten` undoes an earlier one;
    /// returns how much shorter it is.
    virtual float Shorten(float /*by*/) { return 0; }
    /// Shrinks and fades, and goes back to its pool.
    void Dismiss();
    bool IsLeaving() const { return _isLeaving; }
    /// Its own white card, which gives way while the screen's card under it stands in for it.
    void SetCardShown(bool isShown);

protected:
    /// Makes the view a column that starts with the title.
    Kit::Box BuildPanel(std::string_view titleTerm);

    void Awake() override { Disable(); }

private:
    void Leave();

    bool _isLeaving = false;
    /// When it began to leave, on the game's clock.
    float _leftAt = 0;
    Handle<Kit::Plate> _card;
};

}  // namespace Code
