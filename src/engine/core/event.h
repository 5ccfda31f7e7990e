#pragma once

#include <array>
#include <cstring>
#include <string_view>

#include "engine/core/function.h"
#include "engine/core/object.h"

namespace Engine {

/// What all events share, whatever their arguments.
class EventBase {
protected:
    struct Handlers;

public:
    /// Holds on to an event's handler list, which outlives the event and knows when it has gone.
    class Kept {
    public:
        explicit Kept(Handlers* handlers = nullptr);
        Kept(const Kept& other);
        Kept& operator=(const Kept& other);
        ~Kept();
        Handlers* Get() const { return _handlers; }

    private:
        Handlers* _handlers;
    };

    /// One handler that a lambda was connected as, for removing it alone. It may outlive the event; a default one
    /// stands for none.
    class Connection {
    public:
        Connection() = default;
        /// Removes the handler, if it is still there.
        void Disconnect() const;

    private:
        friend class EventBase;
        Connection(Handlers* handlers, uintptr_t number) : _handlers(handlers), _number(number) {}
        Kept _handlers;
        uintptr_t _number = 0;
    };

    EventBase();
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    /// Removes every handler of this owner.
    void Disconnect(const Owner& owner);
    /// Removes the one handler that Connect() was given the same owner and method for.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Disconnect(const Owner& owner, Method method) {
        Remove(owner, KeyOf(method, KeyKind::Method));
    }
    /// Removes the one handler that Connect() was given the same owner and name for.
    void Disconnect(const Owner& owner, std::string_view name) { Remove(owner, NameKey(name)); }
    void Clear();
    bool HasHandlers() const;

protected:
    enum class KeyKind : uintptr_t { Method, Relay, Name, Once };
    using Key = std::array<uintptr_t, 3>;
    using Invoker = void (*)(Detail::Counted& handler, void* call);

    template <class Value>
    static Key KeyOf(Value value, KeyKind kind) {
        // The key is the bytes of the value itself, which is often a pointer.
        static_assert(sizeof value <= 2 * sizeof(uintptr_t));  // NOLINT(bugprone-sizeof-expression)
        Key key{};
        std::memcpy(key.data(), static_cast<const void*>(&value), sizeof value);  // NOLINT(bugprone-sizeof-expression)
        key[2] = static_cast<uintptr_t>(kind);
        return key;
    }
    static Key NameKey(std::string_view name);

    /// The handler list, made if there is none yet: a relay or a raiser keeps it.
    Handlers* Shared();
    void Add(const Owner& owner, const Key& key, Detail::Counted* handler, Handlers* relayed = nullptr);
    Connection AddOnce(const Owner& owner, Detail::Counted* handler);
    void Remove(const Owner& owner, const Key& key);
    const Handlers* List() const { return _handlers.Get(); }
    /// Calls the live handlers of a list, unless the event that had it has been destroyed.
    static void InvokeAll(const Handlers* handlers, Invoker invoke, void* call);

private:
    Detail::Shared<Handlers> _handlers;
};

/// Calls its handlers in the order they connected, and drops those of dead owners. During a raise anything may be
/// connected (called from the next raise on), disconnected (not called) or destroyed.
///
/// - A method handler is known by its owner and method: connecting it again leaves one subscription, at the end.
/// - A lambda is one more subscription each time it is connected; Connect() hands back a Connection that removes it.
///   A lambda that a view connects each time it is shown is given a name: under one owner, connecting a handler of
///   that name again replaces it, `_view->OnClose.Connect(visit, "close", [this] { Close(); })`.
/// - A lambda captures handles and values, never references: tools/lint refuses a `&` capture in a kept callback.
///
/// A handler may take all of the arguments or none, and its result is ignored.
template <class... Args>
class Event : public EventBase {
public:
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Connect(T* owner, Method method) {
        Add(owner, KeyOf(method, KeyKind::Method), Handler([owner, method]([[maybe_unused]] const Args&... args) {
                                                       if constexpr (requires { (owner->*method)(args...); }) {
                                                           (owner->*method)(args...);
                                                       } else {
                                                           (owner->*method)();
                                                       }
                                                   }).Target());
    }

    template <class F>
        requires(!std::is_member_function_pointer_v<F> && !std::is_base_of_v<EventBase, F>)
    Connection Connect(const Owner& owner, F handler) {
        return AddOnce(owner, Wrap(std::move(handler)).Target());
    }

    template <class F>
        requires(!std::is_member_function_pointer_v<F> && !std::is_base_of_v<EventBase, F>)
    void Connect(const Owner& owner, std::string_view name, F handler) {
        Add(owner, NameKey(name), Wrap(std::move(handler)).Target());
    }

    /// Raises an event of the owner whenever this one is raised: `_button->OnClick.Connect(this, OnExitClick)`. The
    /// relay is dropped when either event is destroyed.
    void Connect(const Owner& owner, Event& relay) {
        Add(owner, KeyOf(&relay, KeyKind::Relay), relay.Raiser().Target(), relay.Shared());
    }

    /// Something to call that raises this event for as long as the event lives, and does nothing after: a callback
    /// keeps this, never a reference to the event.
    Action<const Args&...> Raiser() {
        return [handlers = Kept(Shared())](const Args&... args) { RaiseOn(handlers.Get(), args...); };
    }

    // The arguments are copies on purpose: a handler may change or destroy what was passed, and the ones after it
    // still get what was raised.
    void Raise(Args... args) const { RaiseOn(List(), args...); }  // NOLINT(performance-unnecessary-value-param)

private:
    using Handler = Action<const Args&...>;

    template <class F>
    static Handler Wrap(F handler) {
        return [handler = std::move(handler)]([[maybe_unused]] const Args&... args) mutable {
            if constexpr (std::is_invocable_v<F&, const Args&...>) {
                handler(args...);
            } else {
                handler();
            }
        };
    }

    static void RaiseOn(const Handlers* handlers, const Args&... args) {
        auto call = [&](typename Handler::Body& handler) { handler.Call(args...); };
        InvokeAll(
            handlers,
            [](Detail::Counted& handler, void* context) {
                (*static_cast<decltype(call)*>(context))(static_cast<typename Handler::Body&>(handler));
            },
            &call);
    }
};

}  // namespace Engine
