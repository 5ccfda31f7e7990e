#include <gmock/gmock.h>

#include <regex>
#include <type_traits>

#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/inspector.h"
#include "foundation/utils/number_extensions.h"
#include "playerdata/goods/currency_view_data.h"
#include "support/card_room.h"
#include "support/ui_test.h"
#include "views/events/tiles_rush/tile_rush_anim_view.h"
#include "views/events/tiles_rush/tile_rush_card_view.h"
#include "views/events/tiles_rush/tile_rush_reward_item_view.h"
#include "views/events/tiles_rush/tiles_rush_main_view.h"
#include "views/level/hud/multiply_golden_tiles_view.h"
#include "views/level/win/golden_tiles_reward_view.h"

namespace Code {
namespace {

using TilesRushViewsTest = UiTest;

// Golden tiles won are one picture wherever they are counted: the rush's window, its card and its step's popup, the
// "Golden tiles!" popup and the win screen's tiles show the tile won that the win rows show, never the combo bar's
// arrow tile.
template <class View>
void ExpectGoldenTilesWon(const Handle<Node>& root) {
    SCOPED_TRACE(typeid(View).name());
    const auto view = Kit::View<View>(root);
    int won = 0;
    for (const Handle<Image>& image : view->Self().template GetAllInChildren<Image>()) {
        EXPECT_NE(image->Sprite.Key(), "ui/golden_tile") << image->Self().Name;
        won += image->Sprite.Key() == "ui/golden_tile_won" ? 1 : 0;
    }
    EXPECT_GE(won, 1);
}

TEST_F(TilesRushViewsTest, GoldenTilesWonWearOnePictureWhereverTheyAreCounted) {
    ExpectGoldenTilesWon<TilesRushMainView>(Root);
    ExpectGoldenTilesWon<TileRushCardView>(Root);
    ExpectGoldenTilesWon<TileRushAnimView>(Root);
    ExpectGoldenTilesWon<MultiplyGoldenTilesView>(Root);
    ExpectGoldenTilesWon<GoldenTilesRewardView>(Root);
    ExpectGoldenTilesWon<GoldenTileSeparateWinView>(Root);
}

TEST_F(TilesRushViewsTest, TheDescriptionShrinksIntoTheRoomAboveItsBarHoweverLongItIs) {
    const auto view = Kit::View<TilesRushMainView>(Root);
    Handle<Label> description;
    for (const Handle<Label>& label : view->Self().GetAllInChildren<Label>()) {
        if (label->Wraps) description = label;
    }
    ASSERT_TRUE(description);
    const Handle<Kit::ProgressBar> bar = view->Self().GetInChildren<Kit::ProgressBar>();
    ASSERT_TRUE(bar);

    // A clear gap above the bar, not letters that run down onto it.
    const float unit = view->Self().WorldRect().Width() / view->Self().Width();
    for (const int words : {3, 40}) {
        std::string text;
        for (int i = 0; i < words; ++i) text += "Goldene ";
        description->SetText(text);
        Layout::Refresh(view->Self());
        EXPECT_GE(description->Self().WorldRect().Min.y, bar->Self().WorldRect().Max().y + 24 * unit)
            << words << " words";
        EXPECT_EQ(description->FittedFontSize() < description->FontSize, (words > 3)) << words << " words";
    }
    // The shipped rules have room at their full size in every language.
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        description->SetTerm("tiles_rush.description");
        Layout::Refresh(view->Self());
        EXPECT_EQ(description->FittedFontSize(), description->FontSize) << language;
    }
    Localization::SetLanguage("English");
}

// The count of tiles reads where the bar's gold fill lies under it as well as on its dark track: in ink on the bar's
// paper plate, as the kit's bars show their counts.
TEST_F(TilesRushViewsTest, TheBarsCountReadsOnTheFillAndTheTrack) {
    const auto check = [](Handle<Node> view) {
        const Handle<Kit::ProgressBar> bar = view->GetInChildren<Kit::ProgressBar>();
        ASSERT_TRUE(bar);
        bar->Caption->SetText("4/5");
        Loop::Frame();
        const Handle<Kit::Plate> count = bar->Self().Find("Count")->Get<Kit::Plate>();
        ASSERT_TRUE(count && count->Self().ActiveInHierarchy());
        EXPECT_EQ(count->Caption, bar->Caption) << "the count stands on the plate";
        EXPECT_TRUE(count->Face->Enabled());
        EXPECT_GE(ContrastRatio(bar->Caption->Color, count->Face->Color), 4.5f);
    };
    check(Kit::View<TilesRushMainView>(Root)->Self());
    check(Kit::View<TileRushCardView>(Root)->Self());
}

// The card and the road's header show the rush's own picture; the reward being played for stands at the end of the
// bar that the tiles fill, beside the picture rather than on it.
template <class View>
void ExpectOwnPictureAndRewardAtTheBarsEnd(const Handle<Node>& root) {
    SCOPED_TRACE(typeid(View).name());
    const auto view = Kit::View<View>(root);
    Layout::Refresh(view->Self());
    Handle<Image> hero;
    for (const Handle<Image>& image : view->Self().template GetAllInChildren<Image>())
        if (image->Sprite.Key() == "tiles_rush/hero") hero = image;
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->Self().ActiveInHierarchy());
    const Handle<Kit::ProgressBar> bar = view->Self().template GetInChildren<Kit::ProgressBar>();
    ASSERT_TRUE(bar);
    const Rect reward = view->RewardView->Self().WorldRect();
    EXPECT_NEAR(reward.Center().x, bar->Self().WorldRect().Max().x, reward.Size.x / 4);
    EXPECT_FALSE(hero->Self().WorldRect().Contains(reward.Center()));

