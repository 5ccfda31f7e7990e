#pragma once

#include "foundation/prelude.h"

/// The player's country as two small letters, asked of the region service at most once a day.
namespace Code::RegionCode {

/// When the service fails this is the last good code, or empty. It never rejects.
Promise<std::string> Get();
void ClearCache();
bool IsValid(std::string_view code);

}  // namespace Code::RegionCode
