/*
 * Names the six leagues; their ladder order comes from the event's data.
 */
#pragma once

#include "foundation/prelude.h"

namespace Code {

NAMED_ENUM(LeagueType, Bronze, Silver, Gold, Ruby, Emerald, Diamond);

}  // namespace Code
