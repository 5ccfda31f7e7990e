/*
 * Follows copies of one card template through the object pool: lent by Spawn, handed back by
 * Recycle, and lent again. A copy belongs to the pool it came from, and one whose pool is missing
 * is destroyed when it is returned. Identity shows reuse, since spawning again must give the same
 * handle, and a handle that turns false shows destruction.
 */
#include "foundation/pools/object_pool.h"

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace Code {
namespace {

struct PooledCard : Behaviour {
    void Build() {}
};
REGISTER_TEMPLATE(PooledCard);

class ObjectPoolTest : public EngineTest {
protected:
    const Template<PooledCard> _card = Template<PooledCard>::Default();
};

TEST_F(ObjectPoolTest, ARecycledCopyIsLentOnceAndForgetsItsLastUse) {
    const Handle<PooledCard> first = ObjectPool::CreatePoolAndSpawn(_card);
    const Owner firstUse = first->CurrentUse();
    ObjectPool::Recycle(first);
    // Returning twice must count once. If the copy were stored twice, both spawns below would lend
    // it out, to two users at the same time.
    ObjectPool::Recycle(first);
    EXPECT_FALSE(firstUse.IsAlive());
    EXPECT_FALSE(first->IsActiveAndEnabled());

    EXPECT_EQ(ObjectPool::Spawn(_card), first);
    EXPECT_TRUE(first->IsActiveAndEnabled());
    EXPECT_NE(ObjectPool::Spawn(_card), first);
}

TEST_F(ObjectPoolTest, ADelayedReturnRunsInRealTimeAndSparesTheNextUser) {
    // With game time stopped, the return can only come about if the delay is measured in real
    // time.
    Time::SetScale(0);
    const Handle<PooledCard> card = ObjectPool::CreatePoolAndSpawn(_card);
    ObjectPool::Recycle(card, 0.5f);
    // Due at 1 second, but the first return at 0.5 has already ended that use. The copy is lent
    // again at about 0.6, and this late return must not take it from its new user.
    ObjectPool::Recycle(card, 1);
    Loop::Run(0.6f);
    EXPECT_EQ(ObjectPool::Spawn(_card), card);

    Loop::Run(1);
    EXPECT_TRUE(card->IsActiveAndEnabled());
}

TEST_F(ObjectPoolTest, ACopyWithoutAPoolIsDestroyed) {
    const Handle<PooledCard> unpooled = ObjectPool::Spawn(_card);
    const Handle<PooledCard> orphan = ObjectPool::CreatePoolAndSpawn(_card);
    ObjectPool::RemovePool(_card.Key());
    ObjectPool::Recycle(unpooled);
    ObjectPool::Recycle(orphan);

    EXPECT_FALSE(unpooled);
    EXPECT_FALSE(orphan);
}

TEST_F(ObjectPoolTest, CopiesWaitingInAPoolAreNotCountedAsInUse) {
    EXPECT_EQ(ObjectPool::WaitingObjects(), 0);
    ObjectPool::CreatePool(_card.Key());
    const auto inUse = [] { return Lifetime::Count() - ObjectPool::WaitingObjects(); };
    // Taken after the pool is created, so that whatever the pool itself adds to the count is on
    // both sides of the comparison.
    const int before = inUse();

    const Handle<PooledCard> first = ObjectPool::Spawn(_card);
    const Handle<PooledCard> second = ObjectPool::Spawn(_card);
    EXPECT_GT(inUse(), before);
    EXPECT_EQ(ObjectPool::WaitingObjects(), 0);

    ObjectPool::Recycle(first);
    ObjectPool::Recycle(second);
    EXPECT_GT(ObjectPool::WaitingObjects(), 0);
    EXPECT_EQ(inUse(), before);
}

TEST_F(ObjectPoolTest, ADrainedPoolDestroysWhatWaitsAndStillTakesBackWhatWasOut) {
    const Handle<PooledCard> waiting = ObjectPool::CreatePoolAndSpawn(_card);
    const Handle<PooledCard> out = ObjectPool::Spawn(_card);
    ObjectPool::Recycle(waiting);
    // Destroys only the waiting copies. The pool itself remains, so the copy that is out can still
    // come back to it.
    ObjectPool::Drain(_card);
    EXPECT_FALSE(waiting);
    EXPECT_EQ(ObjectPool::WaitingObjects(), 0);

    ObjectPool::Recycle(out);
    ASSERT_TRUE(out);
    EXPECT_EQ(ObjectPool::Spawn(_card), out);
    // The pool is empty again by now, so this copy has to be a new one.
    const Handle<PooledCard> fresh = ObjectPool::Spawn(_card);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, out);
}

TEST_F(ObjectPoolTest, ClearingAParentSendsItsPooledChildrenBackAndDestroysTheRest) {
    Node& list = Node::Create("List");
    const Handle<PooledCard> unpooled = ObjectPool::Spawn(_card, Handle(&list));
    const Handle<PooledCard> orphan = ObjectPool::CreatePoolAndSpawn(_card, Handle(&list));
    // The order sets up three kinds of children: one spawned before any pool existed, one whose
    // pool is gone, and one from the new pool. The new pool has the same template but must not
    // adopt the orphan.
    ObjectPool::RemovePool(_card.Key(), false);
    ObjectPool::CreatePool(_card);
    const Handle<PooledCard> again = ObjectPool::Spawn(_card, Handle(&list));

    ObjectPool::Clear(Handle(&list));
    EXPECT_EQ(list.ChildCount(), 0);
    EXPECT_FALSE(unpooled);
    EXPECT_FALSE(orphan);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->IsActiveAndEnabled());
    EXPECT_EQ(ObjectPool::Spawn(_card), again);
}

}  // namespace
}  // namespace Code
