#include "events/lava/lava_race.h"

#include "content/configs/lava_config.h"
#include "content/data/lava_event_preset.h"
#include "engine/core/date_time.h"
#include "events/lava/lava_event_progress.h"
#include "support/engine_test.h"

using namespace Code;

namespace {

constexpr int Monday = 1'767'571'200;
constexpr int Hour = SecondsPerHour;

/// A race of three levels: 100 players at the start, 60 to 80 after the first, 20 to 40 after the second, and at the
/// goal at least 3, and up to two more by the weights.
class LavaRaceTest : public EngineTest {
protected:
    LavaRaceTest() {
        _preset->Stages = {{100, 100, 12}, {80, 60, 10}, {40, 20, 8}, {5, 3, 5}};
        _preset->FinalStageWeights = {1, 1, 1};
        _race.SetPreset(_preset);
        _config.TotalCoins = 1000;
        _config.StartHour = 10;
        _config.Duration = 24;
        _config.RestartCooldown = 30;
        _config.PlayerColor = Color::White();
    }

    /// A record as a new day leaves it, with its run started at `now`.
    LavaEventProgress Started(int now) {
        LavaEventProgress progress;
        _race.Tick(progress, _config, now);
        EXPECT_TRUE(_race.Start(progress, _config, now));
        return progress;
    }

