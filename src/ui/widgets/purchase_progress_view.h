#pragma once

#include "ui/windows/ui_window.h"

namespace Code {

/// An empty window that keeps touches from the game while an ad is up.
class PurchaseProgressView : public UiWindow {
public:
    void Build();

private:
    void Awake() override { Disable(); }
};

}  // namespace Code
