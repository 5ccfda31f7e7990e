#include <regex>

#include "content/assets/game_assets.h"
#include "content/configs/bank_config.h"
#include "content/configs/boosters_config.h"
#include "content/configs/game_config.h"
#include "content/configs/piggy_bank_config.h"
#include "content/data/bank_bundle.h"
#include "engine/text/localization.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "meta/popup_state_machine.h"
#include "platform/store/store.h"
#include "play/economy_test.h"
#include "playerdata/goods/goods.h"
#include "sdks/analytics/economy_events.h"
#include "shop/bank/bank_bundle_view.h"
#include "shop/bank/bank_card_kit.h"
#include "shop/bank/bank_controller.h"
#include "shop/bank/bank_item_view.h"
#include "shop/bank/bank_rewarded_coins_view.h"
#include "shop/bank/bank_view.h"
#include "shop/piggy/piggy_bank_card_view.h"
#include "shop/piggy/piggy_bank_view.h"
#include "states/level/win/level_end_reward_controller.h"
#include "support/shown_goods.h"
#include "ui/kit/cards.h"
#include "ui/kit/kit.h"
#include "ui/kit/scroll_edge_fade.h"
#include "ui/popups/popup_shower.h"
#include "ui/widgets/fly_animation_view.h"

namespace Code {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using BankTest = EconomyTest;

TEST_F(BankTest, ABundleIsGivenOnceAndAnItemAnyTime) {
    BankConfig& config = *Configs().BankConfig;
    for (BankItemData& item : config.Items) item.Reward = New<Coins>(7);
    const int before = Balance();
    Press("CoinsBarView/Coins");
    EXPECT_THAT(Reported("offer", "offer_id"), ElementsAre(config.Bundles[0], config.Bundles[1]));

    Press("BankBundleView/Price");
    EXPECT_FALSE(Shows("BankView"));
    EXPECT_THAT(Reported("pop_up", "result"), ElementsAre("buy"));
    ASSERT_EQ(Model().PurchasedBundles.Count(), 1);
    const std::string bought = *Model().PurchasedBundles.begin();
    const int afterBundle = before + Get<GameAssets>().Bundles.At(bought)->LeftItem.Item->Amount();
    EXPECT_EQ(ShownCoins(), afterBundle);

    Driver().TakeEvents();
    Press("CoinsBarView/Coins");
    EXPECT_THAT(Reported("offer", "offer_id"), Not(Contains(bought)));
    Press("BankItemView/Price");
    EXPECT_EQ(ShownCoins(), afterBundle + 7);

    Press("CoinsBarView/Coins");
    Do("back");
    Driver().Wait(0.5);
    EXPECT_FALSE(Shows("BankView"));
    EXPECT_FALSE(Shows("ExitView"));
}

// A bundle's goods, main ones and boosters alike, take cells of one size, whether it holds four goods or five.
TEST_F(BankTest, EveryGoodOfABundleTakesACellOfOneSize) {
    Press("CoinsBarView/Coins");
    int bundles = 0;
    for (const auto& bundle : Engine::Node::World().GetAllInChildren<BankBundleView>()) {
        if (!bundle->Self().ActiveInHierarchy()) continue;
        ++bundles;
        std::vector<Rect> cells;
        for (const auto& cell : bundle->Self().GetAllInChildren<Kit::RewardIcon>()) {
            if (cell->Self().ActiveInHierarchy()) cells.push_back(cell->Self().WorldRect());
        }
        ASSERT_GE(cells.size(), 4u);
        for (const Rect& cell : cells) {
            EXPECT_NEAR(cell.Width(), cells[0].Width(), 0.5f) << bundle->BundleId;
            EXPECT_NEAR(cell.Center().y, cells[0].Center().y, 0.5f) << bundle->BundleId;
        }
    }
    EXPECT_EQ(bundles, 2);
}

// Scrolled, a card that the list's top cuts under the bar fades into the page there, over more than a card's head,
// instead of being sliced; at rest at the top nothing is shaded.
TEST_F(BankTest, ACardCutUnderTheBarFadesIntoThePage) {
    Press("CoinsBarView/Coins");
    const auto bank = Engine::Node::World().GetInChildren<BankView>();
    ASSERT_TRUE(bank);
    const Handle<ScrollEdgeFade> fades = bank->ScrollView()->GetInChildren<ScrollEdgeFade>();
    ASSERT_TRUE(fades && fades->Top);
    const Rect list = bank->ScrollView()->WorldRect(), fade = fades->Top->Self().WorldRect();
    EXPECT_NEAR(fade.Max().y, list.Max().y, 0.5f) << "the fade stands at the list's top, under the bar";
    EXPECT_GE(fades->Top->Self().Height(), 104) << "as tall as a bundle's head";
    EXPECT_LT(fades->Top->Gradient.value_or(CornerColors{}).TopLeft.A, 0.05f) << "nothing is hidden yet";

    Do("wheel 225 600 -5");
    Driver().Wait(1);
    ASSERT_TRUE(fades->Top->Gradient);
    EXPECT_GT(fades->Top->Gradient->TopLeft.A, 0.95f) << "the cut card is hidden at the edge";
    EXPECT_LT(fades->Top->Gradient->BottomLeft.A, 0.05f);
}

// A bundle's booster stands as what it gives, whether or not the player can use it yet: a card looks the same before
// its boosters open as after, with no lock on them and no line about one.
TEST_F(BankTest, ABundlesBoostersLookTheSameBeforeTheyOpenAsAfter) {
    List<List<std::string>> seen;
    for (const int won : {1000, 0}) {
        Model().NonRestartCompleteCount = won;
        Press("CoinsBarView/Coins");
        seen.Add(ShownLooks<BankBundleView>());
        Do("back");
        Do("wait 1");
    }
    ASSERT_FALSE(seen[0].IsEmpty());
    EXPECT_EQ(seen[1], seen[0]) << "with their boosters still locked";
}

// A bundle bought in the menu shows what it gave: each of its boosters pops up where it was bought and flies off to the
// gallery's tab, as its coins fly to their counter, though the menu has no booster bar to land on.
TEST_F(BankTest, ABundlesBoostersBoughtInTheMenuAreSeenLanding) {
    List<Sprite> boosters;
    for (const auto& entry : Configs().BoostersConfig->SpritesForBoosters) boosters.Add(entry.Sprite);
    Press("CoinsBarView/Coins");
    Do("press BankBundleView/Price");
    int seen = 0;
    Driver().WaitUntil(
        [&] {
            int flying = 0;
            for (const auto& view : Engine::Node::World().GetAllInChildren<FlyAnimationView>()) {
                if (!view->Self().ActiveInHierarchy()) continue;
                for (const auto& image : view->Self().GetAllInChildren<Image>()) {
                    if (boosters.Contains(image->Sprite)) ++flying;
                }
            }
            seen = std::max(seen, flying);
            return false;
        },
        2);
    EXPECT_GE(seen, 1);
    EXPECT_TRUE(Shows("GalleryView"));
}

// A good's amount reads one way on every card: coins as a sum, anything else as a count. Under a bundle's pack of
// coins, the coin stands before the sum, since the pack's picture alone does not say what "250" are.
TEST_F(BankTest, EveryAmountIsASumOfCoinsOrACount) {
    Press("CoinsBarView/Coins");
    const std::regex sum("[0-9][0-9,]*");
    const std::regex coins(TextSpriteIds::GetSpriteText(TextSpriteID::Coin) + "\u00A0[0-9][0-9,]*");
    const std::regex count("x[0-9]+");
    for (const auto& bundle : Engine::Node::World().GetAllInChildren<BankBundleView>()) {
        const Ref<BankBundle> data = Get<GameAssets>().Bundles.At(bundle->BundleId);
        std::vector<std::string> amounts;
        for (const auto& cell : bundle->Self().GetAllInChildren<Kit::RewardIcon>()) {
            if (cell->Self().ActiveInHierarchy()) amounts.push_back(cell->Amount->Text());
        }
        ASSERT_EQ(amounts.size(), 2u + data->Boosters.Count()) << bundle->BundleId;
        const Ref<ICurrency> goods[] = {data->LeftItem.Item, data->RightItem.Item};
        for (size_t i = 0; i < amounts.size(); ++i) {
            const bool isCoins = i < 2 && goods[i].Is<Coins>();
            EXPECT_TRUE(std::regex_match(amounts[i], isCoins ? coins : count))
                << bundle->BundleId << ": " << amounts[i];
        }
    }
    for (const auto& item : Engine::Node::World().GetAllInChildren<BankItemView>()) {
        const bool isCoins = item->ItemData.Reward.Is<Coins>();
        bool matches = false;
        for (const auto& label : item->Self().GetAllInChildren<Label>()) {
            matches |= std::regex_match(label->Text(), isCoins ? sum : count);
        }
        EXPECT_TRUE(matches) << item->ItemData.Price;
    }
}

bool ShowsText(const Node& card, const std::string& text) {
    for (const auto& label : card.GetAllInChildren<Label>()) {
        if (label->Self().ActiveInHierarchy() && label->Text() == text) return true;
    }
    return false;
}

float Dollars(const std::string& price) {
    return price.starts_with('$') ? std::stof(price.substr(1)) : 0;
}

// Each card carries its price as the store lists it, and a dearer pack of one good gives more of it at less for each
// one, and more than the ad pays; a bundle, which gives other goods besides its coins, costs more than a pack of fewer
// coins.
TEST_F(BankTest, EveryCardShowsItsPriceAndADearerPackGivesMore) {
    Press("CoinsBarView/Coins");
    std::vector<std::pair<float, int>> bundles;
    for (const auto& bundle : Engine::Node::World().GetAllInChildren<BankBundleView>()) {
        const Ref<BankBundle> data = Get<GameAssets>().Bundles.At(bundle->BundleId);
        const std::string& product = data->Price;
        EXPECT_GT(Dollars(Platform::Store::PriceLabel(product, "en")), 0) << product;
        EXPECT_TRUE(ShowsText(bundle->Self(), Platform::Store::PriceLabel(product, "en"))) << product;
        ASSERT_TRUE(data->LeftItem.Item.Is<Coins>()) << product;
        bundles.emplace_back(Dollars(Platform::Store::PriceLabel(product, "en")), data->LeftItem.Item->Amount());
    }
    std::map<RewardType, std::vector<std::pair<float, int>>> packs;
    for (const auto& item : Engine::Node::World().GetAllInChildren<BankItemView>()) {
        const std::string price = Platform::Store::PriceLabel(item->ItemData.Price, "en");
        EXPECT_GT(Dollars(price), 0) << item->ItemData.Price;
        EXPECT_TRUE(ShowsText(item->Self(), price)) << item->ItemData.Price;
        packs[item->ItemData.Reward->RewardType()].emplace_back(Dollars(price), item->ItemData.Reward->Amount());
    }
    ASSERT_EQ(packs.size(), 2u);
    for (auto& [type, sizes] : packs) {
        std::ranges::sort(sizes);
        for (size_t i = 1; i < sizes.size(); ++i) {
            EXPECT_GT(sizes[i].second, sizes[i - 1].second) << sizes[i].first;
            EXPECT_LT(sizes[i].first / sizes[i].second, sizes[i - 1].first / sizes[i - 1].second)
                << "a pack of " << sizes[i].second << " at " << sizes[i].first << " is dearer for each one";
        }
    }
    EXPECT_GT(packs[RewardType::Coins].front().second, Configs().BankConfig->RewardedCoinsCount);
    ASSERT_FALSE(bundles.empty());
    for (const auto& [price, coins] : bundles) {
        for (const auto& [packPrice, packCoins] : packs[RewardType::Coins]) {
            if (packCoins <= coins) EXPECT_GT(price, packPrice) << coins << " coins and more, against " << packCoins;
        }
    }
}

// A bundle on sale shows, beside its discount, the price it had before, as the store writes its prices: the sum that
// the discount takes off, up to the store's usual ending.
TEST_F(BankTest, ABundleOnSaleShowsItsPriceBeforeTheSale) {
    const std::array<const char*, 3> cases[] = {
        {"$4.99", "50", "$9.99"},
        {"4,99\u00A0$", "50", "9,99\u00A0$"},
        {"US$\u00A01,99", "30", "US$\u00A02,99"},
        {"$1,234.50", "50", "$2469.99"},
        {"120 \u20BD", "40", "200 \u20BD"},
        {"$0.99", "0", ""},
        {"Get", "50", ""},
    };
    for (const auto& [price, off, before] : cases)
        EXPECT_EQ(BankCardKit::PriceBefore(price, std::stoi(off)), before) << price << " " << off;

    for (const char* language : {"English", "German"}) {
        Localization::SetLanguage(language);
        Press("CoinsBarView/Coins");
        int onSale = 0;
        for (const auto& bundle : Engine::Node::World().GetAllInChildren<BankBundleView>()) {
            const Ref<BankBundle> data = Get<GameAssets>().Bundles.At(bundle->BundleId);
            const std::string price = Platform::Store::PriceLabel(data->Price, Localization::CurrentLanguageCode());
            const std::string before = BankCardKit::PriceBefore(price, data->SaleAmount);
            EXPECT_EQ(ShowsText(bundle->Self(), before), data->Sale) << bundle->BundleId << " " << before;
            onSale += data->Sale ? 1 : 0;
        }
        EXPECT_GT(onSale, 0) << language;
        Do("back");
        Do("wait 1");
    }
    Localization::SetLanguage("English");
}

// A price is written as a store page in the player's language writes it, with its decimal mark and its sign's place.
TEST_F(BankTest, PricesAreWrittenInTheNumbersOfThePlayersLanguage) {
    const struct {
        const char* Language;
        const char* Price;
    } languages[] = {
        {"German", "2,99\u00A0$"}, {"Portuguese", "US$\u00A02,99"}, {"Spanish", "US$\u00A02,99"}, {"English", "$2.99"}};
    for (const auto& [language, price] : languages) {
        Localization::SetLanguage(language);
        Press("CoinsBarView/Coins");
        bool shown = false;
        for (const auto& bundle : Engine::Node::World().GetAllInChildren<BankBundleView>()) {
            if (Get<GameAssets>().Bundles.At(bundle->BundleId)->Price == "starter_bundle")
                shown = ShowsText(bundle->Self(), price);
        }
        EXPECT_TRUE(shown) << language;
        Do("back");
        Do("wait 1");
    }
}

// Prices and the game's own numbers share one decimal mark in each language, as its readers write them.
TEST_F(BankTest, PricesAndNumbersShareTheDecimalMarkOfEachLanguage) {
    for (const std::string& language : Localization::Languages()) {
        const std::string code = Localization::CodeOf(language);
        const std::string mark = Localization::TranslateInto("number.decimal_mark", language);
        const std::string price = Platform::Store::PriceLabel("starter_bundle", code);
        EXPECT_NE(price.find(mark + "99"), std::string::npos) << language << ": " << price << " and " << mark;
    }
}

// On a phone, in every language, the bundles' names read at their size and the line about the ad's coins in two lines
// at most, beside the coins and the button.
TEST_F(BankTest, TheBundlesNamesAndTheAdsLineFitAPhoneInEveryLanguage) {
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        Press("CoinsBarView/Coins");
        Do("wait 1");
        List<Handle<Label>> checked;
        for (const auto& view : Engine::Node::World().GetAllInChildren<BankRewardedCoinsView>()) {
            for (const Handle<Label>& label : view->Self().GetAllInChildren<Label>()) {
                if (label->Term() != "bank.rewarded_description") continue;
                EXPECT_LE(label->LineCount(), 2) << label->Text();
                checked.Add(label);
            }
        }
        for (const auto& bundle : Engine::Node::World().GetAllInChildren<BankBundleView>()) {
            const std::string title = Get<GameAssets>().Bundles.At(bundle->BundleId)->Title;
            for (const Handle<Label>& label : bundle->Self().GetAllInChildren<Label>()) {
                if (label->Term() == title) checked.Add(label);
            }
        }
        EXPECT_EQ(checked.Count(), 3);
        for (const Handle<Label>& label : checked) {
            EXPECT_GE(label->FittedFontSize(), label->FontSize - 0.01f) << "shrunk: " << label->Text();
        }
        Do("back");
        Do("wait 1");
    }
    Localization::SetLanguage("English");
}

