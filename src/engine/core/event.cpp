/*
 * Keeps an event's handlers in a counted list of entries, through which connecting, disconnecting
 * and raising all go. Removal blanks an entry first, and the list is compacted once the last walk
 * over it ends, so positions hold while a handler connects, disconnects or destroys the event. An
 * entry is found by its owner and key, and a key's third word tells methods, relays, names and
 * numbered lambdas apart. Destroying the event orphans the list, and a later raise through a
 * holder of it does nothing.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {

/// Shared with running raises, so that a handler may destroy the event, and with relays, raisers and connections,
/// which find it orphaned once the event is gone.
struct EventBase::Handlers : Detail::Counted {
    struct Entry {
        Engine::Owner Owner;
        EventBase::Key Key;
        Detail::Shared<Detail::Counted> Handler;
        /// The list of the event that a relay raises.
        Detail::Shared<Handlers> Relayed;

        // Nothing tells the list that an owner has died or a relayed event has gone, so raising
        // and compacting both ask here.
        bool IsLive() const { return Handler && Owner.IsAlive() && !(Relayed && Relayed->Orphaned); }
    };

    /// Keeps the entries in their places while a raise walks them.
    struct Walk {
        explicit Walk(Handlers& handlers) : Walked(&handlers) { ++Walked->Walks; }
        // Walked is released only after this body, so the list still exists while it is compacted,
        // even if the event went away during the walk.
        ~Walk() {
            --Walked->Walks;
            Walked->Compact();
        }
        Detail::Shared<Handlers> Walked;
    };

    template <class Predicate>
    void Drop(Predicate matches) {
        // Letting go of a handler destroys what it captured, and those destructors may come back
        // to this list. The walk keeps entries from being erased meanwhile.
        const Walk walk(*this);
        for (size_t i = 0; i < Entries.size(); ++i) {
            if (matches(Entries[i])) {
                Entries[i].Handler = nullptr;
                Entries[i].Relayed = nullptr;
            }
        }
    }

    void Compact() {
        if (Walks > 0) return;
        // A destroyed event lets go of its handlers, and so of what they captured.
        if (Orphaned) Entries.clear();
        std::erase_if(Entries, [](const Entry& entry) { return !entry.IsLive(); });
    }

    std::vector<Entry> Entries;
    int Walks = 0;
    bool Orphaned = false;
};

EventBase::Kept::Kept(Handlers* handlers) : _handlers(handlers) {
    if (_handlers) _handlers->Retain();
}

EventBase::Kept::Kept(const Kept& other) : Kept(other._handlers) {}

EventBase::Kept& EventBase::Kept::operator=(const Kept& other) {
    Kept copy(other);
    std::swap(_handlers, copy._handlers);
    return *this;
}

EventBase::Kept::~Kept() {
    if (_handlers) _handlers->Release();
}

void EventBase::Connection::Disconnect() const {
    Handlers* handlers = _handlers.Get();
    if (!handlers) return;
    const Key key{_number, 0, static_cast<uintptr_t>(KeyKind::Once)};
    handlers->Drop([&](const auto& entry) { return entry.Key == key; });
}

EventBase::EventBase() = default;

EventBase::~EventBase() {
    if (!_handlers) return;
    // Set before Compact(), which reads it. If a raise is under way, the clearing waits for the
    // end of that walk.
    _handlers->Orphaned = true;
    _handlers->Compact();
}

EventBase::Key EventBase::NameKey(std::string_view name) {
    uint64_t hash = 14695981039346656037ULL;  // 64-bit FNV-1a
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    // The text is not kept, so the name need not outlive the call. For "close" the second word is
    // 5.
    return {static_cast<uintptr_t>(hash), name.size(), static_cast<uintptr_t>(KeyKind::Name)};
}

EventBase::Handlers* EventBase::Shared() {
    if (!_handlers) _handlers = new Handlers;
    return _handlers.Get();
}

void EventBase::Add(const Owner& owner, const Key& key, Detail::Counted* handler, Handlers* relayed) {
    Shared();
    if (_handlers->Walks > 0) {
        // Moving it to the end now would make it miss the raise in progress.
        for (Handlers::Entry& entry : _handlers->Entries) {
            // A blanked entry does not count as connected. With three entries, its handler would
            // be added anew at index 3, beyond the count that the raise took.
            if (!entry.Handler || entry.Owner != owner || entry.Key != key) continue;
            entry.Handler = handler;
            entry.Relayed = relayed;
            return;
        }
    }
    Remove(owner, key);
    _handlers->Entries.push_back({owner, key, handler, relayed});
}

EventBase::Connection EventBase::AddOnce(const Owner& owner, Detail::Counted* handler) {
    // One counter serves all events. The first number is 1, which leaves 0 to a default
    // Connection.
    static uintptr_t connected = 0;
    const uintptr_t number = ++connected;
    Shared()->Entries.push_back({owner, {number, 0, static_cast<uintptr_t>(KeyKind::Once)}, handler});
    return {_handlers.Get(), number};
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

void EventBase::InvokeAll(const Handlers* handlers, Invoker invoke, void* call) {
    if (!handlers || handlers->Orphaned) return;
    const Handlers::Walk walk(*const_cast<Handlers*>(handlers));
    const std::vector<Handlers::Entry>& entries = walk.Walked->Entries;
    // The count is taken once, so handlers added during the raise wait for the next one.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        if (!entries[i].IsLive()) continue;
        // Holds the handler through its own call, in which it may disconnect itself.
        const Detail::Shared<Detail::Counted> running = entries[i].Handler;
        invoke(*running.Get(), call);
    }
}

}  // namespace Engine
