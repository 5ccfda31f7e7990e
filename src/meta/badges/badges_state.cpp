#include "meta/badges/badges_state.h"

namespace Code {

REGISTER_SERVICE(BadgesState);

}  // namespace Code