TEST_F(BankTest, BundlesAreReportedByTheNameOfTheirAsset) {
    const BankConfig& config = *Configs().BankConfig;
    for (const auto& [id, bundle] : Get<GameAssets>().Bundles) bundle->name = "Asset_" + id;
    Press("CoinsBarView/Coins");
    EXPECT_THAT(Reported("offer", "offer_id"), ElementsAre("Asset_" + config.Bundles[0], "Asset_" + config.Bundles[1]));
    Press("BankBundleView/Price");
    const std::string bought = *Model().PurchasedBundles.begin();
    EXPECT_THAT(Reported("offer", "offer_id"), ElementsAre("Asset_" + bought, "Asset_" + bought))
        << "the click and the purchase";
}

TEST_F(BankTest, AWatchedAdPaysCoinsAndTheDotReturnsAfterTheCooldown) {
    BankConfig& config = *Configs().BankConfig;
    config.ShowNotifyCondition = nullptr;
    const int before = Balance();
    Driver().Wait(2);
    EXPECT_TRUE(Model().RewardedCoinsShowNotify);
    Press("CoinsBarView/Coins");

    for (const char* ending : {"ads skip", "ads reward"}) {
        EXPECT_EQ(Balance(), before);
        Do(ending);
        Press("BankRewardedCoinsView/WatchAd");
        Driver().Wait(5);
    }
    EXPECT_EQ(ShownCoins(), before + config.RewardedCoinsCount);
    EXPECT_EQ(Try("press BankRewardedCoinsView/WatchAd")["ok"], false);

    Press("BankView/Close");
    EXPECT_FALSE(Model().RewardedCoinsShowNotify);
    Driver().Skip(config.RewardedCoinsCooldown * 60);
    Driver().Wait(2);
    EXPECT_TRUE(Model().RewardedCoinsShowNotify);
}

