#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Lends the sources that sounds play through.
class AudioPool : public Service {
public:
    Promise<> Initialize();
};

}  // namespace Code
