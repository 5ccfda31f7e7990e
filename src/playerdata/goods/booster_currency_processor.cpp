/*
 * Reduces a booster good, which may list several options, to one chosen option and applies it to
 * the player's stock. The operations get the option through `ValidatedOption`, which may draw one
 * and store it in the good, so even a query can change its argument. Granting and charging report
 * to the analytics and meet in `ChangeStock`, which saves and tells the listeners. Reservations
 * change what is displayed and leave the stock alone. The set of offered boosters is shared, and
 * `ActiveBoosters` hands it out by reference.
 */
#include "playerdata/goods/booster_currency_processor.h"

#include "content/configs/boosters_config.h"
#include "content/configs/configs_provider.h"
#include "foundation/utils/random_extensions.h"
#include "playerdata/goods/booster_utils.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/booster_events.h"
#include "sdks/analytics/economy_events.h"

namespace Code {
namespace {

Static<HashSet<BoosterType>> Offered;

/// A type read from a save or the server can be any number.
bool IsUsable(const BoosterCurrency& currency, int option) {
    // Must come first, because the next line reads `Data` at this index.
    if (!currency.Data.HasIndex(option)) return false;
    const int type = static_cast<int>(currency.Data[option].BoosterType);
    return type >= 0 && type < BoosterCount;
}

// The pointer leads into `currency.Data`, so it holds until that list changes. `TryCombine` uses
// it to raise the amount in place.
BoosterCurrencyData* ValidatedOption(BoosterCurrency& currency) {
    return BoosterCurrencyProcessor::ValidateOption(currency) ? &currency.Data[currency.SelectedOption] : nullptr;
}

}  // namespace

REGISTER_SERVICE(BoosterCurrencyProcessor);

HashSet<BoosterType>& BoosterCurrencyProcessor::ActiveBoosters() {
    return *Offered;
}

void BoosterCurrencyProcessor::RollSelectedOption(BoosterCurrency& currency) {
    // The first call for a good discards whatever `SelectedOption` holds, since `exchange` then
    // returns the old false. Later calls keep the choice while it is usable.
    if (!std::exchange(currency.Initialized, true) || !IsUsable(currency, currency.SelectedOption)) {
        currency.SelectedOption = BoosterCurrency::NoOption;
    }
    if (currency.SelectedOption != BoosterCurrency::NoOption) return;

    List<int> usable;
    for (int option = 0; option < currency.Data.Count(); ++option) {
        if (IsUsable(currency, option)) usable.Add(option);
    }
    if (usable.IsEmpty()) return;

    // Both lists hold indices into `Data`, not types. With options 0 and 2 usable and just the
    // type of option 2 offered, the draw is from {2}. With neither offered it is from {0, 2} and
    // an error is logged, so the good still gives something.
    const auto offered = usable.Where([&](int option) { return Offered->Contains(currency.Data[option].BoosterType); });
    currency.SelectedOption = RandomExtensions::GetRandom(offered.IsEmpty() ? usable : offered);
    if (offered.IsEmpty()) {
        Log::Error(Format("No booster can be selected. avaliable: {0}, will use {1}", Join(*Offered, ","),
                          currency.Data[currency.SelectedOption].BoosterType));
    }
}

bool BoosterCurrencyProcessor::ValidateOption(BoosterCurrency& currency) {
    // `Force` keeps a choice that is not offered, but `RollSelectedOption` still tests whether it
    // is usable.
    if (!currency.Force && !Offered->Contains(currency.Data.GetOr(currency.SelectedOption).BoosterType)) {
        currency.SelectedOption = BoosterCurrency::NoOption;
    }
    RollSelectedOption(currency);
    return currency.SelectedOption != BoosterCurrency::NoOption;
}

// Both goods are settled before they are compared, so even a false result may have drawn an option
// in either. `from` keeps its amount: granting both goods afterwards would count it twice.
bool BoosterCurrencyProcessor::TryCombine(BoosterCurrency& to, BoosterCurrency& from) {
    BoosterCurrencyData* target = ValidatedOption(to);
    const BoosterCurrencyData* source = ValidatedOption(from);
    if (!target || !source || target->BoosterType != source->BoosterType) return false;
    target->Amount += source->Amount;
    return true;
}

void BoosterCurrencyProcessor::Add(BoosterCurrency& currency) {
    if (const BoosterCurrencyData* option = ValidatedOption(currency)) {
        EconomyEvents::SendBoosterGain(option->BoosterType, option->Amount, currency.Place());
        ChangeStock(option->BoosterType, option->Amount);
    }
}

// Does not look at the stock itself, so `IsEnough` has to be asked first or the stock can fall
// below zero.
void BoosterCurrencyProcessor::Remove(BoosterCurrency& currency) {
    if (const BoosterCurrencyData* option = ValidatedOption(currency)) {
        _boosterEvents.SendBoosterUse(option->BoosterType);
        ChangeStock(option->BoosterType, -option->Amount);
    }
}

void BoosterCurrencyProcessor::ChangeStock(BoosterType type, int delta) {
    int& stock = _playerData.Model().BoostersAmount[type];
    // Summed in 64 bits and then capped: a stock of 2147483640 plus 10 becomes 2147483647 and does
    // not overflow.
    stock = static_cast<int>(std::min<int64_t>(int64_t{stock} + delta, std::numeric_limits<int>::max()));
    _playerData.Save();
    // Raised after the change, so that listeners read the new stock.
    BoosterUtils::InvokeBoosterModify();
}

bool BoosterCurrencyProcessor::IsEnough(BoosterCurrency& currency) const {
    const BoosterCurrencyData* option = ValidatedOption(currency);
    return option && _playerData.Model().BoostersAmount[option->BoosterType] >= option->Amount;
}

void BoosterCurrencyProcessor::ReserveAdd(BoosterCurrency& currency) {
    if (const auto* option = ValidatedOption(currency))
        BoosterUtils::ReserveBooster(option->BoosterType, option->Amount);
}

// Releases the amount of the option chosen now, so it undoes `ReserveAdd` as long as the good's
// choice and amount have not changed in between.
void BoosterCurrencyProcessor::ReserveRemove(BoosterCurrency& currency) {
    if (const auto* option = ValidatedOption(currency))
        BoosterUtils::ReserveBooster(option->BoosterType, -option->Amount);
}

CurrencyViewData BoosterCurrencyProcessor::GetViewData(BoosterCurrency& currency) const {
    const BoosterCurrencyData* option = ValidatedOption(currency);
    if (!option) return {};
    return {_configs.BoostersConfig->SpriteOf(option->BoosterType), option->Amount, ToString(option->Amount),
            RewardType::Booster, option->BoosterType};
}

}  // namespace Code