TEST_F(BankTest, AFullscreenAdTakesTheBackKeyFromTheBankUnderIt) {
    const int before = Balance();
    Press("CoinsBarView/Coins");
    Do("ads reward");
    Do("press BankRewardedCoinsView/WatchAd");
    Driver().Wait(0.5);
    const Json buttons = Do("screen")["buttons"];
    ASSERT_TRUE(
        std::ranges::any_of(buttons, [](const Json& button) { return button["name"] == "AdPlaceholderView/Skip"; }));
    for (int press = 0; press < 2; ++press) Do("back");
    EXPECT_TRUE(Shows("BankView"));
    EXPECT_FALSE(Shows("ExitView"));

    Driver().Wait(4);
    EXPECT_EQ(Balance(), before + Configs().BankConfig->RewardedCoinsCount);
    Do("back");
    Driver().Wait(0.5);
    EXPECT_FALSE(Shows("BankView"));
}

// The bank slides in over the screen it was opened from, taking no press until it stands, nor on its prices until it
// has stood a moment, and slides back out with its cards on it. Opened again while it still goes, it opens whole and
// stays.
TEST_F(BankTest, TheBankSlidesInOverTheScreenAndBackOutWithItsCards) {
    const Handle<BankView> bank = Get<SceneObjectContainer>().TryGetObject<BankView>();
    const auto cards = [] {
        return std::ranges::count_if(Node::World().GetAllInChildren<BankBundleView>(),
                                     [](const auto& card) { return card->Self().ActiveInHierarchy(); });
    };
    Do("press CoinsBarView/Coins");
    EXPECT_GT(bank->Self().AnchoredPosition().x, 0);
    EXPECT_FALSE(CanPress("BankBundleView/Price")) << "a bank still coming in";
    Driver().Wait(0.4);
    EXPECT_EQ(bank->Self().AnchoredPosition().x, 0);
    EXPECT_TRUE(CanPress("BankView/Close"));
    Driver().Wait(Kit::SettlingTime);
    EXPECT_TRUE(CanPress("BankBundleView/Price"));
    const auto shown = cards();
    ASSERT_GT(shown, 0);

    Do("back");
    EXPECT_TRUE(Shows("BankView"));
    EXPECT_GT(bank->Self().AnchoredPosition().x, 0);
    EXPECT_EQ(cards(), shown) << "the cards leave with it";
    EXPECT_FALSE(CanPress("BankBundleView/Price"));
    Driver().Wait(0.4);
    EXPECT_FALSE(Shows("BankView"));
    EXPECT_EQ(cards(), 0);

    Do("press CoinsBarView/Coins");
    Driver().Wait(0.5);
    Do("back");
    Get<BankController>().Setup(BankEnterType::MainMenu, false, false);
    Driver().Wait(1);
    EXPECT_TRUE(Shows("BankView"));
    EXPECT_EQ(cards(), shown);
    EXPECT_TRUE(CanPress("BankBundleView/Price"));
}

