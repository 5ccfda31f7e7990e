#pragma once

#include <coroutine>
#include <optional>
#include <string_view>

#include "engine/core/function.h"
#include "engine/core/list.h"
#include "engine/core/object.h"

namespace Engine {

template <class T = void>
class Promise;

enum class PromiseStatus { Pending, Resolved, Rejected };

namespace Detail {

class PromiseState : public Counted {
public:
    using Continuation = Action<PromiseState&>;

    PromiseState();
    ~PromiseState() override;

    void Resolve();
    void Reject(const Error& error);
    /// Runs the continuation when the promise settles; at once if it has.
    void Attach(Continuation continuation);
    /// Throws the error of a rejected promise, which counts as handling it.
    void ThrowIfRejected();
    /// Drops the continuations of every pending promise, and with them the coroutines that wait.
    static void AbandonAll();

    PromiseStatus Status = PromiseStatus::Pending;
    Error Failure;
    bool Handled = false;

private:
    void Settle(PromiseStatus status);
    void Unlink();

    List<Continuation> _continuations;
    PromiseState* _previousAwaited = nullptr;
    PromiseState* _nextAwaited = nullptr;
};

template <class T>
struct ValueState final : PromiseState {
    std::optional<T> Value;
};

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, PromiseState, ValueState<T>>;

/// What a running coroutine knows of itself, whatever its result type.
class Coroutine {
public:
    /// Resumes `frame` when `awaited` settles, storing it in `result`; cancels it if an owner has died by then.
    void Await(std::coroutine_handle<> frame, Shared<PromiseState>& result);

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept;
    void unhandled_exception() { _failure = Error::Current(); }

protected:
    explicit Coroutine(PromiseState* state);
    ~Coroutine();

    template <class Parameter, class Value>
    void Watch([[maybe_unused]] Value& value) {
        using Plain = std::remove_cvref_t<Parameter>;
        if constexpr (std::is_reference_v<Parameter> && !std::is_empty_v<Plain>) {
            static_assert(
                std::is_base_of_v<Object, Plain>,
                "This would dangle after a co_await: a coroutine takes its parameters by value, and is a member "
                "only of an Object");
            AddOwner(&value);
        }
        static_assert(!std::is_same_v<Plain, std::string_view> && !std::is_pointer_v<Plain>,
                      "This could dangle after a co_await: take a std::string, a Handle or a Ref");
    }

    template <class Closure, class... Parameters>
    void WatchLambda(std::remove_reference_t<Parameters>&... values) {
        static_assert(std::is_empty_v<std::remove_cvref_t<Closure>>,
                      "A lambda's captures would dangle after a co_await: write a member coroutine");
        (Watch<Parameters>(values), ...);
    }

    Shared<PromiseState> _state;

private:
    class Waiting;
    void AddOwner(const Object* owner);

    List<KeptOwner> _owners;
    Error _failure;
};

template <class T>
struct CoroutineResult : Coroutine {
    CoroutineResult() : Coroutine(new ValueState<T>) {}
    void return_value(T value) { static_cast<ValueState<T>*>(_state.Get())->Value.emplace(std::move(value)); }
};

template <>
struct CoroutineResult<void> : Coroutine {
    CoroutineResult() : Coroutine(new PromiseState) {}
    void return_void() {}
};

template <class T>
struct PromiseAwaiter {
    bool await_ready() const { return State->Status != PromiseStatus::Pending; }
    template <class Waiter>
    void await_suspend(std::coroutine_handle<Waiter> frame) {
        frame.promise().Await(frame, State);
    }
    T await_resume() const {
        State->ThrowIfRejected();
        if constexpr (!std::is_void_v<T>) return *static_cast<ValueState<T>*>(State.Get())->Value;
    }