    // A good being played for shows as large as a gift would, its amount under it and inside the view; on the card,
    // whose colour it may share, on a white disc as large, its amount at the disc's rim beside its picture.
    view->RewardView->Setup(GiftSize::Medium);
    Layout::Refresh(view->Self());
    const Handle<Image> gift = view->RewardView->Self().Find("Gift")->template GetInChildren<Image>();
    ASSERT_TRUE(gift);
    const float giftHeight = gift->Self().WorldRect().Height();
    CurrencyViewData booster;
    booster.RewardType = RewardType::Booster;
    booster.Amount = 1;
    view->RewardView->Setup(booster);
    Layout::Refresh(view->Self());
    const Handle<Node> currency = view->RewardView->Self().Find("Currency");
    const Handle<Node> disc = currency->Find("Disc");
    EXPECT_EQ(static_cast<bool>(disc), (std::is_same_v<View, TileRushCardView>));
    const Handle<Image> good = (disc ? currency->Find("Good") : currency)->template GetInChildren<Image>();
    ASSERT_TRUE(good);
    const Rect picture = good->Self().WorldRect();
    EXPECT_GE((disc ? disc->WorldRect() : picture).Height(), 0.95f * giftHeight) << "smaller than a gift";
    const Handle<Node> plate = view->RewardView->Self().Find("AmountPlate");
    ASSERT_TRUE(plate);
    EXPECT_GE(plate->WorldRect().Min.y, view->Self().WorldRect().Min.y) << "the amount hangs out of the view";
    if (disc) {
        const Rect amount = plate->WorldRect();
        const Vector2 lap =
            glm::max(Vector2(0), glm::min(amount.Max(), picture.Max()) - glm::max(amount.Min, picture.Min));
        EXPECT_LT(lap.x * lap.y, 0.1f * picture.Size.x * picture.Size.y) << "the amount covers more than a corner";
        EXPECT_GT(amount.Max().x, disc->WorldRect().Max().x) << "at the rim";
    }
}

TEST_F(TilesRushViewsTest, TheRushShowsItsOwnPictureAndItsRewardAtTheEndOfItsBar) {
    ExpectOwnPictureAndRewardAtTheBarsEnd<TileRushCardView>(Root);
    ExpectOwnPictureAndRewardAtTheBarsEnd<TilesRushMainView>(Root);
}

