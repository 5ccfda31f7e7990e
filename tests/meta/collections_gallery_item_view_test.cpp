#include "meta/collections/collections_gallery_item_view.h"

#include "engine/ui/canvas_group.h"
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

}  // namespace
}  // namespace Code