    RandomStream _random{7};
    Ref<LavaEventPreset> _preset = New<LavaEventPreset>();
    LavaRace _race{_random};
    LavaConfig _config;
};

TEST_F(LavaRaceTest, ACrowdIsThePlayerAndBotsDrawnFromTheConfigsColoursAndLetters) {
    const Color red = Color::Hex(0xFF0000);
    const Color blue = Color::Hex(0x0000FF);
    _config.BotColors = {red, blue};
    _config.BotChars = {"A", "B"};
    LavaEventProgress progress;
    EXPECT_TRUE(_race.SetIconDatas(progress, 40, _config));
    const List<PlayerIconData>& crowd = _race.PlayerIconDatas();
    ASSERT_EQ(crowd.Count(), 40);
    EXPECT_FALSE(crowd[0].IsBot);
    EXPECT_EQ(crowd[0].Color, Color::White());
    EXPECT_EQ(crowd[0].Char, "");
    HashSet<std::string> letters;
    int reds = 0;
    for (int i = 1; i < crowd.Count(); ++i) {
        EXPECT_TRUE(crowd[i].IsBot);
        EXPECT_TRUE(crowd[i].Color == red || crowd[i].Color == blue) << i;
        reds += crowd[i].Color == red ? 1 : 0;
        letters.Add(crowd[i].Char);
    }
    EXPECT_GT(reds, 0);
    EXPECT_LT(reds, 39);
    EXPECT_EQ(letters.Count(), 2);
    _race.SetIconDatas(progress, 3, _config);
    EXPECT_EQ(_race.PlayerIconDatas().Count(), 3);

    // Without lists of their own, bots wear the player's colour and no letter.
    _config.BotColors.Clear();
    _config.BotChars.Clear();
    _race.SetIconDatas(progress, 2, _config);
    EXPECT_EQ(_race.PlayerIconDatas()[1].Color, Color::White());
    EXPECT_EQ(_race.PlayerIconDatas()[1].Char, "");
    EXPECT_TRUE(_race.PlayerIconDatas()[1].IsBot);
}

// A run's rivals are the same at every draw, in a new game on the saved record too, and each has a letter and a face
// of its own; those still running follow the fallen, so a stage further on shows the same rivals less the first two.
// The next run meets others, and a language's own letters keep each rival's place.
TEST_F(LavaRaceTest, ARunKeepsItsRivalsEachWithALetterAndAFaceOfItsOwn) {
    _config.BotColors = {Color::Hex(0xFF0000), Color::Hex(0x00FF00), Color::Hex(0x0000FF)};
    _config.BotChars = {"A", "B", "C", "D", "E", "F", "G", "H", "J", "K", "L", "M"};
    LavaEventProgress progress = Started(Monday);
    ASSERT_TRUE(_race.SetIconDatas(progress, 12, _config));
    const List<PlayerIconData> crowd = _race.PlayerIconDatas();
    HashSet<std::string> letters;
    HashSet<int> faces;
    for (int i = 1; i < crowd.Count(); ++i) {
        letters.Add(crowd[i].Char);
        faces.Add(crowd[i].Face);
        if (i > 1) EXPECT_NE(crowd[i].Color, crowd[i - 1].Color) << "the colours take turns";
    }
    EXPECT_EQ(letters.Count(), 11);
    EXPECT_EQ(faces.Count(), 11);

    const auto same = [](const PlayerIconData& a, const PlayerIconData& b) {
        return a.Char == b.Char && a.Color == b.Color && a.Face == b.Face;
    };
    RandomStream other{99};
    LavaRace restarted{other};
    restarted.SetPreset(_preset);
    EXPECT_FALSE(restarted.SetIconDatas(progress, 6, _config, 4));
    ASSERT_EQ(restarted.PlayerIconDatas().Count(), 6);
    for (int i = 1; i < 6; ++i) EXPECT_TRUE(same(restarted.PlayerIconDatas()[i], crowd[i + 4])) << i;

    const List<std::string> script{"А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "К", "Л", "М"};
    _race.SetIconDatas(progress, 12, _config, 0, script);
    for (int i = 1; i < 12; ++i) {
        const PlayerIconData& rival = _race.PlayerIconDatas()[i];
        EXPECT_EQ(rival.Face, crowd[i].Face);
        EXPECT_EQ(rival.Char, script[_config.BotChars.IndexOf(crowd[i].Char)]);
    }

    _race.Reset(progress);
    EXPECT_TRUE(_race.SetIconDatas(progress, 12, _config));
    int kept = 0;
    for (int i = 1; i < 12; ++i) kept += same(_race.PlayerIconDatas()[i], crowd[i]) ? 1 : 0;
    EXPECT_LT(kept, 11) << "a new run draws a new crowd";
}

// Each stage leaves a number of players from its least to its most, both reached; a loss leaves one fewer, for the
// player is not among those who went on.
TEST_F(LavaRaceTest, EachStageLeavesPlayersWithinItsRangeAndALossLeavesThoseWhoWentOn) {
    HashSet<int> passed;
    HashSet<int> lost;
    for (int i = 0; i < 400; ++i) {
        LavaEventProgress run = Started(Monday + 12 * Hour);
        ASSERT_EQ(run.PlayersRemain, 100);
        ASSERT_TRUE(_race.PassStage(run, _config));
        EXPECT_EQ(run.PrevPlayersRemain, 100);
        passed.Add(run.PlayersRemain);
        const int afterFirst = run.PlayersRemain;
        ASSERT_TRUE(_race.Fail(run, _config, Monday + 13 * Hour));
        EXPECT_EQ(run.PrevPlayersRemain, afterFirst);
        lost.Add(run.PlayersRemain);
    }
    for (const int players : passed) EXPECT_TRUE(players >= 60 && players <= 80) << players;
    for (const int players : lost) EXPECT_TRUE(players >= 19 && players <= 39) << players;
    EXPECT_TRUE(passed.Contains(60) && passed.Contains(80));
    EXPECT_TRUE(lost.Contains(19) && lost.Contains(39));
}

TEST_F(LavaRaceTest, TheGoalIsWonByThoseLeftWhoShareThePrize) {
    const int now = Monday + 12 * Hour;
    LavaEventProgress run = Started(now);
    EXPECT_EQ(run.ActiveEndTimeStamp, now + 24 * Hour);
    EXPECT_FALSE(_race.Start(run, _config, now + 5)) << "a run under way goes on";
    EXPECT_EQ(run.ActiveEndTimeStamp, now + 24 * Hour);

    for (int stage = 1; stage <= 3; ++stage) {
        ASSERT_TRUE(_race.PassStage(run, _config));
        EXPECT_EQ(run.LevelsCompleted, stage);
        EXPECT_EQ(run.IsCompleted, stage == 3) << stage;
        EXPECT_TRUE(_race.NeedShowStageAnim());
        _race.ForgetStageAnim();
    }
    EXPECT_TRUE(run.PlayersRemain >= 3 && run.PlayersRemain <= 5) << run.PlayersRemain;
    EXPECT_EQ(run.PlayersRewarded, run.PlayersRemain);
    EXPECT_EQ(run.Reward, 1000 / run.PlayersRemain);
    EXPECT_TRUE(LavaRace::IsNeedWinAnim(run)) << "the prize waits";
    EXPECT_FALSE(LavaRace::IsRunning(run));

    const LavaEventProgress won = run;
    EXPECT_FALSE(_race.PassStage(run, _config));
    EXPECT_FALSE(_race.Fail(run, _config, now + Hour));
    EXPECT_EQ(run.LevelsCompleted, won.LevelsCompleted);
    EXPECT_EQ(run.PlayersRemain, won.PlayersRemain);
    EXPECT_FALSE(run.IsFailed);
    run.Reward = 0;
    EXPECT_FALSE(LavaRace::IsNeedWinAnim(run)) << "a claimed run has no more to show";
}

TEST_F(LavaRaceTest, ThePrizeIsSharedInWholeCoinsAndNotAtAllWithoutWinners) {
    EXPECT_EQ(LavaRace::Share(1000, 3), 333);
    EXPECT_EQ(LavaRace::Share(1000, 1), 1000);
    EXPECT_EQ(LavaRace::Share(1000, 0), 0);

    // With no weights the goal leaves exactly its least.
    _preset->FinalStageWeights.Clear();
    _preset->Stages.Last() = {3, 0, 0};
    LavaEventProgress run = Started(Monday + 12 * Hour);
    for (int stage = 1; stage <= 3; ++stage) ASSERT_TRUE(_race.PassStage(run, _config));
    EXPECT_EQ(run.PlayersRemain, 0);
    EXPECT_EQ(run.Reward, 0);
    EXPECT_TRUE(run.IsCompleted);
}

TEST_F(LavaRaceTest, TheFinalStageDrawsItsSurvivorsByWeight) {
    EXPECT_EQ(_race.WeightedIndex({}), 0);
    EXPECT_EQ(_race.WeightedIndex({0, 0}), 0);
    EXPECT_EQ(_race.WeightedIndex({0, 5, 0}), 1);
    int counts[2] = {0, 0};
    for (int i = 0; i < 4000; ++i) ++counts[_race.WeightedIndex({1, 3})];
    EXPECT_NEAR(static_cast<double>(counts[1]) / counts[0], 3.0, 0.4);
}

// A loss waits out its cool-down, but no longer than the run's play time; the clock then starts the race over.
TEST_F(LavaRaceTest, ALossWaitsOutItsCoolDownOrTheRunsEndWhicheverComesFirst) {
    const int now = Monday + 12 * Hour;
    LavaEventProgress run = Started(now);
    ASSERT_TRUE(_race.PassStage(run, _config));
    run.Reward = 250;
    run.StartInfoShowed = true;
    ASSERT_TRUE(_race.Fail(run, _config, now + Hour));
    EXPECT_EQ(run.RestartTimeStamp, now + Hour + 30 * 60);
    EXPECT_EQ(run.LevelsCompleted, 1) << "the window raises it when it shows the fall";
    EXPECT_TRUE(LavaRace::IsNeedFailAnim(run));
    EXPECT_EQ(LavaRace::RemainingSeconds(run, now + Hour), 30 * 60) << "the cool-down first";

    EXPECT_FALSE(_race.Tick(run, _config, now + Hour + 30 * 60).Ended);
    const LavaRaceTick over = _race.Tick(run, _config, now + Hour + 30 * 60 + 1);
    EXPECT_TRUE(over.Ended);
    EXPECT_FALSE(over.Renewed);
    EXPECT_FALSE(run.IsStarted || run.IsFailed || run.IsCompleted);
    EXPECT_EQ(run.LevelsCompleted, 0);
    EXPECT_EQ(run.PlayersRemain, 100);
    EXPECT_EQ(run.RestartTimeStamp, 0);
    EXPECT_TRUE(run.NeedToShowPopUp);
    EXPECT_FALSE(_race.NeedShowStageAnim()) << "a reset forgets the stage";
    EXPECT_EQ(run.Reward, 250) << "a reset keeps the prize";
    EXPECT_TRUE(run.StartInfoShowed);

    // Lost a second before the play time ends, the run ends with it.
    LavaEventProgress late = Started(now);
    const int end = late.ActiveEndTimeStamp;
    ASSERT_TRUE(_race.Fail(late, _config, end - 1));
    EXPECT_EQ(LavaRace::RemainingSeconds(late, end - 1), 1) << "the run's end, which comes before its cool-down's";
    EXPECT_TRUE(_race.Tick(late, _config, end + 1).Ended);
    EXPECT_FALSE(late.IsStarted);
}

TEST_F(LavaRaceTest, ANewDayOpensAtTheStartHour) {
    EXPECT_EQ(LavaRace::NextRestore(10, Monday + 10 * Hour - 60), Monday + 10 * Hour);
    EXPECT_EQ(LavaRace::NextRestore(10, Monday + 10 * Hour), Monday + 34 * Hour);
    EXPECT_EQ(LavaRace::NextRestore(0, Monday), Monday + 24 * Hour);

    // A day that turns over a run under way marks it, and leaves it to its play time.
    LavaEventProgress run = Started(Monday + 9 * Hour);
    EXPECT_EQ(run.RestoreTimeStamp, Monday + 10 * Hour);
    const LavaRaceTick turned = _race.Tick(run, _config, Monday + 10 * Hour + 1);
    EXPECT_FALSE(turned.Renewed || turned.Ended);
    EXPECT_TRUE(run.WasRestore && run.IsStarted);
    EXPECT_EQ(run.RestoreTimeStamp, Monday + 34 * Hour);

    // A claimed win starts over with the next day; one whose prize waits does not.
    run.ActiveEndTimeStamp = Monday + 100 * Hour;
    run.IsCompleted = true;
    run.Reward = 100;
    EXPECT_FALSE(_race.Tick(run, _config, Monday + 34 * Hour + 1).Renewed);
    EXPECT_TRUE(run.IsStarted);
    run.Reward = 0;
    EXPECT_TRUE(_race.Tick(run, _config, Monday + 58 * Hour + 1).Renewed);
    EXPECT_FALSE(run.IsStarted);
}

}  // namespace
