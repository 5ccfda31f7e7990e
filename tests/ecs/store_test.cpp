/*
 * Exercises the entity store through its contexts: unique components, groups, indices, cleanup,
 * and the systems that a Feature runs. The StoreTest fixture hands out the input and level image
 * contexts, and the small systems defined between the tests count how often they are called. Many
 * expectations depend on order: when a group takes a member in, when its handlers hear of it, and
 * which system of a feature runs first.
 */
#include "ecs/cleanup_systems.h"
#include "ecs/contexts.h"
#include "ecs/input_context.h"
#include "ecs/item_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "support/service_test.h"

namespace Code {
namespace {

using Cell = Handle<LevelImageEntity>;

// Adding, removing or reordering components shifts these numbers, and the build then stops here.
static_assert(InputComponentsLookup::TotalComponents == 89 && InputComponentsLookup::Zoomed == 87);
static_assert(LevelComponentsLookup::TotalComponents == 58 && LevelImageComponentsLookup::ViewCleanedUp == 44);

// Joins the ids in the order of the walk with nothing between them, so a result is clear only
// while each id has one digit.
std::string Ids(const auto& cells) {
    std::string ids;
    for (const Cell cell : cells) ids += std::to_string(cell->UniqueId());
    return ids;
}

class StoreTest : public ServiceTest {
protected:
    // The position follows from the id, so cells with different ids also lie on different grid
    // cells.
    Cell AddCell(int id) { return cells.CreateEntity()->AddUniqueId(id)->AddGridPosition({id, 0}); }

