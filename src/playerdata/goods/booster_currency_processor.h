#pragma once

#include "foundation/injection/service.h"
#include "playerdata/goods/currency_view_data.h"

namespace Code {

class IBoosterEvents;
class BoosterCurrency;
class ConfigsProvider;
class PlayerDataController;
struct BoosterCurrencyData;

/// Settles which of its options a booster good gives, and then grants, charges and shows it for `CurrencyProcessor`.
/// A good without a usable option does nothing.
class BoosterCurrencyProcessor : public Service {
public:
    /// The boosters that the game offers; options are drawn among them.
    static HashSet<BoosterType>& ActiveBoosters();
    /// Draws an option unless one is chosen.
    static void RollSelectedOption(BoosterCurrency& currency);
    /// Also draws again when the chosen booster is no longer offered. True when an option is chosen.
    static bool ValidateOption(BoosterCurrency& currency);
    /// Adds the amount of `from` to `to` if both give the same booster.
    static bool TryCombine(BoosterCurrency& to, BoosterCurrency& from);

    void Add(BoosterCurrency& currency);
    void Remove(BoosterCurrency& currency);
    bool IsEnough(BoosterCurrency& currency) const;
    void ReserveAdd(BoosterCurrency& currency);
    void ReserveRemove(BoosterCurrency& currency);
    CurrencyViewData GetViewData(BoosterCurrency& currency) const;

private:
    void ChangeStock(BoosterType type, int delta);

    PlayerDataController& _playerData = Inject();
    ConfigsProvider& _configs = Inject();
    IBoosterEvents& _boosterEvents = Inject();
};

}  // namespace Code
