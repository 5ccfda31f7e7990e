#pragma once

#include "content/configs/heart_restore.h"
#include "states/level/lose/restore_panel_state.h"

namespace Code {

class HeartRestorer;
class LavaContinueOrExitView;

/// Sells a level's lives back, at a price that rises with each restore. In a lava level, giving up takes a second
/// press.
class NoLivesState : public RestorePanelState {
public:
    void Exit() override;

protected:
    struct Rules {
        List<HeartRestoreData> Prices;
        bool IsPriceEnabled = false;
        HeartRestoreType ForPrice{};
        HeartRestoreType ForAd{};
    };

    virtual Rules CurrentRules() const = 0;
    void ShowAmounts(const std::string& priceLabel) override;

    HeartRestorer& _restorer = Inject();

private:
    HeartRestoreData PriceStep() const;
    Ref<ICurrency> Price() const override { return PriceStep().Price; }
    bool OffersAd() const override { return PriceStep().CanWatchAd; }
    void Restore(RestoreHeartType paidWith, int price) override;
    void GiveUp() override;
    Promise<> ShowLavaMessage();

    bool _isLavaShowed = false;
    Handle<LavaContinueOrExitView> _lavaView;
    /// While the warning is up.
    Lifetime _lavaMessage;
};

class NoHeartsState : public NoLivesState {
    Template<RestorePanelView> PanelTemplate() const override;
    Rules CurrentRules() const override;
    void ShowAmounts(const std::string& priceLabel) override;
};

/// For a level that runs on a travel event's energy.
class NoEnergyState : public NoLivesState {
    Template<RestorePanelView> PanelTemplate() const override;
    Rules CurrentRules() const override;
};

/// For a level of the keys event.
class NoKeysState : public NoLivesState {
    Template<RestorePanelView> PanelTemplate() const override;
    Rules CurrentRules() const override;
};

}  // namespace Code