// A level started from under a bank that is still sliding in takes the bank away with the menu: in the level nothing
// else would close it, and its own close went to the menu.
TEST_F(BankTest, ALevelStartedUnderABankComingInLeavesNoBankOverTheBoard) {
    const Json buttons = Do("screen")["buttons"];
    const auto play = std::ranges::find(buttons, Json("GalleryItemView/LevelCard"),
                                        [](const Json& button) { return button["name"]; });
    ASSERT_NE(play, buttons.end()) << buttons.dump();
    Get<BankController>().Setup(BankEnterType::MainMenu, false, false);
    Do(Format("tap {0} {1}", (*play)["x"].get<int>(), (*play)["y"].get<int>()));
    Driver().Wait(2);
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    Driver().Wait(1);
    EXPECT_FALSE(Shows("BankView"));
    EXPECT_FALSE(Get<BankController>().IsInView());
}

class PiggyBankTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        PiggyBankConfig& config = *Configs().PiggyBankConfig;
        config.Condition = nullptr;
        config.CoinsToOpen = 50;
        config.MaxCoins = 100;
        config.CoinsCoefficient = 0.5f;
        Configs().GameConfig->PopupsOrder = {PopupViewType::PiggyBank};
        Driver().Wait(2);
    }

    static void Win(int coins) { Get<LevelEndRewardController>().OnCoinsReward.Raise(coins); }
    static Handle<PiggyBankCardView> Card() { return Node::World().GetInChildren<PiggyBankCardView>(); }

    void EnterGallery() {
        Get<PopupShower>().TryShowPopup(WindowShowPosition::GalleryEntered);
        Driver().Wait(1);
    }
};

