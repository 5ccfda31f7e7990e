#include <functional>

#include "engine/text/localization.h"
#include "playerdata/goods/currency_view_data.h"
#include "support/ui_test.h"
#include "ui/rewards/claim_reward_view_item.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "views/events/lava/lava_claim_reward_view.h"
#include "views/events/tournament/tournament_event_popup_view.h"

namespace Code {
namespace {

using RewardWindowsTest = UiTest;

// Every window that pays or ends an event shows what it is about in one look: the picture on a card, and its amount,
// or the place won, in words under the picture, across the card's middle.
TEST_F(RewardWindowsTest, EachWindowShowsItsGoodOnACardWithItsAmountUnderThePicture) {
    const CurrencyViewData coins{.Sprite = Sprite("emoji/coin"), .Amount = 90, .RewardType = RewardType::Coins};
    const struct {
        const char* Window;
        std::function<Handle<Node>(Handle<Node>)> Open;
        std::string Amount;
    } windows[] = {
        {"the claim window",
         [&](Handle<Node> root) {
             const auto item = Kit::View<ClaimRewardViewItem>(root);
             item->Setup(coins, false, false);
             return item.Root;
         },
         "90"},
        {"an event's end popup",
         [&](Handle<Node> root) {
             const auto item = Kit::View<CalendarGifItem>(root, 190.f);
             item->Setup(coins);
             return item.Root;
         },
         "90"},
        {"the lava run's prize",
         [](Handle<Node> root) {
             const auto view = Kit::View<LavaClaimRewardView>(root);
             view->Setup(333, "1000", 2);
             view->AnimateOpenChest();
             return view.Root;
         },
         "333"},
        {"the cup's end",
         [](Handle<Node> root) {
             const auto view = Kit::View<TournamentEventPopupView>(root);
             view->SetupEndState(26);
             return view.Root;
         },
         "Place 26"},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.Window);
        const Handle<Node> shown = window.Open(Root);
        Loop::Run(1);
        const Handle<Kit::RewardIcon> good = shown->GetInChildren<Kit::RewardIcon>();
        ASSERT_TRUE(good);
        ASSERT_TRUE(good->Self().ActiveInHierarchy());
        const Handle<Kit::Plate> card = good->Icon->Self().Parent()->Get<Kit::Plate>();
        ASSERT_TRUE(card) << "the picture stands on a card";
        EXPECT_TRUE(good->Icon->Sprite);
        EXPECT_EQ(good->Amount->Text(), window.Amount);
        const Rect face = card->Self().WorldRect();
        const Rect picture = good->Icon->Self().WorldRect();
        const Rect amount = good->Amount->Self().WorldRect();
        EXPECT_TRUE(good->Amount->Self().ActiveInHierarchy());
        EXPECT_GE(picture.Min.y, face.Min.y) << "the picture keeps on its card";
        EXPECT_LE(amount.Center().y, picture.Min.y) << "the amount reads under the picture";
        EXPECT_NEAR(amount.Center().x, face.Center().x, 1);
        shown->Destroy();
    }
}

// A badge has no count and is named under its card instead: whole, and at a size that reads, in every language.
TEST_F(RewardWindowsTest, ABadgesNameReadsWholeUnderItsCard) {
    const auto item = Kit::View<ClaimRewardViewItem>(Root);
    item->Setup({.Sprite = Sprite("emoji/sports-medal"), .RewardType = RewardType::Badge}, false, false);
    const Label& name = *item->Self().GetInChildren<Kit::RewardIcon>()->Amount;
    for (const char* language : {"English", "German", "French", "Spanish", "Portuguese", "Russian"}) {
        Localization::SetLanguage(language);
        const Label::Fitting fitting = name.FittingOf(Localization::Translate("rewards_tab.badge_title"));
        EXPECT_TRUE(fitting.Fits) << language;
        EXPECT_GE(fitting.FontSize, Theme::LeastTextSize) << language;
    }
    Localization::SetLanguage("English");
}

}  // namespace
}  // namespace Code
