#pragma once

#include "platform/device.h"

namespace Code::CheckRootDevice {

/// On a desktop, a game that runs with the superuser's rights. Only analytics ask.
inline bool IsRootedDevice() {
    return Platform::Device::IsSuperuser();
}

}  // namespace Code::CheckRootDevice