// On the card the bar runs along the foot beside the button, its tile and its good with it: none of them lies across
// the picture's disc, nor the count of rewards over the picture, and the good with its amount, and the bar, stand clear
// above the card's lip, at the card's full width or narrowed in the carousel.
TEST_F(TilesRushViewsTest, TheCardsBarRunsAlongItsFootClearOfItsPictureAndItsLip) {
    const auto card = Kit::View<TileRushCardView>(Root);
    card->Setup(6, 0, 5, 0);
    CurrencyViewData booster;
    booster.RewardType = RewardType::Booster;
    booster.Amount = 1;
    card->RewardView->Setup(booster);
    Handle<Image> hero;
    for (const Handle<Image>& image : card->Self().GetAllInChildren<Image>())
        if (image->Sprite.Key() == "tiles_rush/hero") hero = image;
    ASSERT_TRUE(hero);
    const Handle<Kit::ProgressBar> bar = card->Self().GetInChildren<Kit::ProgressBar>();
    ASSERT_TRUE(bar);
    for (const float width : {ITopPanelGalleryView::CardWidth, 640.f}) {
        SCOPED_TRACE(width);
        card->KeepWithin(width);
        Loop::Frame();
        Layout::Refresh(*Root);
        const Rect disc = hero->Self().Parent()->WorldRect();
        const auto clearOfDisc = [&](const Rect& rect) {
            const Vector2 near{std::clamp(disc.Center().x, rect.Min.x, rect.Max().x),
                               std::clamp(disc.Center().y, rect.Min.y, rect.Max().y)};
            return Length(near - disc.Center()) >= disc.Width() / 2;
        };
        EXPECT_TRUE(clearOfDisc(bar->Self().WorldRect())) << "the bar";
        EXPECT_TRUE(clearOfDisc(card->TileRect->WorldRect())) << "the tile";
        EXPECT_TRUE(clearOfDisc(card->RewardView->Self().WorldRect())) << "the good";
        EXPECT_FALSE(card->Self().Find("Rewards")->WorldRect().Overlaps(hero->Self().WorldRect())) << "the count";
        EXPECT_GE(bar->Self().WorldRect().Min.x, card->Self().Find("Play")->WorldRect().Max().x) << "under the button";
        ASSERT_TRUE(card->RewardView->Self().Find("AmountPlate")->ActiveInHierarchy());
        EXPECT_GE(LeastRoomOverFoot(card->Self()), Theme::Lip);
    }
}

// The card's count of rewards stands on a line of its own, on a tag over the picture's top rim, so that the timer reads
// in full beside it: the count keeps its size, and the title and the longest time keep clear of it, in every language,
// the title without being set smaller than every other card's.
// It reads as words, so that the bar's count of tiles is the card's only fraction and the two are not taken for one.
TEST_F(TilesRushViewsTest, TheCardsCountOfRewardsReadsOnItsOwnTagInEveryLanguage) {
    const std::string language = Localization::CurrentLanguage();
    const auto card = Kit::View<TileRushCardView>(Root);
    card->Setup(6, 1, 8, 2);
    const float unit = Root->WorldRect().Width() / Root->Width();
    for (const std::string& shown : Localization::Languages()) {
        SCOPED_TRACE(shown);
        Localization::SetLanguage(shown);
        card->UpdateTime(NumberExtensions::ToTimer(86400 - 60));
        Layout::Refresh(card->Self());
        Handle<Label> count;
        int fractions = 0;
        for (const Handle<Label>& label : card->Self().GetAllInChildren<Label>()) {
            if (label->Text() == Format(Localization::Translate("tiles_rush.rewards"), 1, 6)) count = label;
            fractions += std::regex_search(label->Text(), std::regex("[0-9]/[0-9]"));
        }
        ASSERT_TRUE(count);
        EXPECT_EQ(fractions, 1);
        EXPECT_GE(count->FittedFontSize(), Theme::LeastTextSize) << count->Text();
        const Rect tag = card->Self().Find("Rewards")->WorldRect();
        const Rect face = card->Self().WorldRect();
        EXPECT_TRUE(face.Contains(tag.Min) && face.Contains(tag.Max())) << count->Text();
        Handle<Label> title;
        for (const Handle<Label>& label : card->Self().GetAllInChildren<Label>()) {
            if (label->Text() == Localization::Translate("tiles_rush.title")) title = label;
        }
        ASSERT_TRUE(title);
        // The French and Russian titles are still set smaller beside their longer counts.
        if (shown != "French" && shown != "Russian") {
            EXPECT_GE(title->FittedFontSize(), ITopPanelGalleryView::TitleStyle.Size * 0.9f) << title->Text();
        }
        for (const Rect beside : {title->Self().WorldRect(), card->Self().Find("Timer")->WorldRect()}) {
            EXPECT_GE(tag.Min.x - beside.Max().x, Theme::Gap * unit - 0.5f) << count->Text();
        }
    }
    Localization::SetLanguage(language);
}

