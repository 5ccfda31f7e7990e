/*
 * Settles promises, runs what waits on them and resumes the coroutines that await them. `Chain`
 * and `Coroutine::Await` both wait through `Attach`, and both turn a dead owner into a
 * cancellation once the source settles. Continuations run inside `Settle`, on the caller's stack.
 * Rejections that nobody has handled gather in `FreshRejections` until `ReportUnhandledRejections`
 * is called. Pending states with continuations also form a linked list, through which `AbandonAll`
 * can break cycles.
 */
#include "engine/core/promise.h"

#include "engine/core/log.h"
#include "engine/core/static.h"

namespace Engine {
namespace {

Static<List<Detail::Shared<Detail::PromiseState>>> FreshRejections;
Static<Action<const Error&>> UnhandledRejectionHandler;

/// Head of the list of pending promises that have continuations. These can hold each other in a cycle.
Detail::PromiseState* FirstAwaited = nullptr;

}  // namespace

namespace Detail {

PromiseState::PromiseState() = default;

PromiseState::~PromiseState() {
    // The list holds plain pointers, so a state must leave it before it is freed.
    Unlink();
}

void PromiseState::Resolve() {
    if (Status == PromiseStatus::Pending) Settle(PromiseStatus::Resolved);
}

void PromiseState::Reject(const Error& error) {
    // The first settlement stands, and later calls to `Resolve` or `Reject` do nothing.
    if (Status != PromiseStatus::Pending) return;
    Failure = error ? error : Error("Rejected without a reason");
    if (!Handled && !Failure.IsCancellation()) FreshRejections->Add(this);
    Settle(PromiseStatus::Rejected);
}

void PromiseState::Settle(PromiseStatus status) {
    // A continuation may drop the last outside reference to this state while the loop still uses
    // it.
    const Shared<PromiseState> self = this;
    // Set before the continuations run, so that one which attaches another here has it called at
    // once instead of added to a list that is no longer read.
    Status = status;
    Unlink();
    for (const Continuation& continuation : std::exchange(_continuations, {})) continuation(*this);
}

void PromiseState::Attach(Continuation continuation) {
    // Set even after a rejection, so a handler attached before the next report still keeps the
    // failure out of it.
    Handled = true;
    if (Status != PromiseStatus::Pending) {
        const Shared<PromiseState> self = this;
        return continuation(*this);
    }
    // Only the first continuation links the state; linking it again would corrupt the list.
    if (_continuations.IsEmpty()) {
        _nextAwaited = std::exchange(FirstAwaited, this);
        if (_nextAwaited) _nextAwaited->_previousAwaited = this;
    }
    _continuations.Add(std::move(continuation));
}

// Changes nothing for a state that is not linked, since its neighbours are null and it is not the
// head. `Settle` and the destructor can therefore call it without asking.
void PromiseState::Unlink() {
    if (FirstAwaited == this) FirstAwaited = _nextAwaited;
    if (_previousAwaited) _previousAwaited->_nextAwaited = _nextAwaited;
    if (_nextAwaited) _nextAwaited->_previousAwaited = _previousAwaited;
    _previousAwaited = _nextAwaited = nullptr;
}

void PromiseState::ThrowIfRejected() {
    Handled = true;
    if (Status == PromiseStatus::Rejected) Failure.Throw();
}

void PromiseState::AbandonAll() {
    while (FirstAwaited) {
        const Shared<PromiseState> state = FirstAwaited;
        // Unlinked first, so that the loop moves on. Dropping the continuations can free other
        // states and suspended frames, which is why the head is read afresh each round. The
        // abandoned promise stays pending.
        state->Unlink();
        std::exchange(state->_continuations, {});
    }
}

void Chain(PromiseState& source, const Owner& owner, PromiseState& next,
           const Action<PromiseState&, PromiseState&>& step) {
    source.Attach([owner = KeptOwner(owner), next = Shared<PromiseState>(&next), step](PromiseState& settled) {
        if (!owner.IsAlive()) return next->Reject(Error::Cancellation());
        Error failure;
        try {
            step(settled, *next.Get());
        } catch (...) {
            failure = Error::Current();
        }
        // Rejected outside the catch block, so the continuations of `next` do not run while the
        // exception is still being handled. On success, settling `next` is left to `step`.
        if (failure) next->Reject(failure);
    });
}

/// Owns a suspended coroutine, and frees it if it is never resumed.
class Coroutine::Waiting {
public:
    Waiting(Coroutine& coroutine, std::coroutine_handle<> frame, Shared<PromiseState>& result)
        : _coroutine(coroutine), _frame(frame), _result(result) {}
    // Leaves the source without a frame, so that only one `Waiting` destroys it.
    Waiting(Waiting&& other) noexcept
        : _coroutine(other._coroutine), _frame(std::exchange(other._frame, nullptr)), _result(other._result) {}
    ~Waiting() {
        if (_frame) _frame.destroy();
    }

