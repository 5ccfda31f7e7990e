#include "ui/widgets/calendar_rewards_progress_view.h"

#include "engine/text/localization.h"
#include "support/ui_test.h"

namespace Code {
namespace {

using CalendarRewardsProgressViewTest = UiTest;

/// A gift that waits to be claimed beats in pairs while its rays make their half turn of 15 s: the last pair closes
/// the turn, so that the rays start again straight after the gift's last beat.
TEST_F(CalendarRewardsProgressViewTest, AWaitingGiftBeatsInPairsAndTheLastPairClosesTheTurn) {
    const auto progress = Kit::View<CalendarRewardsProgressView>(Root, 800);
    progress->SetCompletionSizes(7, 15);
    progress->SetGifts(30, 7, {}, false);
    const Handle<Node> icon = progress->Self().Find("Gift1")->Find("Icon");
    ASSERT_TRUE(icon);

    // Each beat lasts 0.4 s; a moment into it the gift is larger or smaller than at rest.
    const struct {
        float At;
        bool Beats;
    } moments[] = {{4.3f, true}, {6, false}, {8.8f, true}, {12, false}, {14.4f, false}, {14.8f, true}, {15.2f, true}};
    float now = 0;
    for (const auto& [at, beats] : moments) {
        Loop::Run(at - now);
        now = at;
        EXPECT_EQ(icon->LocalScale() != Vector2(1, 1), beats) << at;
    }
}

// A gift that waits shows a claim under it that takes a touch's height, its words at a size that reads in every
// language, on a pill within what takes the tap; a tap on it claims that gift.
TEST_F(CalendarRewardsProgressViewTest, AWaitingGiftsClaimIsATouchTall) {
    const std::string language = Localization::CurrentLanguage();
    const auto progress = Kit::View<CalendarRewardsProgressView>(Root, 800);
    progress->SetCompletionSizes(7, 15);
    progress->SetGifts(30, 7, {}, false);
    int clicked = -1;
    progress->OnGiftClick.Connect(nullptr, [&clicked](int index) { clicked = index; });
    const Handle<Node> claim = progress->Self().Find("Claim1");
    ASSERT_TRUE(claim && claim->ActiveInHierarchy());
    for (const std::string& shown : Localization::Languages()) {
        SCOPED_TRACE(shown);
        Localization::SetLanguage(shown);
        Layout::Refresh(progress->Self());
        EXPECT_GE(claim->Height(), Theme::TouchSize);
        const Handle<Label> words = claim->GetInChildren<Label>();
        ASSERT_TRUE(words);
        EXPECT_GE(words->FittedFontSize(), Theme::LeastTextSize) << words->Text();
        const Rect pill = words->Self().Parent()->WorldRect(), area = claim->WorldRect();
        EXPECT_GE(pill.Min.x, area.Min.x - 0.5f) << words->Text();
        EXPECT_LE(pill.Max().x, area.Max().x + 0.5f) << words->Text();
        EXPECT_GE(words->Self().WorldRect().Min.x, pill.Min.x) << words->Text();
        EXPECT_LE(words->Self().WorldRect().Max().x, pill.Max().x) << words->Text();
    }
    Localization::SetLanguage(language);
    Tap(claim);
    EXPECT_EQ(clicked, 0);
}

TEST_F(CalendarRewardsProgressViewTest, OnlyTheThreeGiftsCanBeMarkedClaimed) {
    const auto progress = Kit::View<CalendarRewardsProgressView>(Root, 800);
    progress->SetCompletionSizes(7, 15);
    progress->SetGifts(30, 30, {}, false);
    for (const int index : {-1, 3}) EXPECT_NO_THROW(progress->SetGiftClaimed(index)) << index;
    progress->SetGiftClaimed(1);
    EXPECT_FALSE(progress->IsClaimed(0));
    EXPECT_TRUE(progress->IsClaimed(1));
}

// The month's first two gifts, at 7 and 15 days, lie closer than their claims are wide: waiting together, the claims
// stand apart, each still under its own gift, and one claimed gives the other back its place.
TEST_F(CalendarRewardsProgressViewTest, TheClaimsOfNearGiftsStandApart) {
    const auto progress = Kit::View<CalendarRewardsProgressView>(Root, 800, true);
    progress->SetCompletionSizes(7, 15);
    const auto rect = [&](const char* name) {
        Layout::Refresh(progress->Self());
        return progress->Self().Find(name)->WorldRect();
    };
    for (const int days : {28, 31}) {
        SCOPED_TRACE(days);
        progress->SetFill(days, 16, false);
        progress->SetGifts(days, 16, {}, false);
        const Rect first = rect("Claim1"), second = rect("Claim2");
        EXPECT_LT(first.Max().x, second.Min.x);
        for (const auto& [claim, gift] : {std::pair{first, rect("Gift1")}, std::pair{second, rect("Gift2")}}) {
            EXPECT_LT(claim.Min.x, gift.Center().x);
            EXPECT_GT(claim.Max().x, gift.Center().x);
        }
    }
    progress->SetGiftClaimed(0);
    EXPECT_NEAR(rect("Claim2").Center().x, rect("Gift2").Center().x, 0.5f);
}

}  // namespace
}  // namespace Code