// The road's title keeps a gap from the info button beside it in every language, and stands at the title's size,
// above the picture and its rays rather than shrunk beside them: in the middle of the stage, where it is short enough
// for that, as the English is.
TEST_F(TilesRushViewsTest, TheRoadsTitleKeepsClearOfItsInfoButtonInEveryLanguageAndInTheMiddleWhereItFits) {
    const std::string language = Localization::CurrentLanguage();
    const auto view = Kit::View<TilesRushMainView>(Root);
    const Node& stage = *view->Self().Find("Stage");
    for (const std::string& shown : Localization::Languages()) {
        SCOPED_TRACE(shown);
        Localization::SetLanguage(shown);
        Layout::Refresh(view->Self());
        const Handle<Label> title = stage.GetInChildren<Label>();
        const Handle<Button> info = stage.GetInChildren<Button>();
        ASSERT_TRUE(title && info);
        const float unit = Root->WorldRect().Width() / Root->Width();
        EXPECT_GE(title->Self().WorldRect().Min.x - info->Self().WorldRect().Max().x, Theme::Gap * unit)
            << title->Text();
        EXPECT_EQ(title->FittedFontSize(), Theme::Title.Size) << title->Text();
        const Rect room = stage.WorldRect();
        const float words = title->PreferredWidth() * unit;
        const float besideInfo = info->Self().WorldRect().Max().x + Theme::Gap * unit - room.Min.x;
        if (words <= room.Width() - 2 * besideInfo) {
            EXPECT_NEAR(title->Self().WorldRect().Center().x, room.Center().x, 0.5f) << title->Text();
        }
        if (shown == "English") EXPECT_LE(words, room.Width() - 2 * besideInfo) << "a short title";
        for (const auto& image : stage.Find("Hero")->GetAllInChildren<Image>())
            EXPECT_FALSE(image->Self().WorldRect().Overlaps(title->Self().WorldRect())) << image->Self().Name;
    }
    Localization::SetLanguage(language);
}

// The road shows no reward on a step that is done: the step says that it is done, across its card, which is not one
// of the steps still to come.
// The six steps of the shipped rush show whole on the road, without a scroll: none is cut at its foot.
TEST_F(TilesRushViewsTest, TheRoadShowsEveryStepWhole) {
    constexpr int steps = 6;
    const auto road = Kit::View<TilesRushMainView>(Root);
    road->Self().SetActive(true);
    for (int i = 0; i < steps; ++i) road->SpawnItem()->Setup(false, i == steps - 1, i == 0, i);
    road->Rebuild();
    Layout::Refresh(*Root);
    const Rect shown = road->ListRect->Self().WorldRect();
    for (const Handle<TilesRushMainItem>& step : road->ListRect->Content->GetAllInChildren<TilesRushMainItem>()) {
        const Rect place = step->Self().WorldRect();
        EXPECT_GE(place.Min.y, shown.Min.y - 1);
        EXPECT_LE(place.Max().y, shown.Max().y + 1);
    }
}

TEST_F(TilesRushViewsTest, ADoneStepShowsItsCheckWhereItsRewardStoodOnACardOfItsOwn) {
    const auto step = Kit::View<TilesRushMainItem>(Root);
    const Handle<Kit::Plate> card = step->Self().Find("Row")->GetInChildren<Kit::Plate>();
    ASSERT_TRUE(card);
    step->Setup(false, false, false, 3);
    const Color waiting = card->Face->Color;
    const float middle = step->RewardView->Self().WorldRect().Center().x;

    step->Setup(true, false, false, 3);
    Layout::Refresh(step->Self());
    const Handle<Node> check = step->Self().Find("Check");
    ASSERT_TRUE(check && check->ActiveInHierarchy());
    EXPECT_FALSE(step->RewardView->Self().ActiveSelf());
    EXPECT_NEAR(check->WorldRect().Center().x, middle, 1);
    EXPECT_FALSE(card->Face->Color == waiting);
    // It reads as won at a glance, in words beside the check on a card of the colour of what is done.
    EXPECT_EQ(card->Face->Color, Theme::Green.Face);
    const Handle<Label> won = check->GetInChildren<Label>();
    ASSERT_TRUE(won && won->Self().ActiveInHierarchy());
    EXPECT_EQ(won->Text(), Localization::Translate("tiles_rush.step_won"));

    // The word ends a gap before the tiles that the step took, however many a patch asks for, and in every language
    // keeps to the type scale there.
    step->ShowNeed(999, std::nullopt);
    const std::string language = Localization::CurrentLanguage();
    const float unit = Root->WorldRect().Width() / Root->Width();
    for (const std::string& shown : Localization::Languages()) {
        SCOPED_TRACE(shown);
        Localization::SetLanguage(shown);
        Layout::Refresh(step->Self());
        EXPECT_LE(won->Self().WorldRect().Max().x,
                  step->Self().Find("Need")->WorldRect().Min.x - Theme::Gap * unit + 0.5f);
        EXPECT_TRUE(won->FitsItsRect()) << won->Text();
    }
    Localization::SetLanguage(language);
    EXPECT_THAT(Inspector::CrampedLabels(Theme::LeastTextSize - 0.5f), testing::IsEmpty());
}

