#include <functional>

#include "engine/core/time.h"
#include "engine/text/localization.h"
#include "engine/ui/inspector.h"
#include "engine/world/particle_system.h"
#include "events/tournament/tournament_event_data.h"
#include "playerdata/goods/currency_view_data.h"
#include "support/ui_test.h"
#include "ui/rewards/claim_reward_view.h"
#include "ui/rewards/claim_reward_view_item.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "views/events/lava/lava_claim_reward_view.h"
#include "views/events/tournament/tournament_claim_reward_pre_view.h"
#include "views/events/tournament/tournament_event_popup_view.h"

namespace Code {
namespace {

using RewardWindowsTest = UiTest;

// Every window that pays shows each good in one look: the picture on a card, and its amount in the count pill under
// the picture, across the card's middle. Coins show as the coin, however many, and a large amount reads grouped.
TEST_F(RewardWindowsTest, EachWindowShowsItsGoodOnACardWithItsAmountUnderThePicture) {
    const CurrencyViewData coins{.Sprite = Sprite("emoji/coin"), .Amount = 90, .RewardType = RewardType::Coins};
    const CurrencyViewData manyCoins{.Sprite = Sprite("emoji/coin"), .Amount = 1500, .RewardType = RewardType::Coins};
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
        {"a big win of coins, as a medal pays",
         [&](Handle<Node> root) {
             const auto item = Kit::View<ClaimRewardViewItem>(root);
             item->Setup(manyCoins, true, true);
             return item.Root;
         },
         "1,500"},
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
             view->Setup(1200, "1000", 2);
             view->AnimateOpenChest();
             return view.Root;
         },
         "1,200"},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.Window);
        const Handle<Node> shown = window.Open(Root);
        Loop::Run(1);
        Layout::Refresh(*shown);
        const Handle<Kit::RewardIcon> good = shown->GetInChildren<Kit::RewardIcon>();
        ASSERT_TRUE(good);
        ASSERT_TRUE(good->Self().ActiveInHierarchy());
        const Handle<Kit::Plate> card = good->Icon->Self().Parent()->Get<Kit::Plate>();
        ASSERT_TRUE(card) << "the picture stands on a card";
        EXPECT_EQ(good->Icon->Sprite, Sprite("emoji/coin"));
        EXPECT_EQ(good->Amount->Text(), window.Amount);
        const Rect face = card->Self().WorldRect();
        const Rect picture = good->Icon->Self().WorldRect();
        const Rect amount = good->Amount->Self().WorldRect();
        EXPECT_TRUE(good->Amount->Self().ActiveInHierarchy());
        ASSERT_TRUE(good->AmountPlate);
        EXPECT_TRUE(good->AmountPlate->ActiveInHierarchy()) << "the amount stands in its pill";
        EXPECT_TRUE(good->AmountPlate->WorldRect().Contains(amount.Center()));
        EXPECT_GE(picture.Min.y, face.Min.y) << "the picture keeps on its card";
        EXPECT_LE(amount.Center().y, picture.Min.y) << "the amount reads under the picture";
        EXPECT_NEAR(amount.Center().x, face.Center().x, 1);
        shown->Destroy();
    }
}

// The cup's end names the place in ink words; only a place with a medal shows one, on a card over the words, and only
// that place has the party around the cup's trophy, which the cup's start has too.
TEST_F(RewardWindowsTest, TheCupsEndShowsAMedalOnlyForAPlaceThatHasOne) {
    TournamentEventData cup;
    cup.Theme.Hero = Sprite("emoji/trophy");
    cup.Theme.Accents = {Sprite("emoji/party-popper"), Sprite("emoji/sparkles")};
    const auto partying = [](const Node& view) {
        return std::ranges::count_if(view.GetAllInChildren<Image>(), [](const Handle<Image>& image) {
            return image->Self().ActiveInHierarchy() &&
                   (image->Sprite == Sprite("emoji/party-popper") || image->Sprite == Sprite("emoji/sparkles"));
        });
    };
    for (const auto& [place, words, medal] : {std::tuple{2, "Place 2", true}, {50, "Place 50", false}}) {
        SCOPED_TRACE(place);
        const auto view = Kit::View<TournamentEventPopupView>(Root);
        view->Setup(cup, {});
        view->SetupStartState();
        EXPECT_EQ(partying(view->Self()), 2) << "the cup starts with its party";
        view->SetupEndState(place);
        Loop::Run(1);
        Layout::Refresh(view->Self());
        EXPECT_EQ(partying(view->Self()), medal ? 2 : 0);
        const Handle<Label> text = view->Self().Find("Place")->Get<Label>();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->Text(), words);
        EXPECT_EQ(text->Color, Theme::Ink);
        const Handle<Kit::RewardIcon> card = view->Self().GetInChildren<Kit::RewardIcon>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->Self().ActiveInHierarchy(), medal);
        if (medal)
            EXPECT_GT(card->Self().WorldRect().Min.y, text->Self().WorldRect().Center().y)
                << "the medal over the words";
        view.Root->Destroy();
    }
}

