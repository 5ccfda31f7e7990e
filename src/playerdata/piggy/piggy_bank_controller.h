#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Fills the piggy bank and pays it out.
class PiggyBankController : public Service {
public:
    void Initialize();
};

}  // namespace Code