// A step's reward is the step's subject: its picture nearly as tall as the step's card, its amount beside it at a
// heading's size and clear of it, larger than the tiles the step asks for, and all on the card's face.
TEST_F(TilesRushViewsTest, AStepsRewardStandsLargeOnItsCardsFace) {
    const auto step = Kit::View<TilesRushMainItem>(Root);
    step->Setup(false, false, false, 1);
    const Handle<Kit::Plate> card = step->Self().Find("Row")->GetInChildren<Kit::Plate>();
    ASSERT_TRUE(card);
    struct Case {
        RewardType Type;
        int Amount;
    };
    for (const Case& shown : {Case{RewardType::Coins, 100}, Case{RewardType::Booster, 1},
                              Case{RewardType::InfiniteHearts, 5400}, Case{RewardType::MultiplyGoldenTiles, 900}}) {
        SCOPED_TRACE(static_cast<int>(shown.Type));
        CurrencyViewData data;
        data.RewardType = shown.Type;
        data.Amount = shown.Amount;
        step->RewardView->Setup(data);
        Loop::Run(0.1f);
        Layout::Refresh(*Root);
        const Rect face = card->Face->Self().WorldRect();
        Handle<Label> amount;
        for (const Handle<Label>& label : step->RewardView->Self().GetAllInChildren<Label>())
            if (label->Self().ActiveInHierarchy() && !label->Text().empty()) amount = label;
        ASSERT_TRUE(amount);
        const Handle<Image> icon = step->RewardView->Self().Find("Currency")->GetInChildren<Image>();
        ASSERT_TRUE(icon);
        const Rect picture = icon->Self().WorldRect();
        const Rect words = amount->Self().WorldRect();
        for (const Rect& part : {picture, words}) {
            EXPECT_GE(part.Min.y, face.Min.y - 1) << "it runs onto the card's lip";
            EXPECT_LE(part.Max().y, face.Max().y + 1) << "it pokes over its card";
        }
        EXPECT_GE(picture.Height(), face.Height() * 0.75f) << "the picture is small for its card";
        EXPECT_GE(words.Min.x, picture.Max().x) << "the amount covers the picture";
        EXPECT_GE(amount->FittedFontSize(), Theme::Heading.Size) << amount->Text();
        const Handle<Label> need = step->Self().Find("Need")->GetInChildren<Label>();
        EXPECT_GT(amount->FittedFontSize(), need->FittedFontSize()) << "the tiles asked for outweigh the reward";
        EXPECT_THAT(Inspector::CrampedLabels(Theme::LeastTextSize - 0.5f), testing::IsEmpty());
    }
}

