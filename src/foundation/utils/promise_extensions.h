#pragma once

#include "foundation/prelude.h"

namespace Code::PromiseExtensions {

/// Empties the field before it resolves what was there, so that a continuation can put a new promise in it.
inline void ResolveAndClear(Promise<>& field) {
    if (field) std::exchange(field, nullptr).Resolve();
}

template <class T>
void ResolveAndClear(Promise<T>& field, std::type_identity_t<T> value) {
    if (field) std::exchange(field, nullptr).Resolve(std::move(value));
}

/// Logs a failure and goes on: the result never rejects.
inline Promise<> Forget(const Promise<>& work) {
    return work.Catch(nullptr, [](const Error& error) { Log::Exception(error); });
}

}  // namespace Code::PromiseExtensions
