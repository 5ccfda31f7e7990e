#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "meta/gallery/gallery_view.h"
#include "play/event_play_test.h"
#include "playerdata/model/player_model.h"

using namespace Code;

namespace {

/// A card of the gallery's carousel that a feature beside the event cards keeps, and the window its tap opens.
struct HeldCard {
    const char* Name;
    const char* Kept;
    int Levels;
    int Day;
    const char* Button;
    const char* Opens;
};

void PrintTo(const HeldCard& card, std::ostream* out) {
    *out << card.Name;
}

// The collection asks for 43 levels won in a row before its card opens; the test gives them.
const HeldCard HeldCards[] = {
    {"Collection", "fun_fair", 37, 3, "CollectionsWidget/Play", "BadgesView"},
    {"TilesRush", "tiles_rush", 13, 2, "TileRushCardView/Card", "TilesRushMainView"},
    {"Wheel", "wheel", 18, 2, "WheelMiniWidget/Wheel", "WheelView"},
    // The piggy bank runs outside the schedule: keeping it takes every event off.
    {"PiggyBank", "piggy_bank", 30, 2, "PiggyBankCardView/Play", "PiggyBankView"},
};

class GalleryCardsHoldTest : public EventPlayTest, public testing::WithParamInterface<HeldCard> {};

/// While the menu is held, as it is while the visit's popups have their turn or an entrance plays, a tap on the card
/// opens nothing; once it is let go, the same tap opens the card's window.
TEST_P(GalleryCardsHoldTest, TheCardTakesNoTapWhileTheMenuIsHeld) {
    const HeldCard& card = GetParam();
    KeepOnly({card.Kept});
    StartAt(card.Levels, static_cast<Day>(card.Day));
    DismissPopups();
    Model().NonRestartCompleteCount = 43;
    Do("wait 1.5");

    const auto gallery = Container::Current()->Resolve<SceneObjectContainer>()->TryGetObject<GalleryView>();
    ASSERT_TRUE(gallery);
    for (int i = 0; const auto view = gallery->GetWidgetByIndex(i); ++i) {
        if (CanPress(card.Button)) break;
        ShowInCarousel(view->Self());
    }
    ASSERT_TRUE(CanPress(card.Button));
    const auto point = PointOf(card.Button);

    MetaGameInputBlocker::SetTransitionBlocked(true, MetaGameInputBlockSource::GalleryPopups);
    Driver().Tap(point);
    Do("wait 1.5");
    EXPECT_FALSE(Shows(card.Opens)) << "a held menu opened the card";
    EXPECT_EQ(Substate(), "GalleryState");

    MetaGameInputBlocker::SetTransitionBlocked(false, MetaGameInputBlockSource::GalleryPopups);
    Driver().Tap(point);
    Do("wait 1.5");
    EXPECT_TRUE(Shows(card.Opens)) << "the card opens nothing once the menu is let go";
}

INSTANTIATE_TEST_SUITE_P(, GalleryCardsHoldTest, testing::ValuesIn(HeldCards),
                         [](const testing::TestParamInfo<HeldCard>& info) { return std::string(info.param.Name); });

}  // namespace
