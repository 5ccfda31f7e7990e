#pragma once

#include "drive/driver.h"

namespace Drive {

/// Draws one template or scene view, alone on the screen, into a PNG file.
void Preview(DriverOptions options, const std::string& key, const std::string& file);

}  // namespace Drive
