#include "meta/collections/collections_gallery_item_view.h"

#include "engine/ui/canvas_group.h"
#include "foundation/pools/object_pool.h"
#include "support/ui_test.h"

namespace Code {
namespace {

using CollectionsGalleryItemViewTest = UiTest;

// The won picture may land before the card's ring has faded: the ring's fade must then stop, so that the card shows
// a whole ring, not a see-through one, when its level is in play again.
TEST_F(CollectionsGalleryItemViewTest, AWinThatLandsEarlyLeavesTheRingWhole) {
    const auto card = Kit::View<CollectionsGalleryItemView>(Root);
    card->SetState(LevelState::Active, true);
    card->ShowCompletionAnimFirst();
    Loop::Run(0.1f);
    card->ShowCompletionLast();
    Loop::Run(2);
    EXPECT_EQ(card->State(), LevelState::Completed);

    card->ToggleFill(true);
    const Handle<CanvasGroup> ring = card->Self().GetAllInChildren<CanvasGroup>().Last();
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->Alpha, 1);
}

// The screen may be left while a won card's ring has faded and its picture is still flying: the card goes back to its
// pool with the pulse's end undone, and its next level in play must still show its ring.
TEST_F(CollectionsGalleryItemViewTest, ACardLeftMidWinShowsAWholeRingOnItsNextUse) {
    const auto card = ObjectPool::CreatePoolAndSpawn<CollectionsGalleryItemView>(Root);
    card->SetState(LevelState::Active, true);
    card->ShowCompletionAnimFirst();
    Loop::Run(1);
    card->ShowCompletionLast();
    Loop::Run(0.1f);
    ObjectPool::Recycle(card->Self());
    Loop::Run(1);

    const auto again = ObjectPool::CreatePoolAndSpawn<CollectionsGalleryItemView>(Root);
    ASSERT_EQ(again.Get(), card.Get()) << "the pool gives the same card back";
    again->SetState(LevelState::Active, true);
    again->SetFill(0.4f);
    again->ToggleFill(true);
    const Handle<CanvasGroup> ring = again->Self().GetAllInChildren<CanvasGroup>().Last();
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->Alpha, 1);
    EXPECT_EQ(again->Self().LocalScale(), Vector2(1, 1));
}

}  // namespace
}  // namespace Code
