#pragma once

#include "engine/core/promise.h"

namespace Engine {

enum class OperationStatus { None, Succeeded, Failed };

/// Work of the asset system. It can be polled, or awaited through `Completed`.
class Operation {
public:
    OperationStatus Status = OperationStatus::None;
    Error Exception;
    float PercentComplete = 0;  ///< from 0 to 1

    bool IsDone() const { return Status != OperationStatus::None; }
    /// Resolves when the operation succeeds, and rejects with its exception when it fails.
    Promise<> Completed();

    /// Ends the operation: as failed when there is an error.
    void Finish(const Error& error = {});

private:
    void Settle(const Promise<>& promise) const;

    List<Promise<>> _waiting;
};

/// An operation that gives something.
template <class T>
class OperationOf : public Operation {
public:
    T Result{};
};

}  // namespace Engine
