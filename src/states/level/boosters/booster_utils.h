#pragma once

#include "foundation/prelude.h"

namespace Code {

enum class BoosterType;

// UNFINISHED: the boosters' run-time records (BoosterData), DefaultPrices and GetCustomBoosterData
namespace BoosterUtils {

/// Raised when a stock or a reservation has changed.
Event<>& OnBoosterModify();
void InvokeBoosterModify();

/// Holds boosters that are still in flight back from their button; a negative amount releases them.
void ReserveBooster(BoosterType type, int amount);
int Reserved(BoosterType type);

}  // namespace BoosterUtils

}  // namespace Code
