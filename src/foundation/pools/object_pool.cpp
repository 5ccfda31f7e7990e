/*
 * Keeps idle copies of templates as children of one node per template and hands them out again.
 * PoolRoot maps each key to its Pool; Spawn takes a waiting copy or makes one, places it and
 * activates it, and Recycle sends it through Return to the pool it came from. A copy finds its way
 * home by its PoolMember, so no list of the copies that are out is kept. Functions that need
 * PoolRoot test IsQuitting first, because Instance() would otherwise make a new root during
 * shutdown.
 */
#include "foundation/pools/object_pool.h"

#include "engine/core/time.h"
#include "engine/scene/loop.h"
#include "foundation/pools/singleton_behaviour.h"

namespace Code::ObjectPool {
namespace {

constexpr int CopiesPerFrame = 64;

Static<bool> IsQuitting(false);

/// The node of one template's pool. The waiting copies are its children, the longest waiting first.
class Pool : public Behaviour {
public:
    explicit Pool(std::string key) : _key(std::move(key)) {}

    void Grow(int count);
    Promise<> GrowOverFrames(int count);
    Node& Take();

private:
    std::string _key;
};

/// Marks a copy as one of a pool.
struct PoolMember : Behaviour {
    // Goes empty when the pool is removed, which tells Return to destroy the copy instead of
    // keeping it.
    Handle<Pool> Home;
    // Taken before the first use, as each use may move the copy; Take puts it back.
    Vector2 RestingPosition;
};

struct PoolRoot : SingletonBehaviour<PoolRoot> {
    Dictionary<std::string, Handle<Pool>> Pools;

