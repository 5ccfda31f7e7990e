/*
 * Settles the promises of those awaiting an operation: they queue in `_waiting` until `Finish`,
 * and one asked for later is settled at once from the stored outcome.
 */
#include "engine/assets/operation.h"

namespace Engine {

Promise<> Operation::Completed() {
    const auto promise = Promise<>::Pending();
    if (IsDone()) {
        Settle(promise);
    } else {
        _waiting.Add(promise);
    }
    return promise;
}

void Operation::Finish(const Error& error) {
    Status = error ? OperationStatus::Failed : OperationStatus::Succeeded;
    Exception = error;
    PercentComplete = 1;
    // The outcome is stored and the list emptied first, so a `Completed` call made while settling
    // cannot change the list being walked.
    for (const Promise<>& promise : std::exchange(_waiting, {})) Settle(promise);
}

void Operation::Settle(const Promise<>& promise) const {
    Exception ? promise.Reject(Exception) : promise.Resolve();
}

}  // namespace Engine
