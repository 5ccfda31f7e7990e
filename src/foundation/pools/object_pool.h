#pragma once

#include <map>

#include "engine/scene/template.h"
#include "foundation/prelude.h"

/// Keeps used copies of templates for their next use. The pools belong to the loaded scene, and do nothing once the
/// game is quitting.
namespace Code::ObjectPool {

/// Only the first call for a template counts.
void CreatePool(const std::string& key, int initialPoolSize = 0);
/// The same, with the copies made over several frames.
Promise<> CreatePoolAsync(const std::string& key, int initialPoolSize = 0);
/// Copies that are out at the time are destroyed when they are recycled.
void RemovePool(const std::string& key, bool destroyObjects = true);
/// Destroys the copies that wait in the pool, which stays and makes copies again as they are asked for: what only one
/// screen spawns, by the hundred, need not hold its memory while another shows.
void Drain(const std::string& key);

/// An active copy. Without a local position it stands where its template put it. A template that has no pool gives
/// a fresh copy each time, which recycling destroys.
Handle<Node> Spawn(const std::string& key, Handle<Node> parent = nullptr, std::optional<Vector2> position = {},
                   float rotation = 0);

/// Takes a copy back, after `delay` seconds of unscaled time, and ends its CurrentUse(). Whatever came from no pool
/// is destroyed. An empty handle, or a copy that is back already, changes nothing.
void Recycle(Handle<Node> node, float delay = 0);
void Recycle(Handle<Behaviour> view, float delay = 0);
/// Recycles all of a node's children, the last first: pooled copies go back to their pools, the rest are destroyed.
void Clear(Handle<Node> parent);

/// The nodes and behaviours of the copies that wait in the pools. A pool keeps as many as were out at once, so a
/// count of live objects that leaves these out grows only with what is in use.
int WaitingObjects();
/// The same by class, as `Lifetime::Census()` names them.
std::map<std::string, int> WaitingCensus();

template <class T>
void CreatePool(const Template<T>& original, int initialPoolSize = 0) {
    CreatePool(original.Key(), initialPoolSize);
}

template <class T>
void Drain(const Template<T>& original) {
    Drain(original.Key());
}

template <class T>
Promise<> CreatePoolAsync(const Template<T>& original, int initialPoolSize = 0) {
    return CreatePoolAsync(original.Key(), initialPoolSize);
}

template <class T>
Handle<T> Spawn(const Template<T>& original, Handle<Node> parent = nullptr, std::optional<Vector2> position = {},
                float rotation = 0) {
    const Handle<Node> copy = Spawn(original.Key(), parent, std::move(position), rotation);
    return copy ? copy->Get<T>() : nullptr;
}

template <class T>
Handle<T> CreatePoolAndSpawn(const Template<T>& original, Handle<Node> parent = nullptr,
                             std::optional<Vector2> position = {}, float rotation = 0, int initialPoolSize = 0) {
    CreatePool(original, initialPoolSize);
    return Spawn(original, parent, std::move(position), rotation);
}

/// A pooled copy of the view's own template: `ObjectPool::CreatePoolAndSpawn<RateUsView>(overlays)`.
template <class T>
Handle<T> CreatePoolAndSpawn(Handle<Node> parent = nullptr) {
    return CreatePoolAndSpawn(Template<T>::Default(), parent);
}

/// Recycles every view of a list and empties it.
template <class T>
void RecycleAll(List<Handle<T>>& views) {
    for (const Handle<T>& view : std::exchange(views, {})) Recycle(view);
}

}  // namespace Code::ObjectPool