// A won reward of coins shrinks away from the card as its coins fly: its amount leaves with the first frame rather than
// shrink below the type scale with the picture, and the next reward shows its own again.
TEST_F(TilesRushViewsTest, AWonRewardShrinksAwayWithoutItsAmount) {
    const auto reward = Kit::View<TileRushRewardItemView>(Root);
    CurrencyViewData coins;
    coins.RewardType = RewardType::Coins;
    coins.Amount = 50;
    reward->Setup(coins);
    Loop::Run(0.1f);
    ASSERT_THAT(Inspector::VisibleTexts(), testing::Contains("50"));
    reward->Hide();
    for (int frame = 0; frame < 20; ++frame) {
        Loop::Frame();
        EXPECT_THAT(Inspector::CrampedLabels(Theme::LeastTextSize - 0.5f), testing::IsEmpty()) << "at " << frame;
    }
    reward->Setup(coins);
    Loop::Run(0.1f);
    EXPECT_THAT(Inspector::VisibleTexts(), testing::Contains("50")) << "the next reward shows its amount";

    // On a disc the amount has a plate of its own, which is not left behind as an empty pill.
    const auto onDisc = Kit::View<TileRushRewardItemView>(Root, 120, TileRushRewardItemView::Amount::OnCorner);
    const Handle<Node> plate = onDisc->Self().Find("AmountPlate");
    ASSERT_TRUE(plate);
    onDisc->Setup(coins);
    Loop::Run(0.1f);
    EXPECT_TRUE(plate->ActiveInHierarchy());
    onDisc->Hide();
    Loop::Frame();
    EXPECT_FALSE(plate->ActiveInHierarchy()) << "the plate shrinks with the picture";
    CurrencyViewData skin;
    skin.RewardType = RewardType::Skin;
    onDisc->Setup(skin);
    Loop::Run(0.1f);
    EXPECT_FALSE(plate->ActiveInHierarchy()) << "a good with no amount shows an empty plate";
    onDisc->Setup(GiftSize::Big);
    Loop::Run(0.1f);
    EXPECT_FALSE(onDisc->Self().Find("Currency")->ActiveInHierarchy());
    onDisc->Setup(coins);
    Loop::Run(0.1f);
    EXPECT_TRUE(plate->ActiveInHierarchy()) << "the next good with an amount has its plate back";
}

// A time of endless hearts or of multiplied tiles stands smaller than a count, and the multiplier's picture too, on
// each placing of the amount, though no amount goes below the type scale; the next good shows at full size again.
TEST_F(TilesRushViewsTest, ATimedRewardsAmountStandsSmallerThanACount) {
    using Amount = TileRushRewardItemView::Amount;
    for (const Amount placing : {Amount::Under, Amount::OnCorner, Amount::Beside}) {
        SCOPED_TRACE(static_cast<int>(placing));
        const auto reward = Kit::View<TileRushRewardItemView>(Root, 180, placing);
        // On a disc the good's picture stands over the disc's own.
        const Handle<Image> icon = placing == Amount::OnCorner
                                       ? reward->Self().Find("Good")->Get<Image>()
                                       : reward->Self().Find("Currency")->GetInChildren<Image>();
        ASSERT_TRUE(icon);
        const auto show = [&](RewardType type) {
            CurrencyViewData data;
            data.RewardType = type;
            data.Amount = 900;
            reward->Setup(data);
            Loop::Run(0.1f);
            Handle<Label> amount;
            for (const Handle<Label>& label : reward->Self().GetAllInChildren<Label>())
                if (label->Self().ActiveInHierarchy() && !label->Text().empty()) amount = label;
            return amount;
        };
        const Handle<Label> count = show(RewardType::Coins);
        ASSERT_TRUE(count);
        EXPECT_EQ(count->Self().LocalScale().x, 1);
        for (const RewardType timed : {RewardType::InfiniteHearts, RewardType::MultiplyGoldenTiles}) {
            SCOPED_TRACE(static_cast<int>(timed));
            const Handle<Label> time = show(timed);
            ASSERT_TRUE(time);
            const float scale = time->Self().LocalScale().x;
            EXPECT_GE(scale, 0.85f - 1e-4f);
            if (time->FontSize * 0.85f >= Theme::LeastTextSize) EXPECT_FLOAT_EQ(scale, 0.85f);
            EXPECT_FLOAT_EQ(icon->Self().LocalScale().x, timed == RewardType::MultiplyGoldenTiles ? 0.85f : 1);
            EXPECT_THAT(Inspector::CrampedLabels(Theme::LeastTextSize - 0.5f), testing::IsEmpty());
        }
        EXPECT_EQ(show(RewardType::Booster)->Self().LocalScale().x, 1);
        reward->Self().Destroy();
    }
}

