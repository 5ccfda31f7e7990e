#include <gmock/gmock.h>

#include "play/play_test.h"

namespace {

using MainRoadTest = PlayTest;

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

// The gallery's lesson sends a new player into a picture before the wins that open the Play button; a picture left
// from there is still offered to go on with.
TEST_F(MainRoadTest, APictureLeftBeforeTheFirstGalleryWinIsOfferedByThePlayButton) {
    Do("advance 3");
    ASSERT_EQ(Do("screen")["substate"], "GalleryState");
    const Json record = Do("record")["record"];
    EXPECT_LT(record["TotalCompleteCount"].get<int>(), 4) << "the button is not yet open to new levels";
    ASSERT_EQ(record["LevelProgress"].size(), 1u) << "the lesson's picture was begun and left";
    const std::string begun = record["LevelProgress"].begin().key();

    Do("press GalleryView/Play");
    Do("wait 3");
    EXPECT_EQ(Do("board")["level"], begun);
    Do("solve 3");
    Do("press GameplayBarsView/Exit");
    Do("wait 3");
    Do("press GalleryView/Play");
    Do("wait 3");
    EXPECT_EQ(Do("board")["level"], begun) << "it is offered again after a second leave";
    EXPECT_GT(Do("board")["cells"].size(), 0u);
}

}  // namespace
