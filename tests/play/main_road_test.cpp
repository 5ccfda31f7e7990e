#include <gmock/gmock.h>

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "foundation/injection/container.h"
#include "meta/gallery/gallery_item_view.h"
#include "meta/gallery/gallery_view_helper.h"
#include "play/play_test.h"

namespace Code {
namespace {

class MainRoadTest : public PlayTest {
protected:
    template <class T>
    static T& Get() {
        return *Container::Current()->Resolve<T>();
    }
};

TEST_F(MainRoadTest, ANewPlayerGoesThroughTheTutorialIntoTheGalleryAndWinsThere) {
    Do("advance 1");
    EXPECT_EQ(Do("board")["level"], "tutorial_2");

    Restart();
    Do("advance 4");
    EXPECT_EQ(Do("screen")["substate"], "GalleryState");
    const Json record = Do("record")["record"];
    EXPECT_EQ(record["TutorialLevelsCompleted"], true);
    EXPECT_EQ(record["CompletedLevels"].size(), 5u);
    EXPECT_TRUE(record["LevelProgress"].empty());
}

// The gallery's lesson sends a new player into a picture before the wins that open the Play button. Left from there,
// the picture is taken up again from its card, not from the button, which waits for those wins and comes with the
// first one in the gallery.
TEST_F(MainRoadTest, APictureLeftBeforeThePlayButtonIsOpenIsTakenUpFromItsCard) {
    Do("advance 3");
    ASSERT_EQ(Substate(), "GalleryState");
    const int needed = Get<ConfigsProvider>().GameConfig->GalleryPlayButtonLevelsCompleted;
    const Json record = Do("record")["record"];
    ASSERT_LT(record["TotalCompleteCount"].get<int>(), needed);
    ASSERT_EQ(record["LevelProgress"].size(), 1u) << "the lesson's picture was begun and left";
    const std::string begun = record["LevelProgress"].begin().key();
    const Json& progress = record["LevelProgress"][begun];
    EXPECT_FALSE(CanPress("GalleryView/Play")) << "a begun picture does not open the button early";

    const Handle<GalleryItemView> card = Get<GalleryViewHelper>().FindItem(begun);
    ASSERT_TRUE(card && card->HasProgress);
    Driver().Tap(card->Self().WorldRect().Center());
    Do("wait 3");
    ASSERT_EQ(Do("board")["level"], begun);
    EXPECT_EQ(Do("board")["cells"].size(), progress["TotalCells"].get<std::size_t>() - progress["OpenedCells"].size())
        << "where it was left";

    Do("solve");
    Do("await WinScreenButtonsView/Claim");
    Do("press WinScreenButtonsView/Claim");
    Do("wait 5");
    ASSERT_EQ(Substate(), "GalleryState");
    ASSERT_GE(Do("record")["record"]["TotalCompleteCount"].get<int>(), needed);
    EXPECT_TRUE(CanPress("GalleryView/Play"));
}

}  // namespace
}  // namespace Code