    InputContext& input = Get<InputContext>();
    LevelImageContext& cells = Get<LevelImageContext>();
};

TEST_F(StoreTest, UniqueComponentHasOneCarrier) {
    input.isZoomed(true);
    input.isZoomed(true);
    input.ReplaceTick(1);
    input.ReplaceTick(2);
    // One carrier for the flag and one for the tick: repeating either call made no further entity.
    EXPECT_EQ(input.Count(), 2);
    try {
        input.SetTick(3);
        ADD_FAILURE();
    } catch (const EntityException& error) {
        EXPECT_STREQ(error.what(),
                     "Cannot set Tick!\nInput holds a carrier of Code.Ecs.Components.Common.TickComponent!");
        EXPECT_EQ(error.Hint, "Test tickEntity first, or call ReplaceTick().");
    }
    EXPECT_EQ(input.Tick(), 2);

    // The timer rides on the flag's carrier. Clearing the flag destroys the whole entity and the
    // timer with it, so the handle turns false and the count can reach 0.
    const Handle<InputEntity> carrier = input.zoomedEntity()->AddTimer(1, 1);
    input.isZoomed(false);
    input.RemoveTick();
    EXPECT_FALSE(carrier);
    EXPECT_EQ(input.Count(), 0);
}

TEST_F(StoreTest, MisuseThrows) {
    const Cell cell = AddCell(1);
    EXPECT_THROW(cell->timer(), EntityException);
    EXPECT_THROW(cell->RemoveTimer(), EntityException);
    EXPECT_THROW(cell->AddUniqueId(2), EntityException);
    EXPECT_THROW(input.Tick(), EntityException);
    // Id 1 is taken. The refused cell must not push the first one out of the index, which the next
    // line checks.
    EXPECT_THROW(AddCell(1), EntityException);
    EXPECT_EQ(cells.GetEntityWithUniqueId(1), cell);
}

TEST_F(StoreTest, GroupKeepsItsOrderAndMayChangeWhileWalked) {
    for (int id = 0; id < 5; ++id) AddCell(id);
    auto& locked =
        cells.GetGroup(LevelImageMatcher::AllOf(LevelImageMatcher::UniqueId).NoneOf(LevelImageMatcher::UnlockedArrow));
    std::string visited;
    // The walk keeps to the members it began with. Cell 2, destroyed at the first step, is
    // skipped, and cells 5, 6, 8 and 9, which join on the way, are not visited.
    for (const Cell cell : locked) {
        visited += std::to_string(cell->UniqueId());
        cell->isUnlockedArrow(true);
        if (cell->UniqueId() == 0) cells.GetEntityWithUniqueId(2)->Destroy();
        AddCell(cell->UniqueId() + 5);
    }
    EXPECT_EQ(visited, "0134");
    // The group now holds 5, 6, 8 and 9. Cell 0 rejoins at the end, while 5 keeps its place when
    // its id becomes 7, which gives 7, 6, 8, 9, 0.
    cells.GetEntityWithUniqueId(0)->isUnlockedArrow(false);
    cells.GetEntityWithUniqueId(5)->ReplaceUniqueId(7);
    EXPECT_EQ(Ids(locked), "76890");
}

TEST_F(StoreTest, IndicesFollowChangesAndSurviveAReset) {
    // This reference is taken before any cell exists and is read again after the reset, so the
    // index must keep the same list object throughout.
    const auto& pointingUp = cells.GetEntitiesWithArrowDirection(ArrowDirection::Up);
    const Cell cell = AddCell(1)->AddArrowDirection(ArrowDirection::Up);
    AddCell(2)->AddArrowDirection(ArrowDirection::Up);
    cell->ReplaceGridPosition({7, 7})->ReplaceArrowDirection(ArrowDirection::None);
    EXPECT_FALSE(cells.GetEntityWithGridPosition({1, 0}));
    EXPECT_EQ(cells.GetEntityWithGridPosition({7, 7}), cell);
    EXPECT_EQ(Ids(pointingUp), "2");

    Get<Contexts>().Reset();
    EXPECT_FALSE(cell || cells.GetEntityWithGridPosition({7, 7}));
    // A reset also starts the creation index again from 0.
    EXPECT_EQ(AddCell(3)->AddArrowDirection(ArrowDirection::Up)->CreationIndex(), 0);
    EXPECT_EQ(Ids(pointingUp), "3");
}

TEST_F(StoreTest, HandlerMayDestroyTheEntityThatWasAdded) {
    auto& flying = cells.GetGroup(LevelImageMatcher::ArrowFlying);
    auto& busy = cells.GetGroup(LevelImageMatcher::AnyOf(LevelImageMatcher::ArrowFlying, LevelImageMatcher::Timer));
    // Both groups must take the cell in before either calls its handlers, so busy already counts 1
    // here. Once this handler has destroyed the cell, busy must not announce it.
    flying.OnEntityAdded.Connect(&cells, [&](Cell cell) {
        EXPECT_EQ(busy.Count(), 1);
        cell->Destroy();
    });
    busy.OnEntityAdded.Connect(&cells, [](Cell) { ADD_FAILURE(); });
    AddCell(1)->isArrowFlying(true);
    EXPECT_EQ(busy.Count() + flying.Count() + cells.Count(), 0);
}

TEST_F(StoreTest, CleanupDestroysSpentEntitiesAndStripsOthers) {
    ItemContext& items = Get<Contexts>().item;
    const auto merged = items.CreateEntity()->AddMerged(1, 2);
    const auto spent = items.CreateEntity();
    spent->isCleanup(true);
    Feature feature;
    feature.Add(Get<ItemCleanupSystems>());
    feature.Execute();
    // Execute leaves the marked entity alive, so later systems of the frame can still read it;
    // Cleanup destroys it. The merged entity loses its component but lives on.
    EXPECT_TRUE(spent);
    feature.Cleanup();
    EXPECT_FALSE(spent);
    EXPECT_FALSE(merged->hasMerged());
}

// Gathers entities whose timer was removed or whose zoom flag changed, and counts those that have
// no timer at the time of the run.
class TimeUpSystem : public ReactiveSystem<InputEntity> {
public:
    explicit TimeUpSystem(InputContext& input) {
        Watch(input, InputMatcher::Timer.Removed());
        Watch(input, InputMatcher::Zoomed.AddedOrRemoved());
    }

    int Run() {
        Execute();
        return Seen();
    }

    // Reading the count sets it back to 0, so a run without a reaction gives 0 instead of the
    // earlier number.
    int Seen() { return std::exchange(_seen, 0); }

private:
    bool Filter(Handle<InputEntity> entity) const override { return !entity->hasTimer(); }
    void React(const List<Handle<InputEntity>>& entities) override { _seen = entities.Count(); }

