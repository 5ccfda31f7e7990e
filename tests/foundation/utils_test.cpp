#include "content/configs/configs_provider.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/level_difficulty_info.h"
#include "engine/input/input.h"
#include "foundation/input/popup_click_detection.h"
#include "foundation/utils/camera_utils.h"
#include "foundation/utils/fisher_yates_shuffle.h"
#include "foundation/utils/number_extensions.h"
#include "foundation/utils/roman_numbers_converter.h"
#include "foundation/utils/strings_utils.h"
#include "foundation/utils/text_extensions.h"
#include "foundation/utils/time_utils.h"
#include "foundation/utils/version_utils.h"
#include "levels/data/level_data.h"
#include "levels/data_utils.h"
#include "levels/level_data_extensions.h"
#include "levels/measurement/count_difficulty_work.h"
#include "levels/texture_utils.h"
#include "support/service_test.h"

namespace Code {
namespace {

using UtilsTest = ServiceTest;

TEST_F(UtilsTest, NumbersReadAsThePlayerExpects) {
    using namespace NumberExtensions;
    const std::pair<std::string, const char*> texts[] = {
        {ToTimer(3599), "59m 59s"},
        {ToTimer(86400), "24h 00m"},
        {ToTimer(90061), "1d 01h"},
        {ToTimer(-5), "0m -05s"},
        {ToTimerShortest(125), "2m 5s"},
        {ToTimerShort(30), "0 min 30 sec"},
        {ToTimerShort(120), "2 min"},
        {ToTimerShort(0), "00 sec"},
        {ToTimerMinutes(61), "2m"},
        {ToTimerMinutes(INT32_MAX), "59m"},
        {ToTimerHoursMinutes(90000), "23h 0m"},
        {ToTimerHoursMinutes(3600, true), "1h"},
        {ToTimerHMS(90061), "25:01:01"},
        {TextExtensions::ToDiscount(0.125f), "-12%"},
        {StringsUtils::ToNFIString(0.1234567), "0.123457"},
        {RomanNumbersConverter::ToRoman(4), "IV"},
        {RomanNumbersConverter::ToRoman(1994), "MCMXCIV"},
    };
    for (const auto& [text, expected] : texts) EXPECT_EQ(text, expected);
}

TEST_F(UtilsTest, TheNextResetOrWeekdayIsNeverNow) {
    const DateTime wednesday(2026, 1, 7, 4);
    const int now = DatetimeExtensions::ToUnixTime(wednesday);

    EXPECT_EQ(TimeUtils::GetNextDateTimestamp(4, now - 1), now);
    EXPECT_EQ(TimeUtils::GetNextDateTimestamp(4, now), now + SecondsPerDay);
    EXPECT_EQ(DatetimeExtensions::Next(wednesday, DayOfWeek::Wednesday), wednesday.AddDays(7));
    EXPECT_EQ(DatetimeExtensions::Next(wednesday, DayOfWeek::Sunday), wednesday.AddDays(4));
}

TEST_F(UtilsTest, VersionsCompareByNumber) {
    EXPECT_TRUE(VersionUtils::IsNewVersion("1.10.0", "1.9.5"));
    EXPECT_TRUE(VersionUtils::IsNewVersion("1.2.0", "1.2"));
    EXPECT_FALSE(VersionUtils::IsNewVersion("1.2", "1.2"));
    EXPECT_FALSE(VersionUtils::IsNewVersion("1.2", ""));
}

TEST_F(UtilsTest, ABagDealsEachElementOnce) {
    FisherYatesShuffle<int> bag(List<int>{1, 2, 3, 4});
    List<int> dealt;
    while (bag.HasRandomValue()) dealt.Add(bag.GetRandomValue());
    dealt.Sort();

    EXPECT_EQ(dealt, (List<int>{1, 2, 3, 4}));
    EXPECT_EQ(bag.GetRandomValue(), 0);
}

TEST_F(UtilsTest, TheLastPieceOfASplitLevelTakesWhatIsLeft) {
    const SplitLevelData split = LevelDataExtensions::GetSplitData({3, 2}, {10, 7});
    EXPECT_EQ(LevelDataExtensions::GetHorizontalSizeForImagePart(split, 2), 2);
    EXPECT_EQ(LevelDataExtensions::GetSplitLevelBounds(split, 4).Min, Vector2Int(4, 4));
    EXPECT_EQ(LevelDataExtensions::GetSplitLevelBounds(split, 4).Max, Vector2Int(8, 7));
}

// A patch may leave the bands and their data of different lengths: every level still finds data.
TEST_F(UtilsTest, ALevelFindsTheDataOfItsBandOrOfTheLastBandThatHasSome) {
    ConfigsProvider& configs = Get<ConfigsProvider>();
    configs.GameDifficultyConfig = New<GameDifficultyConfig>();
    GameDifficultyConfig& config = *configs.GameDifficultyConfig;
    config.DifficultyParams = {{.Difficulty = 0}, {.Difficulty = 1}, {.Difficulty = 2}};
    config.DifficultyData = {{.Hearts = 3}, {.Hearts = 4}};
    LevelDifficultyInfo::LevelDifficulties() = {{"small", 0}, {"large", 2}, {"huge", 7}};

    const struct {
        std::string Level;
        int Index, Hearts;
    } cases[] = {{"small", 0, 3}, {"large", 2, 4}, {"huge", 2, 4}, {"unknown", 0, 3}};
    for (const auto& [level, index, hearts] : cases) {
        EXPECT_EQ(DataUtils::GetLevelDifficultyIndex(level, config), index) << level;
        EXPECT_EQ(DataUtils::GetLevelDifficulty(level, configs).Hearts, hearts) << level;
    }
    config.DifficultyData.Clear();
    config.DifficultyParams.Clear();
    EXPECT_EQ(DataUtils::GetLevelDifficultyIndex("huge", config), 0);
    EXPECT_EQ(DataUtils::GetLevelDifficulty("huge", configs).Hearts, 0);
    LevelDifficultyInfo::LevelDifficulties().Clear();
}

TEST_F(UtilsTest, TheCameraClosesTheGapsAroundAPicture) {
    const Rect camera{{0, 0}, {4, 8}};
    const CameraUtils::CameraFit large = CameraUtils::GetPositionAndSize({{1, -5}, {10, 10}}, camera, 4);
    EXPECT_EQ(large.Offset, Vector2(1, -3));
    EXPECT_EQ(large.NewSize, 0);

    const CameraUtils::CameraFit small = CameraUtils::GetPositionAndSize({{1, 2}, {2, 2}}, camera, 4);
    EXPECT_EQ(small.Offset, Vector2(0, 0));
    EXPECT_EQ(small.NewSize, 1);
}

TEST_F(UtilsTest, APreviewSaturatesOpaqueCellsAndSkipsTheRest) {
    LevelData level;
    level.Width = 1;
    level.Height = 2;
    level.CellIndices = {0, 1};
    level.SourceColors = {Color::Bytes(200, 150, 100).Pack(), Color::Bytes(9, 9, 9, 254).Pack()};
    level.Saturation = 3;

    const TexturePtr preview = TextureUtils::GetTextureResult(level).Texture;
    EXPECT_EQ(preview->GetPixel(0, 0).Pack(), Color::Bytes(200, 100, 0).Pack());
    EXPECT_EQ(preview->GetPixel(0, 1).A, 0);
}

TEST_F(UtilsTest, DifficultyCountsTheJumpsBetweenClusters) {
    constexpr uint8_t Right = 3;
    CountDifficultyWork work{{{7, 1, {0, 1, 5, 6}, {Right, Right, Right, Right}}}};
    work.DoWork();

    EXPECT_EQ(work.Data[0].TotalAreas, 2);
    EXPECT_EQ(work.Data[0].DistancesMedian, 4);
}

TEST_F(UtilsTest, ABubbleClosesOnTheTapAfterTheOneThatOpenedIt) {
    Get<PopupClickDetection>();
    int closed = 0;
    Input::ReportFingerDown(0, {});
    Loop::Frame();
    PopupClickDetection::Add(nullptr, [&] { ++closed; });
    Input::ReportFingerUp(0, {});
    Loop::Run(0.1f);
    EXPECT_EQ(closed, 0);

    Input::ReportFingerDown(0, {});
    Loop::Run(0.1f);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Code
