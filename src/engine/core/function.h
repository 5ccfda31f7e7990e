/*
 * Wraps callables of different types behind one virtual call and counts the users of what it
 * wraps. Function keeps its callable in a heap-allocated body held by a Shared: copying a Function
 * adds a user, and the last user to go deletes the body with whatever it captured.
 */
#pragma once

#include <atomic>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/core/errors.h"

namespace Engine {
namespace Detail {

/// Base of the engine's own shared innards. Far cheaper to compile than std::shared_ptr.
struct Counted {
    virtual ~Counted() = default;
    void Retain() { ++_users; }
    void Release() {
        if (--_users == 0) delete this;
    }

private:
    // Starts at zero, and the first holder makes it one. An object that no holder ever takes is
    // never freed by Release().
    std::atomic<int> _users = 0;
};

template <class T>
class Shared {
public:
    Shared(T* target = nullptr) : _target(target) {
        if (_target) _target->Retain();
    }
    Shared(const Shared& other) : Shared(other._target) {}
    Shared(Shared&& other) noexcept : _target(std::exchange(other._target, nullptr)) {}
    // Taking the argument by value and swapping means the old target is released only after this
    // object points to the new one.
    Shared& operator=(Shared other) noexcept {
        std::swap(_target, other._target);
        return *this;
    }
    ~Shared() {
        if (_target) _target->Release();
    }

    T* Get() const { return _target; }
    T* operator->() const { return _target; }
    explicit operator bool() const { return _target != nullptr; }

private:
    T* _target;
};

}  // namespace Detail

template <class Signature>
class Function;

/// Holds any callable. Copies share it, it may be replaced while it runs, and calling an empty one throws.
template <class Result, class... Args>
class Function<Result(Args...)> {
public:
    struct Body : Detail::Counted {
        virtual Result Call(Args... args) = 0;
    };

    Function() = default;
    Function(std::nullptr_t) {}
    template <class F>
        requires(!std::is_same_v<F, Function> && std::is_invocable_r_v<Result, F&, Args...>)
    Function(F callable) : _body(new BodyOf<F>(std::move(callable))) {}

    explicit operator bool() const { return static_cast<bool>(_body); }
    // Compares identity: copies are equal, but two Functions made separately from the same lambda
    // are not. Two empty ones are equal.
    bool operator==(const Function& other) const { return _body.Get() == other._body.Get(); }
    Body* Target() const { return _body.Get(); }

    Result operator()(Args... args) const {
        // A user of its own, so the body survives a callable that replaces or destroys this
        // Function while it runs.
        const Detail::Shared<Body> running = _body;
        if (!running) ThrowNullReference(typeid(Function));
        return running->Call(std::forward<Args>(args)...);
    }

private:
    template <class F>
    struct BodyOf final : Body {
        explicit BodyOf(F&& callable) : Callable(std::move(callable)) {}
        Result Call(Args... args) override { return static_cast<Result>(Callable(std::forward<Args>(args)...)); }
        F Callable;
    };

    Detail::Shared<Body> _body;
};

template <class... Args>
using Action = Function<void(Args...)>;

}  // namespace Engine
