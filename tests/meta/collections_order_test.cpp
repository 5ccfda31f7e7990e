#include "content/data/level_collection.h"
#include "meta/collections/collections_controller.h"
#include "meta/collections/collections_item_view.h"
#include "support/ui_test.h"

namespace Code {
namespace {

using CollectionsOrderTest = UiTest;

// Within its kind a locked collection stands by how near it is to open, whatever its place in the config; the kinds
// keep their order, so a clip collection far off still comes before a regular one about to open.
TEST_F(CollectionsOrderTest, LockedCollectionsOfAKindStandNearestToOpenFirst) {
    const auto card = [this](CollectionType type, CollectionsItemState state, int levelsToGo) {
        const auto item = Kit::View<CollectionsItemView>(Root);
        item->CurrentCollectionData.Type = type;
        item->PlaceState(state);
        item->SetLockedLevels(levelsToGo);
        return item;
    };
    const auto locked = CollectionsItemState::ConditionLocked;
    List<Handle<CollectionsItemView>> cards{
        card(CollectionType::Regular, locked, 49), card(CollectionType::Regular, CollectionsItemState::Unlocked, 0),
        card(CollectionType::Regular, locked, 11), card(CollectionType::Premium, locked, 60),
        card(CollectionType::Regular, locked, 23)};
    cards.Sort([](const auto& a, const auto& b) { return CollectionViewComparer::Compare(a, b) < 0; });
    List<int> order;
    for (const auto& item : cards) order.Add(item->State() == locked ? item->LockedLevels() : 0);
    EXPECT_EQ(order, (List<int>{60, 0, 11, 23, 49}));
}

}  // namespace
}  // namespace Code
