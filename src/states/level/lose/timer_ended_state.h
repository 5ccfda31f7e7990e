#pragma once

#include "states/level/lose/restore_panel_state.h"

namespace Code {

class LevelTapChainController;

/// Sells more time in a timed level. Where it can be bought for a price, an ad gives it only once a level.
class TimerEndedState : public RestorePanelState {
public:
    /// Adds the time to the level's clock, with the combo's timer cells, and goes back to play.
    void GiveRewardAndGoToState(float seconds);

private:
    Template<RestorePanelView> PanelTemplate() const override;
    Ref<ICurrency> Price() const override;
    bool OffersAd() const override;
    void ShowAmounts(const std::string& priceLabel) override;
    void Restore(RestoreHeartType paidWith, int price) override;

    LevelTapChainController& _tapChain = Inject();
};

}  // namespace Code
