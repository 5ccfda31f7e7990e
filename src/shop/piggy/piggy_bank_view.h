#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

class StateButton;

/// The piggy bank's popup: what it holds, on a bar from empty past "can be broken" to full.
class PiggyBankView : public PopupWindow {
public:
    Event<> OnBuyClick;
    Event<> OnHomeClick;
    Event<> OnInfoClick;

    void Build();
    /// The bar grows from the previous amount to the current one.
    void Setup(int max, int toOpen, int current, int previous);
    void UpdateTimer(std::string_view text);

private:
    void BuildPig(Kit::Box popup);
    void BuildBar(Kit::Box popup);
    void BuildButtons(Kit::Box popup);
    void ShowProgress(float width);

    Handle<Label> _timerText;
    Handle<Label> _descriptionText;
    Handle<StateButton> _breakButton;

    Handle<Image> _progress;
    Handle<Node> _currentMarker;
    Handle<Node> _toOpenMarker;
    Handle<Label> _currentText;
    Handle<Label> _toOpenText;
    Handle<Label> _maxText;
    Tween _progressTween;

    Handle<Node> _openRay;
    Handle<Node> _maxRay;
    Handle<Node> _bigRays;
};

}  // namespace Code
