#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Opens the bank and grants its bundles.
class BankController : public Service {
public:
    void Initialize();
};

}  // namespace Code
