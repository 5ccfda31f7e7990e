#include "states/level/boosters/booster_ad_controller.h"

namespace Code {

REGISTER_SERVICE(BoosterAdController);

}  // namespace Code
