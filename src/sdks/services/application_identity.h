#pragma once

#include "foundation/prelude.h"

namespace Code {

struct OperationResult {
    bool IsSuccess = false;
    std::string Message;
    std::string Result;

    static OperationResult Success(std::string result) { return {true, {}, std::move(result)}; }
    static OperationResult Failure(std::string message) { return {false, std::move(message), {}}; }
    bool IsFailure() const { return !IsSuccess; }
    bool operator==(const OperationResult&) const = default;
};

/// Obtains the app-set identifier, trying a few times before it settles for the device's own identifier.
namespace ApplicationIdentity {

struct Options {
    float TimeoutSeconds = 0.5f;
    float RetryIntervalSeconds = 0.1f;
    int RetryAttempts = 3;
};

Event<OperationResult>& Completed();
/// Raises `Completed` with its result, and never rejects. To cancel the wait, take it `While(owner)`.
Promise<OperationResult> RequestAsync(Options options = {});
/// An identifier of nothing but zeros and dashes is the platform's way of withholding it.
bool IsValid(std::string_view identifier);
void PrintVersion();

}  // namespace ApplicationIdentity
}  // namespace Code