    int _seen = 0;
};

TEST_F(StoreTest, ReactiveSystemSeesEachEntityOnceEvenIfDestroyed) {
    TimeUpSystem system(input);
    const auto tap = input.CreateEntity()->AddTimer(2, 2)->ReplaceTimer(1, 2);
    EXPECT_EQ(system.Run(), 0);
    // Two changes to one entity count once. With the new zoom carrier that makes 2.
    tap->ReplaceTimer(0.5f, 2)->RemoveTimer();
    input.isZoomed(true);
    EXPECT_EQ(system.Run(), 2);
    EXPECT_EQ(system.Run(), 0);
    // Clearing the flag destroys its carrier, yet the system still receives it and Filter can
    // still read it.
    input.isZoomed(false);
    EXPECT_EQ(system.Run(), 1);

    input.isZoomed(true);
    // Deactivating drops the change gathered just before, and the one made while inactive is not
    // gathered, so nothing is left to react to.
    system.DeactivateReactiveSystems();
    input.isZoomed(false);
    system.ActivateReactiveSystems();
    EXPECT_EQ(system.Run(), 0);
}

// Counts the steps it is asked to take: all of them, or only the cleanup.
class CountingSystem : public System {
public:
    explicit CountingSystem(bool executes) : _executes(executes) {}

    int Executed = 0;
    int Cleaned = 0;

    void Execute() override {
        if (!_executes) return System::Execute();
        ++Executed;
    }
    void Cleanup() override { ++Cleaned; }

private:
    bool _executes;
};

TEST_F(StoreTest, AFeatureAsksEachSystemOnlyForTheStepsItTakes) {
    input.isZoomed(true);
    TimeUpSystem reacting(input);
    CountingSystem executing(true), cleaning(false);
    Feature feature;
    feature.Add(reacting);
    feature.Add(executing);
    feature.Add(cleaning);
    const auto frame = [&] {
        feature.Execute();
        feature.Cleanup();
        return reacting.Seen();
    };
    // The zoom flag was set before the system began to watch, so the first frame has nothing for
    // it.
    EXPECT_EQ(frame(), 0);
    input.isZoomed(false);
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(frame(), 0);
    input.CreateEntity()->AddTimer(1, 2)->RemoveTimer();
    input.isZoomed(true);
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(frame(), 0);
    // Five frames have run. One system executed in each, and two cleaned up in each, which makes
    // 10.
    EXPECT_EQ(executing.Executed, 5);
    EXPECT_EQ(executing.Cleaned + cleaning.Cleaned, 10);
    EXPECT_EQ(cleaning.Executed, 0);
}

// Counts the frames it is asked for, which are those in which the cells in flight are any.
class FlyingSystem : public System {
public:
    explicit FlyingSystem(LevelImageContext& cells) : _flying(cells.GetGroup(LevelImageMatcher::ArrowFlying)) {}

    int Executed = 0;

private:
    void Execute() override { ++Executed; }
    // Names the group that decides whether Execute is called: while it is empty, the feature
    // passes this system over.
    const EntityGroup* ActsOn() const override { return &_flying; }

    Group<LevelImageEntity>& _flying;
};

// Sends a cell off in the same frame, ahead of the system that acts on those in flight.
class LaunchingSystem : public System {
public:
    Cell Next;

private:
    void Execute() override {
        // The exchange empties Next, so a cell is launched once and not again in later frames.
        if (Next) std::exchange(Next, nullptr)->isArrowFlying(true);
    }
};

TEST_F(StoreTest, ASystemOverAGroupIsAskedOnlyWhileTheGroupHoldsAny) {
    const Cell early = AddCell(1);
    early->isArrowFlying(true);
    LaunchingSystem launching;
    FlyingSystem flying(cells);
    Feature feature;
    feature.Add(launching);
    feature.Add(flying);
    const auto frame = [&] {
        const int before = flying.Executed;
        feature.Execute();
        return flying.Executed - before;
    };
    EXPECT_EQ(frame(), 1);  // the group was made with a member already
    early->isArrowFlying(false);
    EXPECT_EQ(frame(), 0);
    const Cell late = AddCell(2);
    // The group is empty when this frame begins and is filled by the launching system, which was
    // added first. The feature must therefore look at the group when the flying system's turn
    // comes, not at the start of the frame.
    launching.Next = late;
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(frame(), 1);
    late->Destroy();
    EXPECT_EQ(frame(), 0);
}

}  // namespace
}  // namespace Code
