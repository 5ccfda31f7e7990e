#pragma once

#include <array>
#include <cstring>

#include "engine/core/function.h"
#include "engine/core/object.h"

namespace Engine {

/// What all events share, whatever their arguments.
class EventBase {
public:
    EventBase();
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    /// Removes every handler of this owner.
    void Disconnect(const Owner& owner);
    /// Removes the one handler that Connect() was given the same arguments for.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Disconnect(const Owner& owner, Method method) {
        Remove(owner, KeyOf(method));
    }
    void Clear();
    bool HasHandlers() const;

protected:
    using Key = std::array<uintptr_t, 2>;
    using Invoker = void (*)(Detail::Counted& handler, void* call);

    template <class Value>
    static Key KeyOf(Value value) {
        // The key is the bytes of the value itself, which is often a pointer.
        static_assert(sizeof value <= sizeof(Key));  // NOLINT(bugprone-sizeof-expression)
        Key key{};
        std::memcpy(key.data(), static_cast<const void*>(&value), sizeof value);  // NOLINT(bugprone-sizeof-expression)
        return key;
    }

    void Add(const Owner& owner, const Key& key, Detail::Counted* handler);
    void Remove(const Owner& owner, const Key& key);
    void InvokeAll(Invoker invoke, void* call) const;

private:
    struct Handlers;
    Detail::Shared<Handlers> _handlers;
};

/// Calls its handlers in the order they connected. A handler is known by its owner and its method (or lambda):
/// connecting it again leaves one subscription, at the end. Handlers of dead owners are dropped. During a raise
/// anything may be connected (called from the next raise on), disconnected (not called) or destroyed.
/// A handler may take all of the arguments or none, and its result is ignored.
template <class... Args>
class Event : public EventBase {
public:
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Connect(T* owner, Method method) {
        Attach(owner, KeyOf(method), [owner, method]([[maybe_unused]] const Args&... args) {
            if constexpr (requires { (owner->*method)(args...); }) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        });
    }

    template <class F>
        requires(!std::is_member_function_pointer_v<F> && !std::is_base_of_v<EventBase, F>)
    void Connect(const Owner& owner, F handler) {
        Attach(owner, KeyOf(&typeid(F)), [handler = std::move(handler)]([[maybe_unused]] const Args&... args) mutable {
            if constexpr (std::is_invocable_v<F&, const Args&...>) {
                handler(args...);
            } else {
                handler();
            }
        });
    }

    /// Raises an event of the owner whenever this one is raised: `_button->OnClick.Connect(this, OnExitClick)`.
    void Connect(const Owner& owner, Event& relay) {
        Attach(owner, KeyOf(&relay), [&relay](const Args&... args) { relay.Raise(args...); });
    }

    void Raise(Args... args) const {
        auto call = [&](typename Handler::Body& handler) { handler.Call(args...); };
        InvokeAll(
            [](Detail::Counted& handler, void* context) {
                (*static_cast<decltype(call)*>(context))(static_cast<typename Handler::Body&>(handler));
            },
            &call);
    }

private:
    using Handler = Action<const Args&...>;

    void Attach(const Owner& owner, const Key& key, const Handler& handler) { Add(owner, key, handler.Target()); }
};

}  // namespace Engine