TEST_F(PiggyBankTest, ItFillsOffersItselfOnceWhenFullAndPaysOut) {
    Win(25);
    EXPECT_EQ(Model().PiggyCoins, 12);
    for (const int coins : {80, 500, 10}) Win(coins);
    EXPECT_THAT(Reported("piggy_bank", "action"),
                ElementsAre("top_up", "top_up", "available", "top_up", "top_up_error"));

    EnterGallery();
    ASSERT_TRUE(Shows("PiggyBankView"));
    Press("PiggyBankView/Later");
    EnterGallery();
    EXPECT_FALSE(Shows("PiggyBankView"));

    const int before = Balance();
    Card()->OnClick.Raise();
    Driver().Wait(1);
    Press("PiggyBankView/Break");
    Press("ClaimRewardView/Claim");
    EXPECT_EQ(ShownCoins(), before + 100);
    EXPECT_EQ(Reported("piggy_bank", "action").back(), "open");
    Win(40);
    EXPECT_EQ(Model().PiggyCoins, 0);

    Driver().Skip(7 * 24 * 3600);
    Driver().Wait(2);
    Win(40);
    EXPECT_EQ(Model().PiggyCoins, 20);
}

// Until it holds enough to open, the bank's grey button answers a tap with a shake, and breaks nothing.
TEST_F(PiggyBankTest, ItsGreyBreakButtonShakesUntilItCanOpen) {
    Card()->OnClick.Raise();
    Driver().Wait(1);
    ASSERT_TRUE(Shows("PiggyBankView"));
    const Handle<Node> button = Node::World().GetInChildren<PiggyBankView>()->Self().Find("Break");
    ASSERT_TRUE(button);
    const float restingX = button->WorldRect().Center().x;
    Driver().Tap(button->WorldRect().Center());
    Driver().Wait(0.1);
    EXPECT_NE(button->WorldRect().Center().x, restingX) << "the tap is not answered";
    Driver().Wait(1);
    EXPECT_FLOAT_EQ(button->WorldRect().Center().x, restingX);
    EXPECT_TRUE(Shows("PiggyBankView"));
    EXPECT_FALSE(Model().PiggyPurchased);
}

TEST_F(PiggyBankTest, NoWayOfLeavingStrandsTheWindowOrTheInput) {
    Card()->OnClick.Raise();
    Get<PopupStateMachine>().Dispose();
    Driver().Wait(1);
    EXPECT_FALSE(Shows("PiggyBankView"));

    Card()->OnClick.Raise();
    Driver().Wait(1);
    Press("PiggyBankView/Info");
    Do("tap 200 500");
    Do("tap 200 500");
    Driver().Wait(1);
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());
    ASSERT_TRUE(Shows("PiggyBankView"));

    // The back key is one more way to tap the explanation away, once it can be.
    Press("PiggyBankView/Info");
    Do("back");
    Driver().Wait(1);
    EXPECT_FALSE(Shows("PiggyBankInfoView"));
    EXPECT_TRUE(Shows("PiggyBankView"));
    EXPECT_FALSE(MetaGameInputBlocker::IsInputBlocked());

    Driver().Skip(7 * 24 * 3600);
    Driver().Wait(2);
    EXPECT_FALSE(Shows("PiggyBankView"));
}

}  // namespace
}  // namespace Code
