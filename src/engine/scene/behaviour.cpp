#include "engine/scene/behaviour.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/static.h"

namespace Engine {
namespace {

Static<List<Handle<Behaviour>>> Unstarted;
Static<std::array<List<Handle<Behaviour>>, 3>> Ticked;

constexpr int TickLookAhead = 8;

/// The lines of a behaviour that hold its table of methods and its flags, which a tick reads first.
void PrefetchObject(const Behaviour* behaviour) {
    __builtin_prefetch(behaviour);
    __builtin_prefetch(reinterpret_cast<const char*>(behaviour) + 56);
}

/// Where a behaviour's life is told, which telling whether it still lives reads before its lines can be asked for.
void PrefetchLife(const Handle<Behaviour>& behaviour) {
    __builtin_prefetch(&LifeId::Generations[behaviour.Life().Slot]);
}

}  // namespace

void Behaviour::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled || !_node) return;
    _node->BranchChanged();
    Refresh();
    if (_hidesBranch) _node->SetBranchHidden(!enabled);
}

void Behaviour::PauseWhileHidden() {
    _pausesWhileHidden = true;
    if (_node) FollowHidden(_node->_hidden);
}

/// It keeps its place on the lists, so that one back on show takes its turn where it took it before.
void Behaviour::FollowHidden(bool hidden) {
    const bool paused = hidden && _pausesWhileHidden;
    if (std::exchange(_paused, paused) == paused || !_running) return;
    if (paused) {
        Guarded([this] { OnHidden(); });
    } else {
        Guarded([this] { OnShown(); });
    }
}

void Behaviour::Destroy() {
    if (_dying || !IsAlive()) return;
    NotifyDestroy();
    if (_node->_behaviours.Remove(this)) Retire(this);
    if (_hidesBranch) _node->SetBranchHidden(false);
    _node->BranchChanged();
}

void Behaviour::NotifyDestroy() {
    if (std::exchange(_dying, true)) return;
    Refresh();
    if (_awake) Guarded([this] { OnDestroy(); });
}

/// Makes whichever callbacks are due. Any of them may change the node again.
void Behaviour::Refresh() {
    const auto isPresent = [this] { return !_dying && _node->ActiveInHierarchy(); };
    if (isPresent() && !std::exchange(_awake, true)) Guarded([this] { Awake(); });

    const bool running = isPresent() && _enabled;
    if (std::exchange(_running, running) == running) return;
    if (!running) return Guarded([this] { OnDisable(); });
    if (_started) {
        Enlist();
    } else {
        Unstarted->Add(this);
    }
    Guarded([this] { OnEnable(); });
}

void Behaviour::Enlist() {
    for (const Tick tick : {Tick::Fixed, Tick::Frame, Tick::Late}) {
        if ((_declined | _listed) & Bit(tick)) continue;
        _listed |= Bit(tick);
        (*Ticked)[static_cast<size_t>(tick)].Add(this);
    }
}

void Behaviour::StartAll() {
    // By position, since starting one may enable others.
    for (int i = 0; i < Unstarted->Count(); ++i) {
        Behaviour* behaviour = (*Unstarted)[i].Get();
        if (!behaviour || !behaviour->_running || std::exchange(behaviour->_started, true)) continue;
        behaviour->Enlist();
        Guarded([&] { behaviour->Start(); });
    }
    Unstarted->Clear();
}

void Behaviour::TickAll(Tick tick, void (Behaviour::*callback)()) {
    StartAll();
    List<Handle<Behaviour>>& listed = (*Ticked)[static_cast<size_t>(tick)];
    // By position, since a call may list more. The behaviours lie all over the heap: each is asked for some turns
    // before its own, so that the memory brings several at once rather than one at each call. One that is paused
    // costs only that look at its flags: what it would read stays out of the cache.
    for (int index = 0; index < listed.Count(); ++index) {
        if (index + 2 * TickLookAhead < listed.Count()) PrefetchLife(listed[index + 2 * TickLookAhead]);
        if (index + TickLookAhead < listed.Count()) PrefetchObject(listed[index + TickLookAhead].Get());
        Behaviour* behaviour = listed[index].Get();
        if (behaviour && behaviour->_running && !behaviour->_paused) Guarded([&] { (behaviour->*callback)(); });
    }
    listed.RemoveAll([tick](const Handle<Behaviour>& behaviour) {
        if (!behaviour) return true;
        if (behaviour->_running && !(behaviour->_declined & Bit(tick))) return false;
        behaviour->_listed &= ~Bit(tick);
        return true;
    });
}

void Behaviour::FixedUpdateAll() {
    TickAll(Tick::Fixed, &Behaviour::FixedUpdate);
}

void Behaviour::UpdateAll() {
    TickAll(Tick::Frame, &Behaviour::Update);
}

void Behaviour::LateUpdateAll() {
    TickAll(Tick::Late, &Behaviour::LateUpdate);
}

}  // namespace Engine
