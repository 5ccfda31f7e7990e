#include "engine/scene/behaviour.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/static.h"

namespace Engine {
namespace {

Static<List<Handle<Behaviour>>> Unstarted;

/// A behaviour's place on a list of one tick: the lists run by it, so that one that comes back takes its old turn.
struct Turn {
    Handle<Behaviour> Ticked;
    std::uint64_t Order;
};

struct TickLists {
    /// By order.
    List<Turn> Running;
    /// Those that pause while hidden and are hidden, in any order: a tick passes them by without reading them.
    List<Turn> Resting;
    /// How many were resting when the dead among them were last let go.
    int RestingBefore = 0;
    /// Where the tick's pass stands, or -1 between passes.
    int Passing = -1;
};

Static<std::array<TickLists, 3>> Ticked;
Static<std::uint64_t> LatestOrder;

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

/// It keeps its turn on the lists, so that one back on show takes it where it took it before.
void Behaviour::FollowHidden(bool hidden) {
    const bool paused = hidden && _pausesWhileHidden;
    if (std::exchange(_paused, paused) == paused) return;
    if (!paused) Wake();
    if (!_running) return;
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
    Node::TreeChanged();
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
    const std::uint64_t order = ++*LatestOrder;
    for (const Tick tick : {Tick::Fixed, Tick::Frame, Tick::Late}) {
        if ((_declined | _listed) & Bit(tick)) continue;
        _listed |= Bit(tick);
        (*Ticked)[static_cast<size_t>(tick)].Running.Add({this, order});
    }
}

// Back among the running in its old turn; a pass under way that has gone by that turn goes on from where it was.
void Behaviour::Wake() {
    for (const Tick tick : {Tick::Fixed, Tick::Frame, Tick::Late}) {
        if (!(std::exchange(_resting, _resting & ~Bit(tick)) & Bit(tick))) continue;
        TickLists& lists = (*Ticked)[static_cast<size_t>(tick)];
        // Those shown together rested together, last.
        int at = lists.Resting.Count() - 1;
        while (at >= 0 && lists.Resting[at].Ticked.Get() != this) --at;
        if (at < 0) continue;
        const Turn turn = lists.Resting[at];
        lists.Resting[at] = lists.Resting.Last();
        lists.Resting.RemoveLast();
        const Turn* running = lists.Running.Data();
        const auto place = static_cast<int>(
            std::ranges::upper_bound(running, running + lists.Running.Count(), turn.Order, {}, &Turn::Order) - running);
        lists.Running.Insert(place, turn);
        if (lists.Passing >= place) ++lists.Passing;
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
    TickLists& lists = (*Ticked)[static_cast<size_t>(tick)];
    List<Turn>& listed = lists.Running;
    // By position, since a call may list more, or wake more in their turns. The behaviours lie all over the heap: each
    // is asked for some turns before its own, so that the memory brings several at once rather than one at each call.
    for (int& index = lists.Passing = 0; index < listed.Count(); ++index) {
        if (index + 2 * TickLookAhead < listed.Count()) PrefetchLife(listed[index + 2 * TickLookAhead].Ticked);
        if (index + TickLookAhead < listed.Count()) PrefetchObject(listed[index + TickLookAhead].Ticked.Get());
        Behaviour* behaviour = listed[index].Ticked.Get();
        if (behaviour && behaviour->_running && !behaviour->_paused) Guarded([&] { (behaviour->*callback)(); });
    }
    lists.Passing = -1;
    // One that is paused rests apart until it is shown again, and costs the passes nothing.
    listed.RemoveAll([tick, &lists](const Turn& turn) {
        Behaviour* behaviour = turn.Ticked.Get();
        if (!behaviour) return true;
        if (behaviour->_declined & Bit(tick) || !behaviour->_running) {
            behaviour->_listed &= ~Bit(tick);
            return true;
        }
        if (!behaviour->_paused) return false;
        behaviour->_resting |= Bit(tick);
        lists.Resting.Add(turn);
        return true;
    });
    // Those destroyed while resting are let go now and then, by their lives alone.
    if (lists.Resting.Count() > 2 * lists.RestingBefore + TickLookAhead) {
        lists.Resting.RemoveAll([](const Turn& turn) { return !turn.Ticked; });
        lists.RestingBefore = lists.Resting.Count();
    }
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
