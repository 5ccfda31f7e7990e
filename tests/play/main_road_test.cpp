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

}  // namespace
