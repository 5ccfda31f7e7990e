#pragma once

#include "drive/driver.h"

namespace Drive {

/// Draws one registered template, alone on a canvas, into a PNG file.
void Preview(DriverOptions options, const std::string& templateKey, const std::string& file);

}  // namespace Drive
