/*
 * Follows levels through the player's catalogue: how new ones appear, which is offered next, and
 * what a win leaves in the save. The fixture loads the configs and the save and then fixes the
 * list sizes, and the tests change the config and player model that the services share.
 * RefreshAfter imitates days going by, while Win stores the progress and then hands the same
 * object to the completion listener, which updates the counters and records.
 */
#include "levels/level_utils_provider.h"

#include <gmock/gmock.h>

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/level_difficulty_info.h"
#include "content/configs/new_start_config.h"
#include "content/configs/premium_levels_config.h"
#include "content/content_test.h"
#include "content/data/story.h"
#include "engine/core/time.h"
#include "foundation/time/time_provider.h"
#include "levels/data/level_data.h"
#include "levels/level_complete_listener.h"
#include "levels/premium_levels_helper.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace {

using namespace Code;
using testing::ElementsAre;

class LevelCatalogueTest : public ContentTest {
protected:
    LevelCatalogueTest() {
        Clock::Skip(20000.5 * SecondsPerDay);
        StartAssets();
        Await(Configs().Initialize());
        Await(Get<PlayerDataController>().LoadSave());
        Get<TimeProvider>().Initialize();

        // The positions expected in the tests rest on these sizes. Twelve new levels at five a day
        // arrive as 5, 5 and a short last group of 2. The adaptive increase and the premium levels
        // are switched off, so that only tests that set them see their effect.
        Game().Levels.Resize(8);
        Game().NewLevels.Resize(12);
        Game().NewLevelGroupSize = 5;
        Game().AdaptiveNewLevelNumIncrease = 0;
        Configs().PremiumLevelsConfig->Enabled = false;
    }

    static ConfigsProvider& Configs() { return Get<ConfigsProvider>(); }
    static GameConfig& Game() { return *Configs().GameConfig; }
    static PlayerModel& Model() { return Get<PlayerDataController>().Model(); }
    static LevelUtilsProvider& Levels() { return Get<LevelUtilsProvider>(); }

    /// The positions, in the list of new levels, of those on show after the refresh.
    static std::vector<int> RefreshAfter(int days) {
        // The clock stays put; the last check is moved back instead, so the refresh finds that
        // many days gone by. With 0 it is a second look on the same day.
        Model().NewLevelHistory.CheckTimestamp -= days * SecondsPerDay;
        Levels().RefreshNewLevels();
        std::vector<int> shown;
        for (const GalleryLevelInfo& level : Levels().ActiveNewLevels())
            shown.push_back(Game().NewLevels.IndexOf(level.Id));
        return shown;
    }

    static LevelProgressPayload Stage(int index) {
        // Every call makes a new Story with the same id, so progress saved for one stage is found
        // from the next only through that id. The index must be 0 to 2.
        const auto story = New<Story>();
        story->id = "tale";
        story->Levels = {Game().Levels[0], Game().Levels[1], Game().Levels[2]};
        return {.LevelType = LevelType::Story, .LevelId = story->Levels[index], .Story = story, .StoryIndex = index};
    }

    static void Win(const LevelProgressPayload& level, const Ref<LevelProgress>& progress) {
        // Storing can change the progress, as when a story's combo is carried over, so it comes
        // before the listener reads the same object.
        Levels().SetLevelProgress(level, progress);
        Get<LevelCompleteListener>().CompleteLevel(Await(Assets().Load<LevelData>(level.LevelId)), level, progress,
                                                   false, false, false);
    }
};

