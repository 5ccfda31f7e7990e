#pragma once

#include "content/configs/booster_type.h"
#include "foundation/prelude.h"

namespace Code {

class BoosterCurrency;

/// What the bar remembers about one type of booster.
struct BoosterData {
    /// As of the bar's last refresh.
    bool Locked = false;
    /// Open by the player's levels, but looking locked until its tutorial presents it, in the level where it opens or
    /// the later one that its tutorial comes in: a refresh of the bar, as when its tutorial grants one, keeps it so.
    bool TutorialLocked = false;
    std::string LockedText;
    /// Owned already, but not shown while their icons fly.
    int Reserved = 0;
};

namespace BoosterUtils {

inline constexpr BoosterType AllTypes[] = {BoosterType::Hint,  BoosterType::Hammer,     BoosterType::Magnet,
                                           BoosterType::Bomb,  BoosterType::GlobalHint, BoosterType::LifeDefense,
                                           BoosterType::Freeze};

BoosterData& DataOf(BoosterType type);
/// One booster of each type, by `BoosterType`: what a use costs.
const List<Ref<BoosterCurrency>>& DefaultPrices();
/// Exactly this booster, whether it is offered or not.
Ref<BoosterCurrency> GetCustomBoosterData(BoosterType type, int amount);

/// Raised when a stock or a reservation has changed.
Event<>& OnBoosterModify();
void InvokeBoosterModify();

/// Holds boosters that are still in flight back from their button; a negative amount releases them.
void ReserveBooster(BoosterType type, int amount);
int Reserved(BoosterType type);

}  // namespace BoosterUtils

}  // namespace Code