    void operator()(PromiseState& settled) {
        // Given up before resuming, because the coroutine may run to its end and free its own
        // frame, which the destructor must then not destroy again.
        const std::coroutine_handle<> frame = std::exchange(_frame, nullptr);
        if (_coroutine._owners.All([](const KeptOwner& owner) { return owner.IsAlive(); })) {
            _result = &settled;
            return frame.resume();
        }
        // The coroutine object lives inside the frame, so its state is copied out before the frame
        // goes. The coroutine's locals are thus destroyed before anyone hears of the cancellation.
        const Shared<PromiseState> own = _coroutine._state;
        frame.destroy();
        own->Reject(Error::Cancellation());
    }

private:
    Coroutine& _coroutine;
    std::coroutine_handle<> _frame;
    Shared<PromiseState>& _result;
};

Coroutine::Coroutine(PromiseState* state) : _state(state) {}
Coroutine::~Coroutine() = default;

void Coroutine::AddOwner(const Object* owner) {
    _owners.Add(Owner(owner));
}

// A promise that has already settled resumes the frame inside `Attach`, and the coroutine may be
// finished and gone on return. Nothing after that call may touch a member.
void Coroutine::Await(std::coroutine_handle<> frame, Shared<PromiseState>& result) {
    // The promise now owns the frame, so the frame must not own the promise.
    const Shared<PromiseState> awaited = std::move(result);
    // NOLINTNEXTLINE(bugprone-use-after-move): the waiting frame refills it when the promise settles.
    awaited->Attach(Waiting(*this, frame, result));
}

std::suspend_never Coroutine::final_suspend() noexcept {
    if (_failure) {
        _state->Reject(_failure);
    } else {
        _state->Resolve();
    }
    // Not suspending here lets the frame free itself, after the continuations of its promise have
    // run.
    return {};
}

}  // namespace Detail

namespace Promises {

Promise<> All(const List<Promise<>>& promises) {
    // With nothing to count down, the promise below would never resolve.
    if (promises.IsEmpty()) return Promise<>::Resolved();
    const auto all = Promise<>::Pending();
    const auto left = New<int>(promises.Count());
    for (const Promise<>& promise : promises) {
        promise
            .Finally(nullptr,
                     [=] {
                         if (promise.IsRejected()) return promise.Forward(all);
                         // Three promises take the count from 3 to 0, and the last one resolves
                         // `all`. A rejected one returns before counting, so the count then never
                         // reaches 0.
                         if (--*left == 0) all.Resolve();
                     })
            .Catch(nullptr, [](const Error&) {});
    }
    return all;
}

Promise<> Race(const List<Promise<>>& promises) {
    const auto first = Promise<>::Pending();
    // The first to settle decides, as a settled state ignores the rest. An empty list gives a
    // promise that stays pending.
    for (const Promise<>& promise : promises) promise.Forward(first);
    return first;
}

Promise<> Sequence(const Owner& owner, const List<Function<Promise<>()>>& steps) {
    auto chain = Promise<>::Resolved();
    // The steps are functions, so none starts before `Then` calls it. Without steps the result is
    // already resolved.
    for (const auto& step : steps) chain = chain.Then(owner, step);
    return chain;
}

void SetUnhandledRejectionHandler(Action<const Error&> handler) {
    *UnhandledRejectionHandler = std::move(handler);
}

void ReportUnhandledRejections() {
    // Swapped out first, so that rejections made by the handler wait for the next call and do not
    // disturb this loop.
    for (const auto& state : std::exchange(*FreshRejections, {})) {
        if (state->Handled) continue;
        if (*UnhandledRejectionHandler) {
            (*UnhandledRejectionHandler)(state->Failure);
        } else {
            Log::Exception(state->Failure);
        }
    }
}

}  // namespace Promises
}  // namespace Engine