// The cup's result before its gift: the podium's medals bear their own number, a later place is written on a plain
// medal, and every place is also told in words beside the gift that opens next.
TEST_F(RewardWindowsTest, TheCupsResultTellsThePlaceOnItsMedalAndInWords) {
    for (const auto& [place, words, onMedal] : {std::tuple{1, "Place 1", false}, {8, "Place 8", true}}) {
        SCOPED_TRACE(place);
        const auto view = Kit::View<TournamentClaimRewardPreView>(Root);
        view->Setup(place, Sprite("emoji/wrapped-gift"));
        view->Show();
        Loop::Run(30);
        Layout::Refresh(view->Self());
        const Handle<Label> text = view->Self().Find("PlaceText")->Get<Label>();
        EXPECT_EQ(text->Text(), words);
        const Handle<Label> number = view->Self().Find("MedalNumber")->Get<Label>();
        EXPECT_EQ(number->Self().ActiveInHierarchy(), onMedal);
        if (onMedal) {
            EXPECT_EQ(number->Text(), std::to_string(place));
            const Rect medal = number->Self().Parent()->WorldRect();
            EXPECT_TRUE(medal.Contains(number->Self().WorldRect().Center())) << "the number stands on the medal";
        }
        EXPECT_TRUE(view->Self().Find("Gift")->ActiveInHierarchy());
        view.Root->Destroy();
    }
}

// A badge has no count and is named under its card instead: whole, and at a size that reads, in every language.
TEST_F(RewardWindowsTest, ABadgesNameReadsWholeUnderItsCard) {
    const auto item = Kit::View<ClaimRewardViewItem>(Root);
    item->Setup({.Sprite = Sprite("emoji/sports-medal"), .RewardType = RewardType::Badge}, false, false);
    const Kit::RewardIcon& good = *item->Self().GetInChildren<Kit::RewardIcon>();
    for (const char* language : {"English", "German", "French", "Spanish", "Portuguese", "Russian"}) {
        Localization::SetLanguage(language);
        good.Amount->SetText(Localization::Translate("rewards_tab.badge_title"));
        Loop::Run(1);
        const Label::Fitting fitting = good.Amount->FittingOf(good.Amount->Text());
        EXPECT_TRUE(fitting.Fits) << language;
        EXPECT_GE(fitting.FontSize, Theme::LeastTextSize) << language;
        EXPECT_LE(good.AmountPlate->WorldRect().Width(), item->Self().WorldRect().Width()) << language;
    }
    Localization::SetLanguage("English");
}

