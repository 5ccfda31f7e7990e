#pragma once

#include "foundation/prelude.h"

namespace Code {

struct MetaStatePayload;

/// The fortune wheel's screens, as its controller asks for them: the wheel's popup and the way back to the menu. The
/// views implement it.
struct IWheelScreens {
    virtual ~IWheelScreens() = default;

    /// Opens the wheel's popup; resolves once it is done, after the reward window of a spin.
    virtual Promise<> OpenWheel() = 0;
    virtual void EnterMenu(Ref<MetaStatePayload> payload) = 0;
};

}  // namespace Code