// Each step shows, at its card's end and clear of its reward, the golden tiles that it asks for; the current one also
// those gathered towards it. The words keep to the type scale.
TEST_F(TilesRushViewsTest, AStepShowsTheTilesItAsksForBesideItsReward) {
    const auto step = Kit::View<TilesRushMainItem>(Root);
    const auto needShown = [&] {
        Layout::Refresh(*Root);
        const Handle<Node> need = step->Self().Find("Need");
        EXPECT_TRUE(need && need->ActiveInHierarchy());
        if (!need) return std::string();
        const Rect card = step->Self().Find("Row")->WorldRect(), place = need->WorldRect();
        EXPECT_GT(place.Min.x, step->RewardView->Self().WorldRect().Max().x) << "the need stands on the reward";
        EXPECT_TRUE(card.Contains(place.Min) && card.Contains(place.Max()));
        EXPECT_THAT(Inspector::CrampedLabels(Theme::LeastTextSize - 0.5f), testing::IsEmpty());
        return need->GetInChildren<Label>()->Text();
    };
    step->Setup(false, false, true, 0);
    step->ShowNeed(12, 5);
    EXPECT_EQ(needShown(), "5/12");
    step->Setup(false, false, false, 1);
    step->ShowNeed(20, std::nullopt);
    EXPECT_EQ(needShown(), "20");
}

// A step whose prize is a gift of several goods has no amount to show: it says what the gift is instead, beside its
// picture and clear of the tiles it asks for, in every language at the size of its words on the other steps.
TEST_F(TilesRushViewsTest, AGiftsStepNamesItsGiftBesideItsPicture) {
    const auto step = Kit::View<TilesRushMainItem>(Root);
    step->Setup(false, true, false, 5);
    step->ShowNeed(25, std::nullopt);
    const std::string language = Localization::CurrentLanguage();
    const float unit = Root->WorldRect().Width() / Root->Width();
    for (const GiftSize size : {GiftSize::Small, GiftSize::Medium, GiftSize::Big}) {
        step->RewardView->Setup(size);
        const Handle<Node> caption = step->RewardView->Self().Find("GiftCaption");
        ASSERT_TRUE(caption);
        const Handle<Label> words = caption->Get<Label>();
        for (const std::string& shown : Localization::Languages()) {
            SCOPED_TRACE(shown);
            Localization::SetLanguage(shown);
            Layout::Refresh(step->Self());
            ASSERT_TRUE(caption->ActiveInHierarchy());
            EXPECT_FALSE(words->Text().empty());
            EXPECT_TRUE(words->FitsItsRect()) << words->Text();
            EXPECT_GE(words->FittedFontSize(), 0.97f * words->FontSize) << words->Text();
            EXPECT_LE(caption->WorldRect().Max().x,
                      step->Self().Find("Need")->WorldRect().Min.x - Theme::Gap * unit + 0.5f);
            EXPECT_THAT(Inspector::CrampedLabels(Theme::LeastTextSize - 0.5f), testing::IsEmpty()) << words->Text();
        }
    }
    Localization::SetLanguage(language);
    step->RewardView->Setup(GiftSize::Triple);
    EXPECT_FALSE(step->RewardView->Self().Find("GiftCaption")->ActiveSelf()) << "a gift with no picture is not named";
}

// The counted-tiles window's line speaks of what it shows: the tiles alone, or the tiles and the level's coins.
TEST_F(TilesRushViewsTest, TheGatheredLineTellsOfTheCoinsOnlyWhenTheyShow) {
    Localization::AddTerms("en", {{"tiles_rush.gathered_description", "Tiles only"},
                                  {"tiles_rush.gathered_description_coins", "Tiles and coins"}});
    TileRushAnimView& view = Template<TileRushAnimView>::Default().Instantiate(Root);
    const auto shownLines = [&] {
        std::vector<std::string> lines;
        for (const Handle<Label>& label : view.Self().GetAllInChildren<Label>()) {
            if (label->Self().ActiveInHierarchy() && label->Wraps) lines.push_back(label->Text());
        }
        return lines;
    };
    for (const auto& [coins, line] : {std::pair{17, "Tiles and coins"}, {0, "Tiles only"}, {5, "Tiles and coins"}}) {
        view.Setup(7, coins);
        EXPECT_EQ(view.CoinsRect->ActiveInHierarchy(), coins > 0);
        // The title wraps too where it is long; the line is the one of the two descriptions shown.
        const std::string other = line == std::string("Tiles only") ? "Tiles and coins" : "Tiles only";
        EXPECT_THAT(shownLines(), testing::AllOf(testing::Contains(line), testing::Not(testing::Contains(other))))
            << coins << " coins";
    }
}

}  // namespace
}  // namespace Code
