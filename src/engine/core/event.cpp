#include "engine/core/event.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// Shared with running raises, so that a handler may destroy the event.
struct EventBase::Handlers : Detail::Counted {
    struct Entry {
        Engine::Owner Owner;
        EventBase::Key Key;
        Detail::Shared<Detail::Counted> Handler;

        bool IsLive() const { return Handler && Owner.IsAlive(); }
    };

    /// Keeps the entries in their places while a raise walks them.
    struct Walk {
        explicit Walk(Handlers& handlers) : Walked(&handlers) { ++Walked->Walks; }
        ~Walk() {
            --Walked->Walks;
            Walked->Compact();
        }
        Detail::Shared<Handlers> Walked;
    };

    template <class Predicate>
    void Drop(Predicate matches) {
        const Walk walk(*this);
        for (size_t i = 0; i < Entries.size(); ++i) {
            if (matches(Entries[i])) Entries[i].Handler = nullptr;
        }
    }

    void Compact() {
        if (Walks == 0) std::erase_if(Entries, [](const Entry& entry) { return !entry.IsLive(); });
    }

    std::vector<Entry> Entries;
    int Walks = 0;
};

EventBase::EventBase() = default;
EventBase::~EventBase() = default;

void EventBase::Add(const Owner& owner, const Key& key, Detail::Counted* handler) {
    if (!_handlers) _handlers = new Handlers;
    if (_handlers->Walks > 0) {
        // Moving it to the end now would make it miss the raise in progress.
        for (Handlers::Entry& entry : _handlers->Entries) {
            if (!entry.Handler || entry.Owner != owner || entry.Key != key) continue;
            entry.Handler = handler;
            return;
        }
    }
    Remove(owner, key);
    _handlers->Entries.push_back({owner, key, handler});
}

void EventBase::Remove(const Owner& owner, const Key& key) {
    if (_handlers) _handlers->Drop([&](const auto& entry) { return entry.Owner == owner && entry.Key == key; });
}

void EventBase::Disconnect(const Owner& owner) {
    if (_handlers) _handlers->Drop([&](const auto& entry) { return entry.Owner == owner; });
}

void EventBase::Clear() {
    if (_handlers) _handlers->Drop([](const auto&) { return true; });
}

bool EventBase::HasHandlers() const {
    return _handlers && std::ranges::any_of(_handlers->Entries, &Handlers::Entry::IsLive);
}

void EventBase::InvokeAll(Invoker invoke, void* call) const {
    if (!_handlers) return;
    const Handlers::Walk walk(*_handlers.Get());
    const std::vector<Handlers::Entry>& entries = walk.Walked->Entries;
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        if (!entries[i].IsLive()) continue;
        const Detail::Shared<Detail::Counted> running = entries[i].Handler;
        invoke(*running.Get(), call);
    }
}

}  // namespace Engine
