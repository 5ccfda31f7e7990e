#pragma once

#include "views/level/lose/lose_panel.h"

namespace Code {

class AdButton;

/// The lose panel for a level with a limit on moves.
class NoMovesView : public LosePanel {
public:
    Event<> OnCoins;
    Event<> OnAd;
    Event<> OnRestart;

    void Build();

    void Setup(int moves, std::string_view priceLabel);
    void SetAdsButtonActive(bool isActive);
    /// Drops every handler.
    void Clear();

private:
    Handle<Label> _getMovesText;
    Handle<Kit::PushButton> _coinsButton;
    Handle<AdButton> _adButton;
};

}  // namespace Code
