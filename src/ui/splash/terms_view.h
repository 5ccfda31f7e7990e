#pragma once

#include "ui/windows/popup_window.h"

namespace Code {

/// Links to the terms of use and the privacy policy, and a button that accepts them.
class TermsView : public PopupWindow {
public:
    Event<> OnAcceptClick;

    void Build();
};

}  // namespace Code
