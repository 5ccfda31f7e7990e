#include "meta/gallery/premium_levels_helper.h"

namespace Code {

REGISTER_SERVICE(PremiumLevelsHelper);

void PremiumLevelsHelper::Init() {
    // UNFINISHED: mark the premium levels
}

void PremiumLevelsHelper::Refresh() {
    // UNFINISHED: mark them again for the new record
}

}  // namespace Code
