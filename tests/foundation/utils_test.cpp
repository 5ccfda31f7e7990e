/*
 * Checks the helpers for texts, dates, versions, shuffling, camera fitting and taps against worked
 * values. The text tests are tables whose rows pair an input with the exact string expected,
 * compared in a loop. Two of them switch the language through a static call and put English back,
 * since the first table expects English. The last test feeds touches and runs the loop, because
 * its result depends on the order of events.
 */
#include "engine/input/input.h"
#include "foundation/input/popup_click_detection.h"
#include "foundation/utils/camera_utils.h"
#include "foundation/utils/fisher_yates_shuffle.h"
#include "foundation/utils/number_extensions.h"
#include "foundation/utils/roman_numbers_converter.h"
#include "foundation/utils/strings_utils.h"
#include "foundation/utils/time_utils.h"
#include "foundation/utils/version_utils.h"
#include "shop/offers/text_extensions.h"
#include "support/service_test.h"

namespace Code {
namespace {

using UtilsTest = ServiceTest;

TEST_F(UtilsTest, NumbersReadAsThePlayerExpects) {
    using namespace NumberExtensions;
    // ToTimer turns to days only past a full day: 86400 still reads 24h, while 90061, which is a
    // day, an hour, a minute and a second, reads 1d 01h. ToTimerMinutes rounds up, so 61 gives 2m,
    // yet the largest int gives 59m. ToTimerHoursMinutes holds 25 hours at 23h 0m, and its flag
    // drops zero minutes. A discount of 12.5 percent reads 12, not 13.
    const std::pair<std::string, const char*> texts[] = {
        {ToTimer(3599), "59m 59s"},
        {ToTimer(86400), "24h 00m"},
        {ToTimer(90061), "1d 01h"},
        {ToTimer(-5), "0m -05s"},
        {ToTimerLargestUnit(3599), "59m"},
        {ToTimerLargestUnit(86400), "24h"},
        {ToTimerLargestUnit(9 * 86400 + 23 * 3600), "9d"},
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

// A unit or a percent sign that a language sets apart from its number stays on the number's line: "9 min 46 s",
// never "9m" for nine minutes where "m" reads as metres.
TEST_F(UtilsTest, EachLanguageJoinsANumberToItsUnitInItsOwnWay) {
    using namespace NumberExtensions;
    // A no-break space and a thin space. Both print much like a plain space, so a mismatch may be
    // hard to see in a failure message.
    const std::string nb = "\u00a0", thin = "\u2009";
    const struct {
        const char* language;
        std::string timer, hours, days, minutes, discount;
    } cases[] = {
        {"English", "9m 46s", "11h 58m", "1d 23h", "10m", "-40%"},
        {"French", "9" + nb + "min 46" + nb + "s", "11" + nb + "h 58" + nb + "min", "1" + nb + "j 23" + nb + "h",
         "10" + nb + "min", "-40" + nb + "%"},
        {"Russian", "9" + nb + "мин 46" + nb + "с", "11" + nb + "ч 58" + nb + "мин", "1" + nb + "д 23" + nb + "ч",
         "10" + nb + "мин", "-40%"},
        // German sets its units a thin space apart, as its typesetters do, which keeps its countdowns short.
        {"German", "9" + thin + "min 46" + thin + "s", "11" + thin + "h 58" + thin + "min",
         "1" + thin + "Tg. 23" + thin + "h", "10" + thin + "min", "-40" + nb + "%"},
    };
    for (const auto& c : cases) {
        Localization::SetLanguage(c.language);
        // 586 is 9 * 60 + 46, 43080 is 11 hours and 58 minutes, and 169200 is 47 hours, so a day
        // and 23 hours.
        EXPECT_EQ(ToTimer(586), c.timer) << c.language;
        EXPECT_EQ(ToTimerHoursMinutes(43080), c.hours) << c.language;
        EXPECT_EQ(ToTimer(169200), c.days) << c.language;
        EXPECT_EQ(ToTimerMinutes(600), c.minutes) << c.language;
        EXPECT_EQ(TextExtensions::ToDiscount(0.4f), c.discount) << c.language;
    }
    // The checks above are EXPECTs, which do not leave the test when they fail, so this line is
    // still reached.
    Localization::SetLanguage("English");
}

// A wait inside a sentence reads in words, each unit in its language's plural and never parted from its number.
TEST_F(UtilsTest, ADurationInASentenceReadsInWords) {
    using namespace NumberExtensions;
    const std::string nb = "\u00a0";
    // Russian chooses the word by the number's last digits: 21 takes the singular, 3 a second
    // form, 5 and 30 a third. One German row joins plural hours to a single minute. Whole hours
    // leave the minutes out.
    const struct {
        const char* language;
        int seconds;
        std::string words;
    } cases[] = {
        {"English", 30 * 60, "30" + nb + "minutes"},
        {"English", 60, "1" + nb + "minute"},
        {"English", 3600, "1" + nb + "hour"},
        {"English", 5400, "1" + nb + "hour and 30" + nb + "minutes"},
        {"German", 30 * 60, "30" + nb + "Minuten"},
        {"German", 2 * 3600 + 60, "2" + nb + "Stunden und 1" + nb + "Minute"},
        {"Russian", 21 * 60, "21" + nb + "минуту"},
        {"Russian", 3 * 60, "3" + nb + "минуты"},
        {"Russian", 5 * 3600 + 30 * 60, "5" + nb + "часов 30" + nb + "минут"},
        {"French", 60, "1" + nb + "minute"},
    };
    for (const auto& c : cases) {
        Localization::SetLanguage(c.language);
        EXPECT_EQ(ToDurationInWords(c.seconds), c.words) << c.language << " " << c.seconds;
    }
    Localization::SetLanguage("English");
}

TEST_F(UtilsTest, TheNextResetOrWeekdayIsNeverNow) {
    // 7 January 2026 is a Wednesday, and 4 is the hour of the reset. One second earlier the next
    // reset is this very moment; on the hour itself it is a day away. In the same way the next
    // Wednesday is 7 days off, and Sunday 4.
    const DateTime wednesday(2026, 1, 7, 4);
    const int now = DatetimeExtensions::ToUnixTime(wednesday);

    EXPECT_EQ(TimeUtils::GetNextDateTimestamp(4, now - 1), now);
    EXPECT_EQ(TimeUtils::GetNextDateTimestamp(4, now), now + SecondsPerDay);
    EXPECT_EQ(DatetimeExtensions::Next(wednesday, DayOfWeek::Wednesday), wednesday.AddDays(7));
    EXPECT_EQ(DatetimeExtensions::Next(wednesday, DayOfWeek::Sunday), wednesday.AddDays(4));
}

TEST_F(UtilsTest, VersionsCompareByNumber) {
    // Compared as text, "1.10.0" would come before "1.9.5". An extra part counts as newer even
    // when it is 0, and an empty second version gives false.
    EXPECT_TRUE(VersionUtils::IsNewVersion("1.10.0", "1.9.5"));
    EXPECT_TRUE(VersionUtils::IsNewVersion("1.2.0", "1.2"));
    EXPECT_FALSE(VersionUtils::IsNewVersion("1.2", "1.2"));
    EXPECT_FALSE(VersionUtils::IsNewVersion("1.2", ""));
}

TEST_F(UtilsTest, ABagDealsEachElementOnce) {
    FisherYatesShuffle<int> bag(List<int>{1, 2, 3, 4});
    List<int> dealt;
    while (bag.HasRandomValue()) dealt.Add(bag.GetRandomValue());
    // The deal comes in random order, so it is sorted before the comparison. The empty bag then
    // gives the default value 0.
    dealt.Sort();

    EXPECT_EQ(dealt, (List<int>{1, 2, 3, 4}));
    EXPECT_EQ(bag.GetRandomValue(), 0);
}

TEST_F(UtilsTest, TheCameraClosesTheGapsAroundAPicture) {
    const Rect camera{{0, 0}, {4, 8}};
    // The picture spans 1 to 11 across and -5 to 5 upward, the camera 0 to 4 and 0 to 8. Moving by
    // 1 closes the gap on the left and by -3 the one at the top. A NewSize of 0 means that the
    // size need not change.
    const CameraUtils::CameraFit large = CameraUtils::GetPositionAndSize({{1, -5}, {10, 10}}, camera, 4);
    EXPECT_EQ(large.Offset, Vector2(1, -3));
    EXPECT_EQ(large.NewSize, 0);

    // No move lets a 2 by 2 picture fill a 4 by 8 view, so the size shrinks instead: 4 times 2/8,
    // the smaller of the two ratios, is 1.
    const CameraUtils::CameraFit small = CameraUtils::GetPositionAndSize({{1, 2}, {2, 2}}, camera, 4);
    EXPECT_EQ(small.Offset, Vector2(0, 0));
    EXPECT_EQ(small.NewSize, 1);
}

TEST_F(UtilsTest, ABubbleClosesOnTheTapAfterTheOneThatOpenedIt) {
    // The result is dropped: the call is there to have the service running before the first touch.
    Get<PopupClickDetection>();
    int closed = 0;
    Input::ReportFingerDown(0, {});
    Loop::Frame();
    // The bubble is added while the finger that opened it is still down, so lifting that finger
    // must not close it. The next touch closes it on the way down, with no release needed.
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
