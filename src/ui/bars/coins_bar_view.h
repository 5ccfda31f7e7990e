#pragma once

#include "engine/tween/tween.h"
#include "ui/bars/currency_bar_view.h"

namespace Code {

/// The coins counter, 340 x 100, with a dot on its corner for news at the bank and a bubble for a timer. The bubble
/// hangs under the counter clear of its coin, where coins fly in, as far as the window lets it.
class CoinsBarView : public CurrencyBarView {
public:
    CoinsBarView() { PauseWhileHidden(); }

    bool IsShowed = false;
    /// Where the coins that fly into this counter travel, when its screen keeps a layer for them in its own order; with
    /// none, they travel on the layer of all flights.
    Handle<Node> FlightsLayer;

    void Build();

    void SetCoins(std::string_view text) { SetAmount(text); }
    /// The plus with a dot on it comes on in the plain plus's stead.
    void SetActiveNotify(bool isActive);
    /// Shows or hides the plus.
    void SetActiveCoinsCanvas(bool isActive);

    void SetTimer(std::string_view text);
    void ShowPopup() { AnimatePopup(true); }
    void HidePopup() { AnimatePopup(false); }

private:
    void LateUpdate() override;
    void AnimatePopup(bool isShown);
    void FitAmount();

    Handle<Node> _notifyGo;
    Handle<CanvasGroup> _notifyCanvasGroup;
    Handle<Label> _popupText;
    Handle<Image> _popupIcon;
    Handle<CanvasGroup> _popupCanvasGroup;
    Tween _tween;
};

}  // namespace Code
