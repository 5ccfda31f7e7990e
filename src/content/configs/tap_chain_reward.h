#pragma once

#include "foundation/prelude.h"

namespace Code {

/// The prize of a combo step.
struct ITapChainReward {
    virtual ~ITapChainReward() = default;
};

}  // namespace Code