// A tapped gift gives way to its rewards at once: they spring out of its place, over it as it fades, and the claim
// button comes clear of the words that asked for the tap, which go as it comes; it takes touches once its panel has
// faded in. A reward that comes without a gift shows the same way.
TEST_F(RewardWindowsTest, ATappedGiftGivesWayToItsRewardsAndItsClaimButtonComesClearOfItsWords) {
    const auto view = Kit::View<ClaimRewardView>(Root);
    const CanvasGroup& gift = *view->Self().Find("Gift")->Get<CanvasGroup>();
    const CanvasGroup& rewards = *view->Self().Find("Rewards")->Get<CanvasGroup>();
    const Handle<Node> claim = view->Self().Find("Claim");
    Handle<Label> words;
    for (const Handle<Label>& label : view->Self().GetAllInChildren<Label>())
        if (label->Term() == "claim.tap_to_open") words = label;
    ASSERT_TRUE(words && claim);

    for (int i = 0; i < 2; ++i)
        view->ItemAt(i)->Setup({.Sprite = Sprite("emoji/coin"), .Amount = 100, .RewardType = RewardType::Coins}, false,
                               true);
    view->Setup(Sprite("emoji/treasure-chest"), 2, GiftSize::Big, false, false, {}, std::nullopt, {});
    view->Enable();
    view->SetPreShow(Root->WorldRect().Center());
    view->ShowBg();
    view->ShowGift();
    Loop::Run(1.5f);
    view->ShakeGift();
    ASSERT_EQ(words->Color.A, 1);
    EXPECT_FALSE(words->Self().WorldRect().Overlaps(claim->WorldRect())) << "the words stand where the button comes";

    // The opening runs in real time, as the window's own tweens do.
    Time::SetScale(0);
    view->ShowReward(false);
    Loop::Run(2 / 60.f);
    EXPECT_GT(gift.Alpha, 0);
    EXPECT_GT(rewards.Alpha, 0) << "the rewards wait for the gift to go";
    Loop::Run(2 / 60.f);
    for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(0))
        EXPECT_EQ(label.Covered, "") << label.Text << " under " << label.Covered << " as the gift opens";
    // It gathers itself before it bursts.
    Loop::Run(0.25f);
    EXPECT_EQ(gift.Alpha, 0) << "the gift stays behind its rewards while the game's clock stands";
    const Handle<Node> opening = view->Self().Find("Opening");
    ASSERT_TRUE(opening);
    EXPECT_GT(opening->GetInChildren<Image>()->Color.A, 0.3f) << "the gift goes without bursting open";
    EXPECT_EQ(words->Color.A, 0);
    EXPECT_FALSE(rewards.Interactable) << "claimable before its panel has faded in";
    Loop::Run(0.1f);
    EXPECT_EQ(rewards.Alpha, 1);
    EXPECT_TRUE(rewards.Interactable);

    view->Setup({}, 1, GiftSize::Big, false, false, {}, std::nullopt, {});
    view->ShowReward(false);
    Loop::Run(2 / 60.f);
    EXPECT_GT(rewards.Alpha, 0) << "a reward without a gift waits for nothing";
}

// The window also comes while the game stands paused: its gift bursts into sparks that fly out and are gone on the
// real clock, as its tweens run. Closing it takes the opening's flash and sparks with it, those in flight at once and
// those still to come before they come.
TEST_F(RewardWindowsTest, TheGiftsSparksFlyWhileTheClockStandsAndGoWithTheWindow) {
    const auto view = Kit::View<ClaimRewardView>(Root);
    const Handle<Node> opening = view->Self().Find("Opening");
    ASSERT_TRUE(opening);
    const Image& flash = *opening->GetInChildren<Image>();
    const ParticleSystem& sparks = *opening->GetInChildren<ParticleSystem>();
    const auto open = [&] {
        view->ItemAt(0)->Setup({.Sprite = Sprite("emoji/coin"), .Amount = 100, .RewardType = RewardType::Coins}, false,
                               true);
        view->Setup(Sprite("emoji/wrapped-gift"), 1, GiftSize::Big, false, false, {}, std::nullopt, {});
        view->Enable();
        view->SetPreShow(Root->WorldRect().Center());
        view->ShowBg();
        view->ShowGift();
        Loop::Run(1.5f);
        view->ShakeGift();
        view->ShowReward(false);
    };
    Time::SetScale(0);
    open();
    Loop::Run(0.15f);
    EXPECT_GT(sparks.ParticleCount(), 0) << "the gift opens without its sparks";
    Loop::Run(1);
    EXPECT_EQ(sparks.ParticleCount(), 0) << "the sparks hang in the air";

    // Closed in the middle of the burst.
    open();
    Loop::Run(0.15f);
    ASSERT_GT(sparks.ParticleCount(), 0);
    ASSERT_GT(flash.Color.A, 0);
    view->HideView();
    Loop::Run(1 / 60.f);
    EXPECT_EQ(flash.Color.A, 0);
    EXPECT_FALSE(sparks.IsPlaying()) << "sparks outlive the window";

    // Closed at the tap, before the burst.
    open();
    Loop::Run(1 / 60.f);
    view->HideView();
    Loop::Run(0.2f);
    EXPECT_EQ(flash.Color.A, 0) << "the flash comes after the window has closed";
    EXPECT_FALSE(sparks.IsPlaying());
    Time::SetScale(1);
}

}  // namespace
}  // namespace Code
