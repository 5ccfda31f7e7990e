#pragma once

#include "views/level/lose/restore_panel_view.h"

namespace Code {

/// The level's hearts have run out.
class NoHeartsView : public RestorePanelView {
public:
    void Build();

    /// With the ad as the only choice, its amount moves from the button to the picture.
    void SetButtonStates(bool priceActive, bool adActive) override;
    void SetPriceRestoreAmount(int priceHearts, std::string_view priceLabel);
    void SetAdRestoreAmount(int adHearts);

private:
    Handle<Label> _watchAmountText;
    Handle<Label> _coinAmountText;
    Handle<Kit::Plate> _mainHeartAmount;
};

}  // namespace Code
