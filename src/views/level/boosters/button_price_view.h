#pragma once

#include "ui/view.h"

namespace Code {

/// A small price that fades by itself.
class ButtonPriceView : public Behaviour {
public:
    void Build();

    void SetText(std::string_view text);
    void SetVisible(bool isVisible);
    void SetVisibleTween(bool isVisible);

private:
    Handle<CanvasGroup> _canvasGroup;
    Handle<Label> _text;
};

}  // namespace Code
