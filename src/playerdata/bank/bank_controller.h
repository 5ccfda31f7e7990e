#pragma once

#include "foundation/injection/service.h"

namespace Code {

enum class BankEnterType;

/// Opens the bank and grants its bundles.
class BankController : public Service {
public:
    void Initialize();

    // UNFINISHED: the bank's window; it closes again at once
    void Setup(BankEnterType enterType, bool scrollToBottom, bool notEnoughCurrencyEnter) { OnExit.Raise(); }
    void Dispose() {}

    Event<> OnExit;
};

}  // namespace Code