    Shared<PromiseState> State;
};

template <class T>
struct Flattened {
    using Type = T;
};
template <class T>
struct Flattened<Promise<T>> {
    using Type = T;
};

/// When `source` settles, runs `step`; whatever that throws, or the owner's death, rejects `next`.
void Chain(PromiseState& source, const Owner& owner, PromiseState& next,
           const Action<PromiseState&, PromiseState&>& step);

}  // namespace Detail

/// The result of something that takes time. It settles once (later attempts are ignored), on the main thread, and
/// runs its continuations at once, in the order they were attached. Copies share one result. A default-constructed
/// promise is empty and tests false; a function that returns a promise may be a coroutine.
template <class T>
class Promise {
    using State = Detail::StateOf<T>;

public:
    Promise() = default;
    Promise(std::nullptr_t) {}
    explicit Promise(Detail::PromiseState* state) : _state(state) {}
    /// Any promise can stand as one without a value.
    template <class U>
        requires(std::is_void_v<T> && !std::is_void_v<U>)
    Promise(const Promise<U>& other) : Promise(other ? other.Then(nullptr, [] {}) : Promise()) {}

    static Promise Pending() { return Promise(new State); }
    static Promise Resolved()
        requires std::is_void_v<T>
    {
        Promise promise = Pending();
        promise.Resolve();
        return promise;
    }
    template <class U = T>
    static Promise Resolved(U&& value) {
        Promise promise = Pending();
        promise.Resolve(std::forward<U>(value));
        return promise;
    }
    static Promise Rejected(const Error& error) {
        Promise promise = Pending();
        promise.Reject(error);
        return promise;
    }

    explicit operator bool() const { return static_cast<bool>(_state); }
    bool operator==(const Promise& other) const { return _state.Get() == other._state.Get(); }
    /// All three are false for an empty promise.
    bool IsPending() const { return _state && _state->Status == PromiseStatus::Pending; }
    bool IsResolved() const { return _state && _state->Status == PromiseStatus::Resolved; }
    bool IsRejected() const { return _state && _state->Status == PromiseStatus::Rejected; }
    /// The value of a resolved promise. Throws the error of a rejected one.
    T Result() const {
        if (IsPending()) throw std::logic_error("The promise is still pending");
        return Detail::PromiseAwaiter<T>{&Checked()}.await_resume();
    }

    void Resolve() const
        requires std::is_void_v<T>
    {
        Checked().Resolve();
    }
    template <class U = T>
    void Resolve(U&& value) const {
        State& state = Checked();
        if (state.Status != PromiseStatus::Pending) return;
        state.Value.emplace(std::forward<U>(value));
        state.Resolve();
    }
    void Reject(const Error& error) const { Checked().Reject(error); }

    /// Settles `target` as this promise settles.
    void Forward(const Promise& target) const { Detail::Chain(Checked(), nullptr, target.Checked(), &PassOn); }

    /// Runs `step` on success. It takes the value or nothing, and may return a value or a promise.
    /// If the owner is gone by then, the step is skipped and the rest of the chain is cancelled.
    template <class F>
    auto Then(const Owner& owner, F step) const {
        using Next = Promise<typename Detail::Flattened<decltype(Call(step, Checked()))>::Type>;
        Next next = Next::Pending();
        Detail::Chain(Checked(), owner, next.Checked(), [step = std::move(step)](auto& source, auto& target) mutable {
            if (source.Status == PromiseStatus::Rejected) return target.Reject(source.Failure);
            Next(&target).SettleWith([&] { return Call(step, static_cast<State&>(source)); });
        });
        return next;
    }
    template <class Class, class Result, class Base, class... Args>
    auto Then(Class* owner, Result (Base::*method)(Args...)) const {
        return Then(Owner(owner), [owner, method](Args... args) { return (owner->*method)(args...); });
    }

    /// Runs `handler(const Error&)` on failure, though not on cancellation. It may return a value to go on with.
    template <class F>
    auto Catch(const Owner& owner, F handler) const {
        using Next = Promise<typename Detail::Flattened<decltype(handler(Error()))>::Type>;
        Next next = Next::Pending();
        Detail::Chain(Checked(), owner, next.Checked(),
                      [handler = std::move(handler)](auto& source, auto& target) mutable {
                          if (!source.Failure || source.Failure.IsCancellation()) return Next::PassOn(source, target);
                          Next(&target).SettleWith([&] { return handler(source.Failure); });
                      });
        return next;
    }

