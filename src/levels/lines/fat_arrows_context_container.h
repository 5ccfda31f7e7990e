#pragma once

#include "foundation/injection/service.h"

namespace Code {

struct FatArrowsContext;

/// Holds the running Lines level's context; null outside one.
class FatArrowsContextContainer : public Service {
public:
    Ref<FatArrowsContext> Context;
};

}  // namespace Code