TEST_F(LevelCatalogueTest, NewLevelsArriveDailyAndAShortLastDayHidesNone) {
    EXPECT_THAT(RefreshAfter(0), ElementsAre());
    EXPECT_THAT(RefreshAfter(1), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(RefreshAfter(0), ElementsAre(0, 1, 2, 3, 4));
    // Three days away bring one group of five, not three, and the newest group goes in front of
    // the older ones.
    EXPECT_THAT(RefreshAfter(3), ElementsAre(5, 6, 7, 8, 9, 0, 1, 2, 3, 4));
    EXPECT_THAT(RefreshAfter(1), ElementsAre(10, 11, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4));

    RefreshAfter(0);
    // Only the latest group, levels 10 and 11, is marked as new, and a refresh on the same day
    // does not take the mark away.
    EXPECT_EQ(Levels().ActiveNewLevels().CountIf([](const GalleryLevelInfo& level) { return level.IsNew; }), 2);
}

TEST_F(LevelCatalogueTest, ExtraLevelsAreRoundedUpToDaysAndWaitWhileThereIsNoDailyShare) {
    Model().NewLevelHistory.CustomAdditionalRevealAmount = 3;
    Game().NewLevelGroupSize = 0;
    // With a daily share of 0 there is no group to round up to, so the three extra levels stay
    // owed rather than being lost.
    EXPECT_THAT(RefreshAfter(0), ElementsAre());

    Game().NewLevelGroupSize = 5;
    EXPECT_EQ(RefreshAfter(0).size(), 10u);
    // The extra levels are paid out once: two of the twelve are still hidden, so a second payment
    // would raise the count.
    EXPECT_EQ(RefreshAfter(0).size(), 10u);
}

TEST_F(LevelCatalogueTest, TheDailyShareGrowsWhileLevelsRunShort) {
    Game().AdaptiveNewLevelsAmount = 6;
    Game().AdaptiveNewLevelNumIncrease = 9;
    Game().AdaptiveNewLevelNumReduce = 14;
    RefreshAfter(0);
    // The first day brings the adaptive amount of 6 in place of 5, and the second brings 11 - 6 =
    // 5, the plain share again.
    EXPECT_EQ(RefreshAfter(1).size(), 6u);
    EXPECT_EQ(RefreshAfter(1).size(), 11u);
}

TEST_F(LevelCatalogueTest, TheNextLevelFollowsTheCurrentOneAndThenWrapsRound) {
    const List<std::string> gallery = Game().Levels;
    // Only levels 1 and 7 stay open, one on each side of the current level 4. The search forward
    // therefore passes 5 and 6 and reaches 7, and it comes round to 1 once 7 is done as well.
    for (const int index : {0, 2, 3, 4, 5, 6}) Model().CompletedLevels.Add(gallery[index]);
    EXPECT_EQ(Levels().GetNextMainLevel(gallery[4], false, true), gallery[7]);
    EXPECT_EQ(Levels().GetNextMainLevel(gallery[4], true, true), gallery[1]);

    Model().CompletedLevels.Add(gallery[7]);
    Model().LevelProgress.Set(gallery[1], New<LevelProgress>());
    EXPECT_EQ(Levels().GetNextMainLevel(gallery[4], false, true), gallery[1]);
    EXPECT_EQ(Levels().GetGalleryPlayButtonLevel().LevelID, gallery[1]);

    Model().CompletedLevels.Add(gallery[1]);
    EXPECT_EQ(Levels().GetNextMainLevel(gallery[4], false, true), "");
    EXPECT_FALSE(Levels().HasIncompleteLevels(1));
    // With nothing left to finish, the result is still valid but is flagged as not incomplete,
    // which marks it as a replay.
    const GetFirstLevelResult replay = Levels().GetIncompleteLevel();
    EXPECT_TRUE(replay.Valid && !replay.IsIncomplete);
}

TEST_F(LevelCatalogueTest, TheWinsSuggestionsSpanTheBandsAroundTheWonLevelsAndFillGapsWithSpares) {
    Dictionary<std::string, int>& bands = LevelDifficultyInfo::LevelDifficulties();
    // A copy, because bands refers to the shared static table that this test overwrites and puts
    // back at the end.
    const Dictionary<std::string, int> shipped = bands;
    const List<std::string>& gallery = Game().Levels;
    // Levels 0 to 7 get these bands in turn. The three slots ask for the won band and its
    // neighbours, easiest first, shifted to stay within 0 to 4: after a win in band 2 they want 1,
    // 2 and 3, whose first levels are 3, 2 and 1. After band 4 they want 2, 3 and 4.
    for (const int i : {0, 1, 2, 3, 4, 5, 6, 7}) bands.Set(gallery[i], List<int>{4, 3, 2, 1, 0, 3, 1, 4}[i]);

    const struct {
        int WonBand;
        std::vector<int> Completed;
        std::vector<int> Suggested;
    } cases[] = {
        {2, {}, {3, 2, 1}},
        {4, {}, {2, 1, 0}},
        {0, {}, {4, 3, 2}},
        // No band-0 level is left: the first level that no slot wanted goes in front.
        {0, {4}, {0, 3, 2}},
    };
    for (const auto& [wonBand, completed, expected] : cases) {
        Model().CompletedLevels.Clear();
        for (const int i : completed) Model().CompletedLevels.Add(gallery[i]);
        // "won" is not a gallery level, so it sets the bands without being a candidate itself.
        bands.Set("won", wonBand);
        List<std::string> suggested;
        Levels().GetNextMainLevels(3, "won", suggested);
        std::vector<int> positions;
        for (const std::string& id : suggested) positions.push_back(gallery.IndexOf(id));
        EXPECT_EQ(positions, expected) << "won band " << wonBand;
    }
    bands = shipped;
}

TEST_F(LevelCatalogueTest, SparePremiumLevelsAreSuggestedOnlyWhileFreshAndOnlyOnce) {
    PremiumLevelsConfig& premium = *Configs().PremiumLevelsConfig;
    premium = {.Enabled = true, .PremiumStep = 2};
    Get<PremiumLevelsHelper>().Init();

    List<std::string> suggested;
    for (const std::string& id : Game().Levels) {
        // The same list is passed on each round, so the call has to replace its contents rather
        // than add to them.
        Levels().GetNextMainLevels(3, id, suggested);
        HashSet<std::string> distinct;
        for (const std::string& one : suggested) {
            EXPECT_TRUE(distinct.Add(one)) << one;
            EXPECT_FALSE(Model().CompletedLevels.Contains(one)) << one;
        }
        // The suggestions shrink with what is left: with six levels completed two remain, and with
        // seven only one.
        EXPECT_EQ(suggested.Count(), std::min(3, 8 - Model().CompletedLevels.Count()));
        Model().CompletedLevels.Add(id);
    }
}

TEST_F(LevelCatalogueTest, AStoryCarriesItsComboAndGoldAcrossStagesAndCountsOnce) {
    const auto first = New<LevelProgress>();
    first->ChainIndex = 4;
    first->CollectedGold = 7;
    Win(Stage(0), first);
    EXPECT_TRUE(Levels().IsLevelCompleted(Stage(0)));
    EXPECT_FALSE(Levels().IsLevelCompleted(Stage(1)));

    const auto second = New<LevelProgress>();
    // The fresh record starts without a combo and takes over the 4 that the first stage ended
    // with.
    Levels().SetLevelProgress(Stage(1), second);
    EXPECT_EQ(second->ChainIndex, 4);

    // Leaving the level stores its record again, which must not wind the combo back.
    second->ChainIndex = 6;
    Levels().SetLevelProgress(Stage(1), second);
    EXPECT_EQ(second->ChainIndex, 6);

    Win(Stage(1), second);
    // The second stage collected nothing, so the 7 comes from the first. Until the last stage is
    // won the story adds nothing to the counters.
    EXPECT_EQ(Model().StoriesProgress.At("tale")->CollectedGold, 7);
    EXPECT_EQ(Model().TotalCompleteCount, 0);

    Win(Stage(2), New<LevelProgress>());
    EXPECT_EQ(Model().NonRestartCompleteCount, 1);
    EXPECT_TRUE(Model().CompletedStories.Contains("tale"));
    EXPECT_TRUE(Model().StoriesProgress.IsEmpty());
}

TEST_F(LevelCatalogueTest, ReplaysCountOnlyInTheTotalAndKeepTheFewestMistakes) {
    const LevelProgressPayload level{.LevelId = Game().Levels[0]};
    for (const int fails : {3, 1, 5}) {
        const auto progress = New<LevelProgress>();
        progress->Fails = fails;
        Win(level, progress);
    }
    EXPECT_EQ(Model().TotalCompleteCount, 3);
    EXPECT_EQ(Model().NonRestartCompleteCount, 1);
    EXPECT_EQ(Model().LevelMinFails.At(level.LevelId), 1);
    // A win removes the stored progress, so the next play of the level starts afresh.
    EXPECT_FALSE(Levels().GetLevelProgress(level));
}

TEST_F(LevelCatalogueTest, ACalendarDayWhoseMonthIsNotLoadedIsRecordedWithoutACup) {
    const LevelProgressPayload day{.LevelType = LevelType::Calendar, .LevelId = Game().Levels[0]};
    Win(day, New<LevelProgress>());
    EXPECT_TRUE(Levels().IsLevelCompleted(day));
    EXPECT_FALSE(Model().HasUnseenCups);
    EXPECT_FALSE(Levels().GetLevelProgress(day));
    EXPECT_EQ(Model().NonRestartCompleteCount, 1);
}

TEST_F(LevelCatalogueTest, TheQuickOpeningsLevelsEndTheTutorialWithoutCounting) {
    Configs().NewStartConfig->Enabled = true;
    for (const std::string& id : Configs().NewStartConfig->Levels) {
        // Each win must move the tutorial on to the next level in the config's order, or the next
        // round fails here.
        EXPECT_EQ(Levels().GetFirstIncompleteTutorialLevel(), id);
        Win({.LevelId = id}, New<LevelProgress>());
    }
    EXPECT_TRUE(Levels().TutorialCompleted());
    EXPECT_EQ(Model().TotalCompleteCount, 0);
    EXPECT_TRUE(Model().CompletedLevels.IsEmpty());
}

}  // namespace