    /// Runs `step` however the promise ends, and passes the outcome on.
    Promise Finally(const Owner& owner, const Action<>& step) const {
        Promise next = Pending();
        Detail::Chain(Checked(), owner, next.Checked(), [step](auto& source, auto& target) {
            step();
            PassOn(source, target);
        });
        return next;
    }

    /// The same outcome, but cancelled if `owner` is gone by then: `co_await Load().While(_visit)`.
    Promise While(const Owner& owner) const {
        Promise next = Pending();
        Detail::Chain(Checked(), owner, next.Checked(), &PassOn);
        return next;
    }

    Detail::PromiseAwaiter<T> operator co_await() const& { return {&Checked()}; }
    /// Lets go of a temporary, so that a coroutine waiting for what nobody can settle any more is freed.
    Detail::PromiseAwaiter<T> operator co_await() && {
        Checked();
        return {std::move(_state)};
    }

private:
    template <class>
    friend class Promise;

    State& Checked() const {
        if (!_state) ThrowNullReference(typeid(Promise));
        return *static_cast<State*>(_state.Get());
    }

    template <class F>
    static auto Call(F& step, [[maybe_unused]] State& state) {
        if constexpr (requires { step(*state.Value); }) {
            return step(*state.Value);
        } else {
            return step();
        }
    }

    static void PassOn(Detail::PromiseState& source, Detail::PromiseState& target) {
        if (source.Status == PromiseStatus::Rejected) return target.Reject(source.Failure);
        if constexpr (std::is_void_v<T>) {
            target.Resolve();
        } else {
            Promise(&target).Resolve(*static_cast<State&>(source).Value);
        }
    }

    template <class F>
    void SettleWith(F produce) const {
        using Produced = decltype(produce());
        if constexpr (std::is_void_v<Produced>) {
            produce();
            Resolve();
        } else if constexpr (std::is_same_v<Produced, Promise>) {
            produce().Forward(*this);
        } else {
            Resolve(produce());
        }
    }

    Detail::Shared<Detail::PromiseState> _state;
};

namespace Promises {

/// Resolves when all have resolved; rejects with the first failure.
Promise<> All(const List<Promise<>>& promises);

/// The same, with the values in the order of the promises.
template <class T>
Promise<List<T>> Collect(const List<Promise<T>>& promises) {
    List<Promise<>> plain;
    plain.AddRange(promises);
    return All(plain).Then(nullptr, [promises] { return promises.Select([](auto& one) { return one.Result(); }); });
}

/// Settles as the first of them does.
Promise<> Race(const List<Promise<>>& promises);

/// Starts each step when the one before has resolved.
Promise<> Sequence(const Owner& owner, const List<Function<Promise<>()>>& steps);

/// Replaces what is done with a rejection that nobody has handled by the end of its frame. By default it is logged.
void SetUnhandledRejectionHandler(Action<const Error&> handler);
/// For the frame loop.
void ReportUnhandledRejections();

}  // namespace Promises
}  // namespace Engine

/// A coroutine is owned by `this` and by every other object that it takes by reference.
template <class T, class... Parameters>
struct std::coroutine_traits<Engine::Promise<T>, Parameters...> {
    struct promise_type : Engine::Detail::CoroutineResult<T> {
        promise_type(std::remove_reference_t<Parameters>&... values) {
            (this->template Watch<Parameters>(values), ...);
        }
        /// A lambda's promise is not given the closure.
        template <class... Values>
            requires(sizeof...(Values) + 1 == sizeof...(Parameters))
        promise_type(Values&... values) {
            this->template WatchLambda<Parameters...>(values...);
        }
        Engine::Promise<T> get_return_object() { return Engine::Promise<T>(this->_state.Get()); }
    };
};