    void Awake() override {
        Loop::OnQuit().Connect(this, [] { *IsQuitting = true; });
    }
};

void Pool::Grow(int count) {
    for (int i = 0; i < count; ++i) {
        Node& copy = Templates::Instantiate(_key, Self(), false);
        PoolMember& member = copy.Add<PoolMember>();
        member.Home = this;
        member.RestingPosition = copy.AnchoredPosition();
    }
}

Promise<> Pool::GrowOverFrames(int count) {
    // With 150 copies to make, three frames make 64, 64 and 22.
    for (; count > 0; count -= CopiesPerFrame) {
        co_await NextFrame();
        Grow(std::min(count, CopiesPerFrame));
    }
}

Node& Pool::Take() {
    // An empty pool grows by one, so there is a first child to take, and the pool ends up as large
    // as the most copies out at once.
    if (Self().ChildCount() == 0) Grow(1);
    Node& copy = Self().Child(0);
    return copy.SetAnchoredPosition(copy.Get<PoolMember>()->RestingPosition);
}

Handle<Pool> FindPool(const std::string& key) {
    // Asking for the root creates it if there is none.
    return PoolRoot::Instance().Pools.GetOr(key);
}

/// Empty when there is nothing to add.
Handle<Pool> AddPool(const std::string& key) {
    // A key whose pool node has been destroyed holds an empty handle and counts as free, so a new
    // pool replaces it.
    if (*IsQuitting || FindPool(key)) return nullptr;
    PoolRoot& root = PoolRoot::Instance();
    return root.Pools.Set(key, root.Self().AddChild(key).Add<Pool>(key));
}

void Return(Handle<Node> node) {
    const Handle<PoolMember> member = node->Get<PoolMember>();
    if (!member || !member->Home) return node->Destroy();
    // The copy is back already; going on would renew its use a second time.
    if (node->Parent().Get() == &member->Home->Self()) return;

    node->SetActive(false);
    // Deactivating can run code that destroys the node, so the handle is tested again.
    if (!node) return;
    node->SetParent(member->Home->Self());
    // Ends the use that was handed out. A delayed Recycle still waiting on that use is dropped and
    // can't take the copy from its next user.
    node->RenewUse();
}

/// As lifetimes count them: a node has one of its own and one for its current use.
int CountObjects(const Node& node) {
    // A node with two behaviours and one child that has a single behaviour gives (2 + 2) + (2 + 1)
    // = 7.
    int count = 2 + node.Behaviours().Count();
    for (const Node* child : node.Children()) count += CountObjects(*child);
    return count;
}

/// As the census of lifetimes counts them: a node has one of its own and one for its current use, which is no
/// object's.
void CountObjects(const Node& node, std::map<std::string, int>& counts) {
    ++counts[FullTypeName(typeid(node))];
    // Uses go under the empty name, which keeps the sum of the census equal to what the other
    // overload returns.
    ++counts[""];
    for (const Behaviour* behaviour : node.Behaviours()) ++counts[FullTypeName(typeid(*behaviour))];
    for (const Node* child : node.Children()) CountObjects(*child, counts);
}

}  // namespace

std::map<std::string, int> WaitingCensus() {
    std::map<std::string, int> counts;
    if (*IsQuitting || !PoolRoot::HasInstance()) return counts;
    for (const auto& [key, pool] : PoolRoot::Instance().Pools) {
        // An entry can outlive its pool's node, so the handle may be empty.
        if (!pool) continue;
        for (const Node* copy : pool->Self().Children()) CountObjects(*copy, counts);
    }
    return counts;
}

int WaitingObjects() {
    if (*IsQuitting || !PoolRoot::HasInstance()) return 0;
    int count = 0;
    for (const auto& [key, pool] : PoolRoot::Instance().Pools) {
        if (!pool) continue;
        for (const Node* copy : pool->Self().Children()) count += CountObjects(*copy);
    }
    return count;
}

void CreatePool(const std::string& key, int initialPoolSize) {
    if (const Handle<Pool> pool = AddPool(key)) pool->Grow(initialPoolSize);
}

Promise<> CreatePoolAsync(const std::string& key, int initialPoolSize) {
    // The pool is registered at once, though its first copies come a frame later. A Spawn in
    // between already uses it and makes its own copy.
    const Handle<Pool> pool = AddPool(key);
    return pool ? pool->GrowOverFrames(initialPoolSize) : Promise<>::Resolved();
}

void RemovePool(const std::string& key, bool destroyObjects) {
    if (*IsQuitting) return;
    const Handle<Pool> pool = FindPool(key);
    if (!pool) return;
    PoolRoot::Instance().Pools.Remove(key);
    if (destroyObjects) {
        pool->Self().Destroy();
    } else {
        // Only the Pool behaviour goes, while its node and the waiting copies stay. Home is empty
        // either way, so copies that are out are destroyed on their return.
        pool->Destroy();
    }
}

void Drain(const std::string& key) {
    if (*IsQuitting || !PoolRoot::HasInstance()) return;
    const Handle<Pool> pool = FindPool(key);
    if (!pool) return;
    // Listed beforehand, as destroying copies changes the children being walked.
    const List<Handle<Node>> waiting = pool->Self().Children().Select([](Node* node) { return Handle(node); });
    for (const Handle<Node>& copy : waiting) copy->Destroy();
}

Handle<Node> Spawn(const std::string& key, Handle<Node> parent, std::optional<Vector2> position, float rotation) {
    if (*IsQuitting) return nullptr;
    const Handle<Pool> pool = FindPool(key);
    const Handle<Node> copy = pool ? pool->Take() : Templates::Instantiate(key, parent, false);
    if (pool) copy->SetParent(parent);
    if (position) copy->SetLocalPosition(*position);
    // Activation comes last, so that whatever it sets off finds the parent, position and rotation
    // in place.
    copy->SetLocalRotation(rotation).SetActive(true);
    return copy;
}

void Recycle(Handle<Node> node, float delay) {
    if (*IsQuitting || !node) return;
    if (delay <= 0) return Return(node);
    // Tied to the current use: if the copy is recycled by hand after one second of a two-second
    // delay and spawned again, the old timer leaves the new use alone.
    Delay(delay, TimeMode::Unscaled).Then(node->CurrentUse(), [node] { Return(node); });
}

void Recycle(Handle<Behaviour> view, float delay) {
    if (view) Recycle(view->Self(), delay);
}

void Clear(Handle<Node> parent) {
    List<Handle<Node>> lastFirst = parent->Children().Select([](Node* node) { return Handle(node); });
    lastFirst.Reverse();
    for (const Handle<Node> child : lastFirst) {
        // Recycling one child can destroy or move its siblings, so each is checked to be still
        // here.
        if (child && child->Parent().Get() == parent.Get()) Recycle(child);
    }
}

}  // namespace Code::ObjectPool
