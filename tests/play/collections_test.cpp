#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "content/assets/asset_provider.h"
#include "content/configs/achievements_config.h"
#include "content/configs/ad_placements.h"
#include "content/configs/bank_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/scheduled_collections_config.h"
#include "content/configs/skins_config.h"
#include "content/configs/stories_config.h"
#include "content/data/level_collection.h"
#include "content/data/skin.h"
#include "content/data/story.h"
#include "ecs/level_context.h"
#include "ecs/rules/board_services.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/masks.h"
#include "engine/world/sprite_renderer.h"
#include "events/schedule/event_data.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/data/level_data.h"
#include "meta/badges/badges_view.h"
#include "meta/collections/collections_controller.h"
#include "meta/collections/collections_gallery_item_view.h"
#include "meta/collections/collections_item_view.h"
#include "meta/collections/collections_unlocked_view.h"
#include "meta/skins/skins_controller.h"
#include "meta/stories/stories_controller.h"
#include "meta/stories/stories_unlocked_controller.h"
#include "meta/stories/stories_unlocked_view.h"
#include "meta/stories/stories_view_item.h"
#include "play/event_play_test.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "scripted/conditions/any_levels_completed.h"
#include "scripted/conditions/levels_completed.h"
#include "sdks/ads/rewarded_ads_controller.h"
#include "shop/skins/skin_shop_view.h"
#include "states/level/level_start_controller.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/bars/tab_main_button.h"
#include "ui/kit/buttons.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/kit/theme.h"
#include "ui/rewards/coins_animation_controller.h"
#include "ui/widgets/ad_button.h"
#include "ui/widgets/fly_animation_view.h"
#include "views/level/board/level_bg_image.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/story_animation_view.h"
#include "views/level/win/win_screen_buttons_view.h"

using namespace Code;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Not;

namespace {

/// Collections, stories and skins, played from the menu with the shipped content.
class CollectionsTest : public EventPlayTest {
protected:
    void SetUp() override {
        KeepOnly({});
        StartAt(27, Monday);
        DismissPopups();
        Model().Coins = 2000;
    }

    template <class T>
    static T& Get() {
        return *Container::Current()->Resolve<T>();
    }

    /// Taps the n-th button of that name that a touch would reach, counted from 0.
    void TapNth(std::string_view name, int n) {
        int seen = 0;
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            if (button["name"].get<std::string>() != name || seen++ != n) continue;
            Do(Format("tap {0} {1}", button["x"].get<double>(), button["y"].get<double>()));
            return;
        }
        FAIL() << "no " << n << "th " << name;
    }

    /// Wins the level on the board and follows the free way back to the menu.
    void WinLevel() {
        Do("wait 3");
        Do("solve");
        for (int tries = 0; tries < 80 && Do("screen")["state"] != "MetaGameState"; ++tries) {
            Do("wait 0.5");
            for (const std::string button : {"Claim", "Continue", "Close"}) {
                if (Try("press " + button)["ok"] == true) break;
            }
        }
        ASSERT_EQ(Do("screen")["state"], "MetaGameState");
        Do("wait 2");
    }

    /// Opens the winter story at its last stage and solves its board, which starts the story's finale.
    void PlayWintersLastStage() {
        Model().PurchasedStories.Add("winter");
        Model().StoriesProgress.Set("winter", Engine::New<StoryProgress>());
        Model().StoriesProgress.At("winter")->LevelIndex = 2;
        Press("TabMainButton/Stories");
        Do("wait 1");
        Press("BadgesButtonView/Stories");
        Do("wait 1");
        TapNth("StoriesViewItem/Action", 1);
        Do("wait 3");
        ASSERT_EQ(Do("screen")["substate"], "GameplayState");
        Do("solve");
    }

    /// Opens that sub-tab of my works and lets its cards load.
    void OpenMyWorks(std::string_view tab) {
        Press("TabMainButton/MyWorks");
        Press(Format("MultipleChoiceButton/{0}", tab));
        Do("wait 1");
    }

    static Handle<BadgesView> Badges() { return Get<SceneObjectContainer>().TryGetObject<BadgesView>(); }
};

TEST_F(CollectionsTest, ACollectionIsBoughtWithCoinsAndFinished) {
    Press("TabMainButton/Stories");
    Do("wait 1");
    ASSERT_TRUE(Shows("BadgesView"));
    const int coins = Model().Coins;
    const Vector2 buy = PointOf("CollectionsItemView/Buy");
    // The farmyard is the first collection on sale; the music room after it wants an ad.
    TapNth("CollectionsItemView/Buy", 0);
    EXPECT_EQ(Model().Coins, coins - 300);
    EXPECT_TRUE(Model().AcquiredCollections.Contains("collection_farmyard"));
    // The bought card bounces as it takes its colours, and the coins paid fly from the bar into its button.
    const Handle<CollectionsItemView> bought = Get<CollectionsController>().ViewsMap().GetOr("collection_farmyard");
    ASSERT_TRUE(bought);
    float largest = 0;
    int flying = 0;
    float nearest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 30; ++frame) {
        Do("wait 0.05");
        largest = std::max(largest, bought->Self().LocalScale().x);
        int inTheAir = 0;
        for (const auto& coin : Node::World().GetAllInChildren<FlyAnimationView>()) {
            if (!coin->Self().ActiveInHierarchy()) continue;
            ++inTheAir;
            nearest = std::min(nearest, glm::distance(coin->Self().Position(), buy));
        }
        flying = std::max(flying, inTheAir);
    }
    EXPECT_GT(largest, 1.02f);
    EXPECT_GE(flying, 3);
    EXPECT_LT(nearest, 30) << "they end on the button that paid";
    EXPECT_NEAR(bought->Self().LocalScale().x, 1, 0.001f) << "and comes to rest";
    EXPECT_TRUE(CanPress("CollectionsItemView/Play")) << "it says that it is there to be played";

    // All but the first picture come from a reward; the tab takes them into the collection's progress.
    const auto farmyard = Get<CollectionsController>().ActiveCollections.FindOr(
        [](const ActiveCollectionData& entry) { return entry.Collection->ID() == "collection_farmyard"; });
    ASSERT_TRUE(farmyard.Collection);
    const List<std::string>& levels = farmyard.Collection->Levels;
    for (int i = 1; i < levels.Count(); ++i) Model().MarkCompleteCollections.Add(levels[i]);
    int completions = 0;
    Get<CollectionsController>().OnCollectionComplete.Connect(nullptr, [&] { ++completions; });
    Press("BadgesButtonView/Stories");
    Press("BadgesButtonView/Collections");
    EXPECT_TRUE(Model().MarkCompleteCollections.IsEmpty());
    EXPECT_EQ(Get<CollectionsController>().GetCompletedLevelsCount("collection_farmyard"), levels.Count() - 1);
    EXPECT_EQ(completions, 0);
    // Each open set's count stands on a pill as wide as it, "12" as "11/12", rather than half empty.
    int counted = 0;
    for (const Handle<CollectionsItemView>& card : Node::World().GetAllInChildren<CollectionsItemView>()) {
        if (!card->Self().ActiveInHierarchy() || card->State() == CollectionsItemState::ConditionLocked) continue;
        for (const Handle<Label>& label : card->Self().GetAllInChildren<Label>()) {
            const std::string text(label->Text());
            if (text.empty() || text.find_first_not_of("0123456789/") != std::string::npos) continue;
            const float room = label->Self().Parent()->Width() - label->PreferredWidth();
            EXPECT_LE(room, 120) << text;
            EXPECT_GE(room, 100) << text;
            counted += text == "11/12" ? 100 : 1;
        }
    }
    EXPECT_GT(counted, 100) << "the farmyard's progress and the other open sets' counts";

    // The kitchen is open from the start, so the farmyard is the second card that opens.
    TapNth("CollectionsItemView/Collection", 1);
    Do("wait 1");
    ASSERT_TRUE(Shows("CollectionsView"));
    Press("CollectionsGalleryItemView/LevelCard");
    WinLevel();
    EXPECT_TRUE(Shows("CollectionsView")) << "the won level's collection is shown again";
    const Ref<CollectionProgress> progress = Model().CollectionsProgress.GetOr("collection_farmyard");
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->AllLevelsCompleted);

    // The medals' plates stand over the top bar for a moment after the win.
    Do("wait 5");
    Press("TopPanelView/Back");
    Do("wait 1");
    ASSERT_TRUE(Shows("BadgesView"));
    const Handle<CollectionsItemView> card = Get<CollectionsController>().ViewsMap().GetOr("collection_farmyard");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->State(), CollectionsItemState::Completed);

    // The finished collection is among my works and opens from there.
    OpenMyWorks("Collections");
    ASSERT_TRUE(CanPress("CollectionsItemView/Collection"));
    Press("CollectionsItemView/Collection");
    Do("wait 1");
    EXPECT_TRUE(Shows("CollectionsView"));
    const Json texts = Do("screen")["texts"];
    EXPECT_EQ(std::ranges::count(texts, Json("Farmyard")), 1);
    EXPECT_TRUE(CanPress("CollectionsGalleryItemView/WonCard"));
}

// A collection's win names where its way out leads, beside the next picture: the collection, under the tab that bears
// that name, and not the gallery.
TEST_F(CollectionsTest, ACollectionsWinNamesTheTabItsWayOutLeadsTo) {
    Press("TabMainButton/Stories");
    Do("wait 1");
    TapNth("CollectionsItemView/Collection", 0);
    Do("wait 1");
    ASSERT_TRUE(Shows("CollectionsView"));
    Press("CollectionsGalleryItemView/LevelCard");
    Do("wait 3");
    Do("solve");
    ASSERT_TRUE(Driver().WaitUntil([this] { return CanPress("WinScreenButtonsView/Claim"); }, 30));
    EXPECT_TRUE(CanPress("WinScreenButtonsView/Next")) << "the next picture is offered beside the way out";
    const auto win = Get<SceneObjectContainer>().TryGetObject<GameplayWinView>();
    ASSERT_TRUE(win);
    const Handle<Node> out = win->WinScreenButtonsView->Self().Find("Claim");
    ASSERT_TRUE(out);
    EXPECT_EQ(out->Get<Kit::PushButton>()->Caption->Text(), Localization::Translate("tabs.stories"));

    Press("WinScreenButtonsView/Claim");
    ASSERT_TRUE(Driver().WaitUntil([this] { return Do("screen")["state"] == "MetaGameState"; }, 20));
    Do("wait 1");
    EXPECT_TRUE(Shows("CollectionsView")) << "it leads back to the collection";
}

// A collection's pictures stand two across, and the first still to win is marked as the one that
// a tap plays next; the mark moves on once it is won.
TEST_F(CollectionsTest, TheFirstPictureStillToWinIsMarkedToPlayNext) {
    const auto kitchen = Get<CollectionsController>().ActiveCollections.FindOr(
        [](const ActiveCollectionData& entry) { return entry.Collection->ID() == "collection_kitchen"; });
    ASSERT_TRUE(kitchen.Collection);
    const auto marked = [] {
        std::vector<int> marks;
        std::set<int> rows;
        int index = 0;
        for (const Handle<CollectionsGalleryItemView>& card :
             Node::World().GetAllInChildren<CollectionsGalleryItemView>()) {
            if (!card->Self().ActiveInHierarchy()) continue;
            if (card->Self().Find("Next")->ActiveSelf()) marks.push_back(index);
            rows.insert(static_cast<int>(std::round(card->Self().WorldRect().Min.y)));
            ++index;
        }
        EXPECT_EQ(rows.size(), static_cast<size_t>((index + 1) / 2)) << "two across";
        return marks;
    };
    const auto open = [this] {
        if (CanPress("TabMainButton/Stories")) Press("TabMainButton/Stories");
        Press("BadgesButtonView/Stories");
        Press("BadgesButtonView/Collections");
        TapNth("CollectionsItemView/Collection", 0);
        Do("wait 1");
        ASSERT_TRUE(Shows("CollectionsView"));
    };
    open();
    EXPECT_EQ(marked(), std::vector<int>{0});

    Model().MarkCompleteCollections.Add(kitchen.Collection->Levels[0]);
    Model().MarkCompleteCollections.Add(kitchen.Collection->Levels[2]);
    Press("TopPanelView/Back");
    open();
    EXPECT_EQ(marked(), std::vector<int>{1});
}

// The skin shop that a set's settings open takes the top bar down to its own back button; closing it gives the set's
// page its back button again, which still leads back to the sets, with no hearts beside it.
TEST_F(CollectionsTest, ASetsPageKeepsItsBackButtonAfterTheSkinShop) {
    Press("TabMainButton/Stories");
    Press("BadgesButtonView/Stories");
    Press("BadgesButtonView/Collections");
    TapNth("CollectionsItemView/Collection", 0);
    Do("wait 1");
    ASSERT_TRUE(Shows("CollectionsView"));
    Press("TopPanelView/Settings");
    Do("wait 1");
    Press("SettingsView/Skins");
    Do("wait 1");
    ASSERT_TRUE(Shows("SkinShopView"));
    Press("TopPanelView/Back");
    Do("wait 1");
    Press("SettingsView/Close");
    Do("wait 1");

    ASSERT_TRUE(Shows("CollectionsView"));
    EXPECT_TRUE(CanPress("TopPanelView/Settings"));
    EXPECT_FALSE(CanPress("EnergyPanelView/Hearts"));
    Press("TopPanelView/Back");
    Do("wait 1");
    EXPECT_TRUE(Shows("BadgesView"));
    EXPECT_FALSE(Shows("CollectionsView"));
}

// Back tapped as the skin shop slides in over a set's page leaves neither: it was the page's own back, and closed the
// page under the shop, which then stood with the gallery's hearts in its bar and no way out. Whatever the screen
// beneath asks of the bar while the shop stands is kept for when it gives the bar back.
TEST_F(CollectionsTest, BackTappedAsTheSkinShopSlidesInLeavesTheShopAWayOut) {
    Press("TabMainButton/Stories");
    Press("BadgesButtonView/Stories");
    Press("BadgesButtonView/Collections");
    TapNth("CollectionsItemView/Collection", 0);
    Do("wait 1");
    Press("TopPanelView/Settings");
    Do("wait 1");
    Do("press SettingsView/Skins");
    Do("press TopPanelView/Back");
    Do("wait 1");

    ASSERT_TRUE(Shows("SkinShopView"));
    EXPECT_TRUE(Shows("CollectionsView"));
    EXPECT_TRUE(CanPress("TopPanelView/Back"));
    EXPECT_FALSE(CanPress("EnergyPanelView/Hearts"));
    Press("TopPanelView/Back");
    Do("wait 1");
    Press("SettingsView/Close");
    Do("wait 1");
    EXPECT_FALSE(Shows("SkinShopView"));
    EXPECT_TRUE(CanPress("TopPanelView/Back"));
    Press("TopPanelView/Back");
    Do("wait 1");
    EXPECT_TRUE(Shows("BadgesView"));
}

// The stories' cards stand two to a row on a phone and on a tablet alike, and together span the sets' column: on the
// wider window each card is larger as a whole, its picture and button grown with it. My works shows its stories so too.
TEST_F(CollectionsTest, StoryCardsSpanTheSetsColumnAndGrowAsAWholeOnAWiderWindow) {
    for (const auto& [width, height] : {std::pair{450, 974}, std::pair{750, 1000}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        RelaunchAt(width, height);
        Press("TabMainButton/Stories");
        Do("wait 1");
        const Handle<CollectionsItemView> set = Get<CollectionsController>().ViewsMap().GetOr("collection_farmyard");
        ASSERT_TRUE(set);
        const Rect column = set->Self().WorldRect();
        const auto expectTheColumn = [&] {
            float left = column.Max().x, right = column.Min.x;
            std::set<int> columns;
            for (const Handle<StoriesViewItem>& story : Node::World().GetAllInChildren<StoriesViewItem>()) {
                if (!story->Self().ActiveInHierarchy()) continue;
                const Rect card = story->Self().Find("Story")->WorldRect();
                left = std::min(left, card.Min.x);
                right = std::max(right, card.Max().x);
                columns.insert(static_cast<int>(std::lround(card.Center().x)));
                EXPECT_NEAR(card.Size.x / card.Size.y, StoriesViewItem::Width / StoriesViewItem::Height, 0.01f);
            }
            EXPECT_EQ(columns.size(), 2u);
            EXPECT_NEAR(left, column.Min.x, 2);
            EXPECT_NEAR(right, column.Max().x, 2);
        };
        Press("BadgesButtonView/Stories");
        Do("wait 1");
        expectTheColumn();
        Model().CompletedStories.AddRange(List<std::string>{"seaside", "winter"});
        OpenMyWorks("Stories");
        SCOPED_TRACE("my works");
        expectTheColumn();
    }
}

TEST_F(CollectionsTest, AStoryIsBoughtAndPlayedThroughItsThreeStages) {
    Press("TabMainButton/Stories");
    Do("wait 1");
    Press("BadgesButtonView/Stories");
    Do("wait 1");
    const int coins = Model().Coins;
    TapNth("StoriesViewItem/Action", 0);
    EXPECT_EQ(Model().Coins, coins - 200);
    ASSERT_TRUE(Model().PurchasedStories.Contains("seaside"));

    Do("events");
    TapNth("StoriesViewItem/Action", 0);
    // Each stage is a level of its own; the next one follows straight from the win.
    int stages = 0;
    for (int tries = 0;
         tries < 120 && !(Model().CompletedStories.Contains("seaside") && Do("screen")["state"] == "MetaGameState");
         ++tries) {
        Do("wait 0.5");
        const Json board = Try("board");
        if (board["ok"] == true && !board["cells"].empty()) {
            Do("solve");
            ++stages;
            continue;
        }
        for (const std::string button : {"Claim", "Continue", "Close"}) {
            if (Try("press " + button)["ok"] == true) break;
        }
    }
    EXPECT_EQ(stages, 3);
    // The story starts and ends once in the reports, and each stage tells of itself.
    const Json reports = Do("events");
    std::map<std::string, int> counts;
    for (const Json& event : reports["events"]) ++counts[event["name"]];
    EXPECT_EQ(counts["story_stage_complete"], 3);
    EXPECT_EQ(counts["Level_started"], 1);
    EXPECT_EQ(counts["Level_completed"], 1);
    EXPECT_EQ(counts["level_finish"], 1);
    EXPECT_TRUE(Model().CompletedStories.Contains("seaside"));
    EXPECT_FALSE(Model().StoriesProgress.ContainsKey("seaside"));

    // The finished story is among my works; tapping it offers to play it again.
    OpenMyWorks("Stories");
    ASSERT_TRUE(CanPress("StoriesViewItem/Story"));
    Press("StoriesViewItem/Story");
    Do("wait 1");
    EXPECT_TRUE(Shows("StoriesRestartView"));
}

// A story bought bounces as it takes its colours, as a bought collection does: for coins at once, for an ad once the
// ad has paid. A bounce cut short by leaving the tab leaves no card swollen when the stories come back.
TEST_F(CollectionsTest, ABoughtStoryBouncesAsItOpensAndComesBackAtItsSize) {
    const auto openStories = [this] {
        Press("BadgesButtonView/Stories");
        Do("wait 1");
    };
    const auto card = [](std::string_view id) {
        return Node::World().GetAllInChildren<StoriesViewItem>().FindOr([id](const Handle<StoriesViewItem>& item) {
            return item->IsViewActive && item->Story && item->Story->ID() == id;
        });
    };
    Press("TabMainButton/Stories");
    Do("wait 1");
    openStories();

    struct Case {
        const char* Story;
        int Button;
        bool LeaveMidway;
    };
    for (const Case& bought : {Case{"winter", 1, false}, Case{"seaside", 0, true}}) {
        SCOPED_TRACE(bought.Story);
        ASSERT_TRUE(card(bought.Story));
        TapNth("StoriesViewItem/Action", bought.Button);
        float largest = 0;
        for (int frame = 0; frame < 100 && largest < 1.05f; ++frame) {
            Do("wait 0.05");
            largest = std::max(largest, card(bought.Story)->Self().LocalScale().x);
        }
        EXPECT_TRUE(Model().PurchasedStories.Contains(bought.Story));
        EXPECT_GT(largest, 1.05f) << "its bounce is seen";
        if (bought.LeaveMidway) {
            Do("press BadgesButtonView/Collections");
            openStories();
        } else {
            Do("wait 1");
        }
        EXPECT_NEAR(card(bought.Story)->Self().LocalScale().x, 1, 0.001f);
    }
}

// A collection bought for an ad has no coins to fly: once the ad has paid, rays burst from behind its play button as
// the card swells, to the sound of a purchase, and are gone once it has settled.
TEST_F(CollectionsTest, ACollectionBoughtForAnAdBurstsAndSoundsAsItOpens) {
    Model().NonRestartCompleteCount = 64;
    Model().Tickets = 0;
    Press("TabMainButton/Stories");
    Do("wait 1");
    Do("sounds");
    auto& collections = Get<CollectionsController>();
    const Handle<CollectionsItemView> bought = collections.ViewsMap().GetOr("collection_music");
    ASSERT_TRUE(bought);
    ASSERT_EQ(bought->State(), CollectionsItemState::AdLocked);
    collections.BuyCollection(bought->CurrentCollectionData);
    for (int frame = 0; frame < 100 && !Model().AcquiredCollections.Contains("collection_music"); ++frame)
        Do("wait 0.1");
    ASSERT_TRUE(Model().AcquiredCollections.Contains("collection_music")) << "the ad paid";

    float brightest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Do("wait 0.05");
        const Handle<Node> burst = bought->Self().Find("BoughtBurst");
        if (burst && burst->ActiveInHierarchy()) brightest = std::max(brightest, burst->Get<Image>()->Color.A);
    }
    EXPECT_GT(brightest, 0.9f) << "the burst is seen";
    const Handle<Node> burst = bought->Self().Find("BoughtBurst");
    EXPECT_EQ(burst->Get<Image>()->Color.A, 0) << "and gone";
    // Cut to the card, whose swell lifts it over its neighbours: the rays reach past the card's lip otherwise.
    const Handle<Mask> cut = burst->GetInParents<Mask>();
    ASSERT_TRUE(cut && cut->Self().IsInside(bought->Self())) << "the burst is cut to its card";
    const Rect card = bought->Self().WorldRect(), shown = cut->Self().WorldRect();
    EXPECT_TRUE(shown.Min.x >= card.Min.x && shown.Min.y >= card.Min.y && shown.Max().x <= card.Max().x &&
                shown.Max().y <= card.Max().y);
    EXPECT_FALSE(cut->Self().ActiveSelf()) << "and off until the card's next purchase, spinning and cutting nothing";
    const Json sounds = Do("sounds")["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound/booster_buy"), sounds.end()) << sounds.dump();
    EXPECT_TRUE(CanPress("CollectionsItemView/Play"));
}

// An ad price that finds no ad to watch as the tab opens is greyed, and turns on as soon as an ad has loaded.
TEST_F(CollectionsTest, AnAdPriceWithNoAdYetTurnsOnOnceOneHasLoaded) {
    Model().NonRestartCompleteCount = 64;
    Model().Tickets = 0;
    // The ad loaded is spent on a show that fails offline, and none can load in its place until the network is back.
    Do("network off");
    bool closed = false;
    Get<RewardedAdsController>().ShowRewardedAd(RewardedPlacementType::Collections).Then(nullptr, [&](bool) {
        closed = true;
    });
    ASSERT_TRUE(Driver().WaitUntil([&] { return closed; }, 10));

    Press("TabMainButton/Stories");
    Do("wait 1");
    const Handle<CollectionsItemView> music = Get<CollectionsController>().ViewsMap().GetOr("collection_music");
    ASSERT_TRUE(music);
    ASSERT_EQ(music->State(), CollectionsItemState::AdLocked);
    const auto adPriceTakesTaps = [this] {
        const Json screen = Do("screen");
        return std::ranges::any_of(screen["buttons"], [](const Json& button) {
            return button["name"] == "CollectionsItemView/Buy" && button["text"] == "0/1";
        });
    };
    EXPECT_FALSE(adPriceTakesTaps()) << "no ad to watch yet";

    Do("network on");
    Do("wait 40");
    EXPECT_TRUE(adPriceTakesTaps()) << "an ad has loaded while the tab stood open";
}

// The story's win leads back to the stories, and what its Claim paid flies into the bar there and then: the counter
// does not wait for another tab to show it.
TEST_F(CollectionsTest, AStorysClaimedCoinsLandOnTheStoriesItLeadsBackTo) {
    ASSERT_NO_FATAL_FAILURE(PlayWintersLastStage());
    for (int tries = 0; tries < 80 && Do("screen")["state"] != "MetaGameState"; ++tries) {
        Do("wait 0.5");
        Try("press Claim");
    }
    ASSERT_EQ(Do("screen")["state"], "MetaGameState");
    ASSERT_TRUE(Model().CompletedStories.Contains("winter"));

    const CoinsController& coins = Get<CoinsController>();
    bool rose = false;
    for (int frame = 0; frame < 60 && coins.GetShownCoins() < Model().Coins; ++frame) {
        const int shown = coins.GetShownCoins();
        Do("wait 0.05");
        rose = rose || coins.GetShownCoins() > shown;
    }
    EXPECT_TRUE(Shows("BadgesView"));
    EXPECT_TRUE(rose) << "the counter counts the coins in as they land";
    EXPECT_EQ(coins.GetShownCoins(), Model().Coins);
    EXPECT_EQ(Get<CoinsAnimationController>().StoredAmount(), 0);
}

// Drawing back from the story's last piece to the whole story, the camera never shows that piece alone on the bare
// ground: the two pieces won before stand beside it in grey from the start, and give way to their colours as those
// come in, so that nothing grey is left by the time the frame falls.
TEST_F(CollectionsTest, TheStorysLastPieceDrawsBackAmongTheOthers) {
    ASSERT_NO_FATAL_FAILURE(PlayWintersLastStage());

    const BoardServices& board = Get<BoardServices>();
    const Handle<LevelBgImage> picture = board.Level.LevelBgImage();
    ASSERT_TRUE(picture);
    // Each of the two other pieces, as far as it shows: in grey, in colour, or both.
    const auto shown = [&](int piece) {
        const Handle<Node> outline = picture->Self().Find(Format("Outline{0}", piece));
        const float grey = outline && outline->ActiveInHierarchy() ? outline->Get<SpriteRenderer>()->Alpha() : 0;
        const SpriteRenderer& layer = *picture->Renderers[piece];
        return std::pair(grey, layer.Self().ActiveInHierarchy() ? layer.Alpha() : 0.0f);
    };
    const auto framed = [] {
        const auto win = Get<SceneObjectContainer>().TryGetObject<GameplayWinView>();
        return win && win->StoryAnimationView->Self().ActiveInHierarchy();
    };
    // The camera stands still on the last piece while its wave runs, and draws back from there.
    std::optional<float> revealed;
    float last = 0;
    int still = 0;
    int drawnBack = 0;
    for (int frame = 0; frame < 400 && !framed(); ++frame) {
        Do("wait 0.05");
        const float size = board.CameraView().PictureCamera().OrthographicSize;
        still = size == std::exchange(last, size) ? still + 1 : 0;
        if (!revealed && still >= 6 && Do("screen")["substate"] == "LevelEndState") revealed = size;
        if (!revealed || size < *revealed * 1.2f) continue;
        ++drawnBack;
        for (const int piece : {1, 2}) {
            const auto [grey, colour] = shown(piece);
            EXPECT_GT(std::max(grey, colour), 0.2f) << "piece " << piece << ", frame " << frame;
        }
    }
    ASSERT_TRUE(framed());
    EXPECT_GT(drawnBack, 10);
    for (const int piece : {1, 2}) EXPECT_EQ(shown(piece).first, 0) << "no grey is left of piece " << piece;
}

// The story's own ground comes in with the headline, once the framed story has fallen and rested: not while the frame
// falls.
TEST_F(CollectionsTest, TheStorysGroundComesInWithItsHeadline) {
    ASSERT_NO_FATAL_FAILURE(PlayWintersLastStage());

    Handle<GameplayWinView> win;
    for (int frame = 0; frame < 400 && !(win && win->StoryAnimationView->Self().ActiveInHierarchy()); ++frame) {
        Do("wait 0.05");
        win = Get<SceneObjectContainer>().TryGetObject<GameplayWinView>();
    }
    ASSERT_TRUE(win && win->StoryAnimationView->Self().ActiveInHierarchy());
    const Handle<Node> ground = win->Self().Find("Custom");
    const Handle<Node> headline = win->Self().Find("Headline");
    ASSERT_TRUE(ground && headline);
    const Label& title = *headline->GetAllInChildren<Label>().First();
    const auto groundShows = [&] { return ground->Get<CanvasGroup>()->Alpha; };
    int steps = 0;
    for (; steps < 200 && !(title.Self().ActiveInHierarchy() && title.Color.A > 0); ++steps) {
        ASSERT_EQ(groundShows(), 0) << "the story's ground came " << steps << " steps before its headline";
        Do("wait 0.05");
    }
    ASSERT_GT(steps, 12) << "the frame falls and rests before the headline";
    Do("wait 0.5");
    EXPECT_EQ(groundShows(), 1);
}

// Each set's play or buy button stands a clear gap under the lines of its description, in every language.
TEST_F(CollectionsTest, ASetsButtonStandsClearUnderItsDescriptionInEveryLanguage) {
    Press("TabMainButton/Stories");
    Do("wait 1");
    int checked = 0;
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        Do("wait 0.2");
        for (const Handle<CollectionsItemView>& card : Node::World().GetAllInChildren<CollectionsItemView>()) {
            const Handle<Node> description = card->Self().Find("Description");
            if (!card->Self().ActiveInHierarchy() || !description->ActiveInHierarchy()) continue;
            const Label& words = *description->GetAllInChildren<Label>().First();
            EXPECT_TRUE(words.FitsItsRect()) << words.Text();
            const float unit = card->Self().WorldRect().Height() / CollectionsItemView::Height;
            for (const char* name : {"Play", "Price"}) {
                const Handle<Node> button = card->Self().Find(name);
                if (!button || !button->ActiveInHierarchy()) continue;
                EXPECT_GE((description->WorldRect().Min.y - button->WorldRect().Max().y) / unit, Theme::Gap)
                    << words.Text() << " over " << name;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 6);
}

// A coin price beyond the balance wears the greyed look of what is out of reach, yet its tap still opens the bank;
// coins bought there light the button again.
TEST_F(CollectionsTest, APriceBeyondTheCoinsIsGreyedAndItsTapOpensTheBank) {
    // The first shown button of that name whose caption is a coin price.
    const auto firstPrice = [](std::string_view name) {
        for (const Handle<Kit::PushButton>& button : Node::World().GetAllInChildren<Kit::PushButton>()) {
            if (!button->Self().ActiveInHierarchy() || button->Self().Name != name || !button->Caption) continue;
            if (button->Caption->Text().find("00") != std::string::npos) return button;
        }
        return Handle<Kit::PushButton>();
    };
    for (BankItemData& item : Get<ConfigsProvider>().BankConfig->Items) item.Reward = New<Coins>(1000);
    Model().Coins = 67;
    Press("TabMainButton/Stories");
    for (const auto& [tab, view, name] : {std::tuple{"Collections", "CollectionsItemView", "Buy"},
                                          std::tuple{"Stories", "StoriesViewItem", "Action"}}) {
        Model().Coins = 67;
        // The tab opens on the collections.
        Try(Format("press BadgesButtonView/{0}", tab));
        Do("wait 1");
        Handle<Kit::PushButton> price = firstPrice(name);
        ASSERT_TRUE(price) << tab;
        EXPECT_EQ(price->Face->Color, Theme::Muted.Face) << tab;

        TapNth(Format("{0}/{1}", view, name), 0);
        Do("wait 1");
        ASSERT_TRUE(Shows("BankView")) << tab;
        Press("BankItemView/Price");
        Do("wait 2");
        ASSERT_FALSE(Shows("BankView")) << tab;
        EXPECT_EQ(price->Face->Color, Theme::Green.Face) << tab << " with " << Model().Coins << " coins";
    }
}

// A story that waits for others to be finished says so in dark letters on a pale face, as readable as any label, and
// not in white on the grey of a price out of reach, nor once a purchase leaves the coins short of its price.
TEST_F(CollectionsTest, AStoryThatWaitsForOthersSaysSoReadably) {
    const auto luminance = [](Color color) {
        const auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * channel(color.R) + 0.7152f * channel(color.G) + 0.0722f * channel(color.B);
    };
    const auto expectReadable = [&](std::string_view when) {
        int waiting = 0;
        for (const Handle<StoriesViewItem>& card : Node::World().GetAllInChildren<StoriesViewItem>()) {
            const Handle<Kit::PushButton> button = card->Self().GetAllInChildren<Kit::PushButton>().Last();
            if (!card->Self().ActiveInHierarchy() || button->Self().Name != "Action") continue;
            const auto says = [&button](int count) {
                return button->Caption->Text() == Localization::TranslateCount("stories.locked", count);
            };
            if (std::ranges::none_of(std::array{1, 2, 3, 4, 5}, says)) continue;
            const float lighter = std::max(luminance(button->Face->Color), luminance(button->Caption->Color));
            const float darker = std::min(luminance(button->Face->Color), luminance(button->Caption->Color));
            EXPECT_GE((lighter + 0.05f) / (darker + 0.05f), 4.5f) << button->Caption->Text() << " " << when;
            EXPECT_NE(button->Face->Color, Theme::Muted.Face) << button->Caption->Text() << " " << when;
            ++waiting;
        }
        EXPECT_GT(waiting, 0) << "the shipped stories have some that wait for others";
    };
    Model().Coins = 235;
    Press("TabMainButton/Stories");
    // The stories' sub-tab comes second in the row, which is within reach once the tab has come in.
    Try("await BadgesButtonView/Stories");
    Try("press BadgesButtonView/Stories");
    Do("wait 1");
    expectReadable("as the tab opens");

    TapNth("StoriesViewItem/Action", 0);
    Do("wait 1");
    ASSERT_TRUE(Model().PurchasedStories.Contains("seaside"));
    ASSERT_LT(Model().Coins, 200);
    expectReadable("after a purchase");
}

// Every story's card names its story under its scene, in every language, each name its own and at the type scale.
TEST_F(CollectionsTest, EveryStorysCardNamesItsStory) {
    Press("TabMainButton/Stories");
    // The stories' sub-tab comes second in the row, which is within reach once the tab has come in.
    Try("await BadgesButtonView/Stories");
    Try("press BadgesButtonView/Stories");
    Do("wait 1");
    std::set<std::string> names;
    for (const Handle<StoriesViewItem>& card : Node::World().GetAllInChildren<StoriesViewItem>()) {
        if (!card->Self().ActiveInHierarchy() || !card->Story) continue;
        const Handle<Node> title = card->Self().Find("Title");
        ASSERT_TRUE(title) << card->Story->ID();
        const std::string& term = title->Get<Label>()->Term();
        EXPECT_EQ(term, StoriesViewItem::TitleTerm(*card->Story));
        for (const std::string& language : Localization::Languages()) {
            const std::string name = Localization::TranslateInto(term, language);
            EXPECT_FALSE(name.empty() || name == term) << language << ": " << card->Story->ID();
            EXPECT_TRUE(names.insert(language + ":" + name).second) << language << ": " << name << " twice";
        }
    }
    EXPECT_EQ(names.size(), 4 * Localization::Languages().size()) << "the four shipped stories";
    EXPECT_EQ(Do("cramped")["cramped"], Json::array());
}

// A locked set tells how many levels it waits for on one line of its lock's pill, in the languages whose words run
// longest, and within the type scale in all of them.
TEST_F(CollectionsTest, ALockedSetsWaitReadsOnOneLineOfItsPill) {
    Press("TabMainButton/Stories");
    Try("press BadgesButtonView/Collections");
    Do("wait 1");
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        Do("wait 0.1");
        const std::string wait = Localization::TranslateCount("collections.locked", 11);
        int locked = 0;
        for (const Handle<CollectionsItemView>& card : Node::World().GetAllInChildren<CollectionsItemView>()) {
            if (!card->Self().ActiveInHierarchy()) continue;
            card->SetLockedLevels(11);
            Layout::Refresh(card->Self());
            for (const Handle<Label>& label : card->Self().GetAllInChildren<Label>()) {
                if (!label->Self().ActiveInHierarchy() || label->Text() != wait) continue;
                ++locked;
                EXPECT_TRUE(label->FitsItsRect()) << label->Text();
                EXPECT_GE(label->FittedFontSize(), Theme::LeastTextSize - 0.05f) << label->Text();
                if (language == "Spanish" || language == "Portuguese")
                    EXPECT_EQ(label->LineCount(), 1) << label->Text();
            }
        }
        EXPECT_GT(locked, 0) << "a set waits for more levels";
    }
    Localization::SetLanguage("English");
}

TEST_F(CollectionsTest, SwitchingSubTabsQuicklyLeavesOnlyTheOpenTabsCards) {
    Press("TabMainButton/Stories");
    Do("await BadgesButtonView/Stories");
    for (int i = 0; i < 4; ++i) {
        Do("press BadgesButtonView/Stories");
        Do("press BadgesButtonView/Collections");
    }
    Do("press BadgesButtonView/Stories");
    Do("wait 2");

    const Node& content = *Badges()->Content;
    int stories = 0;
    for (const Node* child : content.Children()) {
        if (!child->ActiveSelf()) continue;
        const Handle<StoriesViewItem> card = child->Get<StoriesViewItem>();
        ASSERT_TRUE(card) << "only story cards are shown";
        ASSERT_TRUE(card->Story);
        ++stories;
        // Each card shows its own story's pictures, whatever loads landed late.
        const auto first = Get<AssetProvider>().GetFromMemory<LevelData>(card->Story->Levels[0]);
        EXPECT_EQ(card->Level1Icon(), first->MainSprite) << card->Story->ID();
    }
    EXPECT_EQ(stories, 4);

    Press("TabMainButton/Gallery");
    Do("wait 1");
    EXPECT_TRUE(Shows("GalleryView")) << "nothing is left blocking the menu";

    // Leaving the tab and coming back before its cards are cleared builds them afresh.
    for (int i = 0; i < 3; ++i) {
        Do("press TabMainButton/Stories");
        Do("press TabMainButton/MyWorks");
    }
    Do("press TabMainButton/Stories");
    Do("wait 2");
    int collections = 0;
    for (const Node* child : Badges()->Content->Children()) {
        if (!child->ActiveSelf()) continue;
        const Handle<CollectionsItemView> card = child->Get<CollectionsItemView>();
        ASSERT_TRUE(card) << "only collection cards are shown";
        EXPECT_TRUE(card->Active && card->Loaded);
        ++collections;
    }
    EXPECT_EQ(collections, Get<CollectionsController>().ActiveCollections.Count());
    EXPECT_TRUE(Shows("BadgesView"));
}

/// The stories sub-tab, opened afresh on each call.
class StoriesTabTest : public CollectionsTest {
protected:
    void OpenStories() {
        if (!std::exchange(_onTab, true)) Press("TabMainButton/Stories");
        Do("wait 1");
        if (CanPress("BadgesButtonView/Collections")) Press("BadgesButtonView/Collections");
        Do("wait 1");
        Do("events");  // what the collections told
        Press("BadgesButtonView/Stories");
        Do("wait 1");
    }

    int Count(std::string_view name) {
        int found = 0;
        const Json answer = Do("events");
        for (const Json& event : answer["events"]) found += event["name"] == std::string(name) ? 1 : 0;
        return found;
    }

private:
    bool _onTab = false;
};

TEST_F(StoriesTabTest, LevelsARewardMarkedDoneMoveAStoryOnFromWhereItStands) {
    struct Case {
        std::string_view name;
        std::optional<int> index;  ///< of the saved progress, none without a record
        std::vector<int> marked;
        std::optional<int> expectedIndex;
        bool completes;
        std::vector<int> stillMarked;
    };
    const Case cases[] = {
        {"all three, none played", std::nullopt, {0, 1, 2}, std::nullopt, true, {}},
        {"the third, with the second to play", 1, {2}, 2, false, {}},
        {"the last two, with the second to play", 1, {1, 2}, std::nullopt, true, {}},
        {"one already behind the story", 1, {0}, 1, false, {0}},
        {"none", std::nullopt, {}, std::nullopt, false, {}},
    };
    int completions = 0;
    Get<StoriesController>().OnStoryCompleted.Connect(nullptr, [&] { ++completions; });
    const List<std::string> levels = {"level_stories_seaside_1", "level_stories_seaside_2", "level_stories_seaside_3"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerModel& model = Model();
        model.PurchasedStories.Add("seaside");
        model.CompletedStories.Remove("seaside");
        model.StoriesProgress.Remove("seaside");
        model.MarkCompleteStories.Clear();
        if (c.index) {
            model.StoriesProgress.Set("seaside", Engine::New<StoryProgress>());
            model.StoriesProgress.At("seaside")->LevelIndex = *c.index;
        }
        for (const int level : c.marked) model.MarkCompleteStories.Add(levels[level]);
        completions = 0;

        OpenStories();
        EXPECT_EQ(Model().CompletedStories.Contains("seaside"), c.completes);
        EXPECT_EQ(completions, c.completes ? 1 : 0);
        const Ref<StoryProgress> progress = Model().StoriesProgress.GetOr("seaside");
        EXPECT_EQ(progress ? std::optional(progress->LevelIndex) : std::nullopt, c.expectedIndex);
        for (int level = 0; level < 3; ++level) {
            EXPECT_EQ(Model().MarkCompleteStories.Contains(levels[level]),
                      std::ranges::count(c.stillMarked, level) == 1)
                << levels[level];
        }
        OpenStories();
        EXPECT_EQ(completions, c.completes ? 1 : 0) << "opening the tab again completes nothing more";
    }
}

// Levels a reward marked done are taken into their story as the story arrives, even when the sub-tab was left before
// that: the story is completed all the same, not left waiting for the next visit.
TEST_F(StoriesTabTest, LevelsARewardMarkedDoneCountWhenTheSubTabIsLeftBeforeItsStoriesArrive) {
    int completions = 0;
    Get<StoriesController>().OnStoryCompleted.Connect(nullptr, [&] { ++completions; });
    Model().PurchasedStories.Add("seaside");
    for (int level = 1; level <= 3; ++level)
        Model().MarkCompleteStories.Add(Format("level_stories_seaside_{0}", level));

    StoriesController& stories = Get<StoriesController>();
    stories.SetupViews(true);
    stories.Dispose();
    Do("wait 1");
    EXPECT_TRUE(Model().CompletedStories.Contains("seaside"));
    EXPECT_TRUE(Model().MarkCompleteStories.IsEmpty());
    EXPECT_EQ(completions, 1);
}

// A story that arrives for a card already handed to the next opening of the sub-tab leaves that card alone: one tap
// buys the story and does not play it too.
TEST_F(StoriesTabTest, AStoryArrivingAfterItsCardWasReusedLeavesOneTapThatBuysAndDoesNotPlay) {
    Press("TabMainButton/Stories");
    Do("wait 1");
    const Engine::Vector2 tab = PointOf("BadgesButtonView/Stories");
    Engine::Input::ReportFingerDown(0, tab);
    Driver().RunFrames(2);
    Engine::Input::ReportFingerUp(0, tab);
    const auto state = [] { return Get<AssetProvider>().GetAssetState("seaside"); };
    ASSERT_TRUE(Driver().WaitUntil([&] { return state() != AssetState::Unloaded; }, 1));
    ASSERT_EQ(state(), AssetState::Loading);
    // The sub-tab is left and opened again while the story is on its way.
    StoriesController& stories = Get<StoriesController>();
    stories.Dispose();
    stories.SetupViews(true);
    Do("wait 1");

    const int coins = Model().Coins;
    TapNth("StoriesViewItem/Action", 0);
    Do("wait 3");
    EXPECT_TRUE(Model().PurchasedStories.Contains("seaside"));
    EXPECT_EQ(Model().Coins, coins - 200);
    EXPECT_NE(Do("screen")["substate"], "GameplayState") << "buying it started its first level";
}

TEST_F(StoriesTabTest, ATicketBuysAnAdPricedStoryAndTheAdChanceIsToldOncePerOpeningWithoutTickets) {
    Model().Tickets = 0;
    OpenStories();
    EXPECT_EQ(Count("rewarded_ad_opportunity"), 1);
    Do("wait 2");
    EXPECT_EQ(Count("rewarded_ad_opportunity"), 0) << "not again while the sub-tab stays open";
    OpenStories();
    EXPECT_EQ(Count("rewarded_ad_opportunity"), 1) << "once more, for the new opening";

    Model().Tickets = 2;
    OpenStories();
    EXPECT_EQ(Count("rewarded_ad_opportunity"), 0) << "a ticket is at hand";
    TapNth("StoriesViewItem/Action", 1);
    Do("wait 1");
    EXPECT_EQ(Model().Tickets, 1);
    EXPECT_TRUE(Model().PurchasedStories.Contains("winter"));
    EXPECT_FALSE(Model().RewardedAdProgress.ContainsKey("winter"));
    bool bought = false;
    const Json answer = Do("events");
    for (const Json& event : answer["events"]) {
        if (event["name"] != std::string("story_bought")) continue;
        bought = true;
        EXPECT_EQ(event["params"]["story_name"], "winter");
        EXPECT_EQ(event["params"]["price_type"], "ad");
        EXPECT_EQ(event["params"]["num_stories_req"], 0);
    }
    EXPECT_TRUE(bought);
}

TEST_F(StoriesTabTest, WhileTheStoriesAreLockedACardShowsItsLockAndTakesNoTapAndOnceOpenItSells) {
    auto& conditions = Get<ConfigsProvider>().StoriesConfig->Conditions;
    const auto open = conditions;
    conditions = {Engine::New<AnyLevelsCompleted>(Comparison::GreaterOrEqual, 500)};
    Model().Tickets = 0;
    OpenStories();
    EXPECT_EQ(Count("rewarded_ad_opportunity"), 0) << "no ad is offered for a story that cannot be had";
    // Each card keeps the face of an open one: its button stays, greyed, with the lock on it.
    int cards = 0;
    for (const auto& card : Engine::Node::World().GetAllInChildren<StoriesViewItem>()) {
        if (!card->Self().ActiveInHierarchy()) continue;
        ++cards;
        const Engine::Handle<Engine::Node> action = card->Self().Find("Action");
        ASSERT_TRUE(action && action->ActiveInHierarchy());
        const auto images = action->GetAllInChildren<Engine::Image>();
        EXPECT_TRUE(std::ranges::any_of(images, [](const auto& image) {
            return image->Self().ActiveInHierarchy() && image->Sprite == Engine::Sprite("emoji/locked");
        }));
        // One locked face on every card, whether its price is coins, ads or a condition.
        const auto button = action->Get<Kit::PushButton>();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->Face->Color, Theme::Muted.Face) << card->Story->id;
    }
    EXPECT_GT(cards, 0);
    EXPECT_FALSE(CanPress("StoriesViewItem/Action"));
    EXPECT_FALSE(CanPress("StoriesViewItem/Story"));
    const int coins = Model().Coins;
    Do("tap 120 420");
    Do("wait 1");
    EXPECT_FALSE(Model().PurchasedStories.Contains("seaside"));
    EXPECT_EQ(Model().Coins, coins);

    conditions = open;
    OpenStories();
    const Engine::Vector2 button = PointOf("StoriesViewItem/Action");
    TapNth("StoriesViewItem/Action", 0);
    EXPECT_TRUE(Model().PurchasedStories.Contains("seaside"));
    EXPECT_EQ(Model().Coins, coins - 200);
    const CoinsFlight flight = WatchCoins(1.5, button);
    EXPECT_GE(flight.Most, 3) << "the coins paid fly from the bar";
    EXPECT_LT(flight.Nearest, 30) << "into the story's button";
}

// Sets the player has not looked at yet keep their mark on the sets' sub-tab while the stories are open, where the
// mark is to be seen: come to the stories from the sets' sub-tab, or straight, as the stories' unlocked window opens
// them.
TEST_F(StoriesTabTest, TheStoriesLeaveTheMarkOfSetsNotYetSeen) {
    for (const bool straight : {true, false}) {
        SCOPED_TRACE(straight ? "straight onto the stories" : "by the sets' sub-tab");
        if (straight) {
            Model().SeenCollections.Clear();
            Get<StoriesUnlockedController>().OnBadgesEnter.Raise();
        } else {
            Model().SeenCollections.Clear();
            Press("BadgesButtonView/Collections");
            // Away before a second has passed on the sets' sub-tab, which is when it counts the cards in view as seen.
            Press("BadgesButtonView/Stories");
        }
        Do("wait 1");
        ASSERT_TRUE(Model().SeenCollections.IsEmpty());
        ASSERT_TRUE(CanPress("BadgesButtonView/Collections")) << "the stories are not open";
        const Handle<Node> sets = Badges()->Self().Find("Collections");
        ASSERT_TRUE(sets);
        const Handle<Node> mark = sets->Find("Dot");
        ASSERT_TRUE(mark);
        EXPECT_TRUE(mark->ActiveInHierarchy());
    }
}

}  // namespace

namespace {

class CollectionsWindowsTest : public CollectionsTest {
protected:
    /// Enters the gallery again, where the windows of new collections and stories are asked for.
    void EnterGallery() {
        Press("TabMainButton/MyWorks");
        Do("wait 1");
        Press("TabMainButton/Gallery");
        Do("wait 6");
    }

    static ActiveCollectionData Active(std::string_view id) {
        return Get<CollectionsController>().ActiveCollections.FindOr(
            [&](const ActiveCollectionData& entry) { return entry.Collection->ID() == id; });
    }

    void OweStoriesWindow() {
        Model().HasSeenStories = false;
        Model().HasSeenStoriesWindow = false;
        Model().NeedToShowStoriesWindow = true;
    }

    /// The windows that celebrate something new: how to owe each one, and its view.
    struct UnlockedWindow {
        const char* Window;
        std::function<void()> Owe;
        std::function<Node&()> View;
    };
    std::vector<UnlockedWindow> UnlockedWindows() {
        return {
            {"CollectionsUnlockedView", [this] { Model().UnseenCollectionsWindows.Add("collection_kitchen"); },
             []() -> Node& { return Get<SceneObjectContainer>().TryGetObject<CollectionsUnlockedView>()->Self(); }},
            {"StoriesUnlockedView", [this] { OweStoriesWindow(); },
             []() -> Node& { return Get<SceneObjectContainer>().TryGetObject<StoriesUnlockedView>()->Self(); }},
        };
    }

    /// Owes that window and comes back to the gallery, where it opens.
    void OpenOwed(const UnlockedWindow& window, float seconds) {
        window.Owe();
        Press("TabMainButton/MyWorks");
        Do("wait 1");
        Press("TabMainButton/Gallery");
        Do(Format("wait {0}", seconds));
    }
};

// A window measured while its stage still comes in is measured where the stage comes to rest: the texts that it passes
// behind on the way are not cramped.
TEST_F(CollectionsWindowsTest, AWindowComingInIsMeasuredAtRest) {
    for (const UnlockedWindow& window : UnlockedWindows()) {
        SCOPED_TRACE(window.Window);
        OpenOwed(window, 1.5f);
        ASSERT_TRUE(Shows(window.Window));
        EXPECT_EQ(Do("cramped settled")["cramped"], Json::array());
        Do("wait 3");
        Do("dismiss");
    }
}

// A window of news left standing over a level that starts under it opens no tab when the player follows it: the menu
// stays where it was under the level, which loads and takes taps, and the gallery is there to come back to.
TEST_F(CollectionsWindowsTest, AnUnlockedWindowFollowedOverALoadingLevelLeavesTheMenuWhereItWas) {
    for (const UnlockedWindow& window : UnlockedWindows()) {
        SCOPED_TRACE(window.Window);
        OpenOwed(window, 1.5f);
        ASSERT_TRUE(Shows(window.Window));
        Get<LevelStartController>().PlayLevelFromGalleryPlayButton();
        ASSERT_EQ(Do("screen")["state"], "MainGameState");
        Press(std::string(window.Window) + "/Open");
        ASSERT_TRUE(Driver().WaitUntil([this] { return Substate() == "GameplayState"; }, 15))
            << "the level waits for a tab that never opens";
        Do("wait 1");
        EXPECT_FALSE(Shows("BadgesView")) << "the stories' tab came in under the level";
        EXPECT_GT(Do("solve 1")["tapped"], 0);

        WinAndReturn();
        DismissPopups();
        ASSERT_EQ(Do("screen")["state"], "MetaGameState");
        EXPECT_EQ(Substate(), "GalleryState");
        EXPECT_TRUE(Shows("GalleryView"));
        EXPECT_FALSE(Shows("BadgesView"));
    }
}

TEST_F(CollectionsWindowsTest, AnOwedCollectionIsPresentedOnceAndItsOpenButtonLeadsToIt) {
    Model().UnseenCollectionsWindows.Add("collection_kitchen");
    EnterGallery();
    ASSERT_TRUE(Shows("CollectionsUnlockedView"));
    EXPECT_TRUE(Model().UnseenCollectionsWindows.IsEmpty()) << "no longer owed once shown";
    Press("CollectionsUnlockedView/Open");
    Do("wait 2");
    EXPECT_TRUE(Shows("BadgesView"));
    EXPECT_FALSE(Shows("CollectionsUnlockedView"));
    EXPECT_FALSE(WaitsInAPool("CollectionsUnlockedCardView")) << "the window's cards are kept after it closed";

    EnterGallery();
    EXPECT_FALSE(Shows("CollectionsUnlockedView"));
}

// A collection that still asks its price is not called open: the window says what opens it in Albums, and its button
// offers a look there. A free one is celebrated as open.
TEST_F(CollectionsWindowsTest, ANewCollectionsWindowSaysWhatOpensIt) {
    struct Case {
        const char* Name;
        Ref<ICurrency> Price;
        std::string Description;
        const char* Button;
    };
    const std::vector<Case> cases{
        {"free", New<FreePrice>(), Localization::Translate("collections.unlocked_description"), "collections.open"},
        {"for coins", New<Coins>(300),
         Format(Localization::Translate("collections.unlocked_description_price"),
                TextSpriteIds::Amount(TextSpriteID::Coin, 300)),
         "collections.see"},
        {"for ads", New<AdPrice>(), Localization::Translate("collections.unlocked_description_ads"), "collections.see"},
    };
    const Ref<LevelCollection> kitchen = Active("collection_kitchen").Collection;
    for (const Case& that : cases) {
        SCOPED_TRACE(that.Name);
        kitchen->Price = that.Price;
        Model().UnseenCollectionsWindows.Add("collection_kitchen");
        EnterGallery();
        ASSERT_TRUE(Shows("CollectionsUnlockedView"));
        const auto view = Get<SceneObjectContainer>().TryGetObject<CollectionsUnlockedView>();
        const List<Handle<Label>> labels = view->Self().GetAllInChildren<Label>();
        EXPECT_TRUE(std::ranges::any_of(labels, [&](const Handle<Label>& label) {
            return label->Text() == that.Description;
        })) << Do("screen")["texts"].dump();
        Driver().WaitUntil([this] { return CanPress("CollectionsUnlockedView/Open"); }, 10);
        const Json buttons = Do("screen")["buttons"];
        const auto open = std::ranges::find_if(
            buttons, [](const Json& button) { return button["name"] == "CollectionsUnlockedView/Open"; });
        ASSERT_NE(open, buttons.end());
        EXPECT_EQ((*open)["text"], Localization::Translate(that.Button));
        Press("CollectionsUnlockedView/Later");
        Do("wait 1");
        ASSERT_FALSE(Shows("CollectionsUnlockedView"));
    }
}

// What the windows of a new collection and of the stories play on their stage comes in from above: it may pass behind
// the title and the description but never over them, the title's punch stays on the screen, and nothing of the stage
// comes down onto the buttons.
TEST_F(CollectionsWindowsTest, TheUnlockedWindowsPlayTheirShowClearOfTheirTextsAndButtons) {
    const std::vector<UnlockedWindow> windows = UnlockedWindows();
    int overlaps = 0;
    for (const auto& window : windows) {
        SCOPED_TRACE(window.Window);
        OpenOwed(window, 0.5f);
        ASSERT_TRUE(Shows(window.Window));
        const Node& view = window.View();
        const Handle<Node> panel = view.Find("Panel");
        ASSERT_TRUE(panel);
        // The card's own face and lip come first; its title, description, stage and buttons are the last four.
        ASSERT_GE(panel->ChildCount(), 4);
        const int first = panel->ChildCount() - 4;
        const Handle<Node> title = &panel->Child(first), description = &panel->Child(first + 1);
        const Handle<Node> stage = &panel->Child(first + 2), buttons = &panel->Child(first + 3);
        const Rect screen = view.WorldRect();
        const float margin = Theme::Margin * screen.Width() / view.Width();
        int seen = 0;
        for (int frame = 0; frame < 12 * 20; ++frame) {
            Do("wait 0.05");
            const Rect titleRect = title->WorldRect();
            ASSERT_GE(titleRect.Min.x, screen.Min.x - 1) << "frame " << frame;
            ASSERT_LE(titleRect.Max().x, screen.Max().x + 1) << "frame " << frame;
            for (const auto& image : stage->GetAllInChildren<Image>()) {
                if (!image->Self().ActiveInHierarchy() || image->Self().IsInside(*stage->Find("Rays"))) continue;
                if (CanvasWalk::AlphaAbove(image->Self()) * CanvasWalk::GroupAlpha(image->Self()) <= 0) continue;
                const Rect rect = image->Self().WorldRect();
                ++seen;
                ASSERT_GE(rect.Min.x, screen.Min.x + margin) << image->Self().Name << ", frame " << frame;
                ASSERT_LE(rect.Max().x, screen.Max().x - margin) << image->Self().Name << ", frame " << frame;
                ASSERT_FALSE(rect.Overlaps(buttons->WorldRect())) << image->Self().Name << ", frame " << frame;
                for (const Handle<Node>& text : {title, description}) {
                    if (!rect.Overlaps(text->WorldRect())) continue;
                    ++overlaps;
                    ASSERT_GT(Canvas::Above(*text)->Order(), Canvas::Above(image->Self())->Order())
                        << image->Self().Name << " is drawn over " << text->Name << ", frame " << frame;
                }
            }
        }
        EXPECT_GT(seen, 0) << "the show played on the stage";
        Press(std::string(window.Window) + "/Later");
        Do("wait 1.5");
    }
    EXPECT_GT(overlaps, 0) << "what falls from above passes behind the texts";
}

// The window never stands bare while its pictures fall: the rays and the buttons come in two seconds into the show,
// and the buttons answer once the whole show has played, which comes soon after.
TEST_F(CollectionsWindowsTest, TheUnlockedWindowsBringTheirRaysAndButtonsInWhileThePicturesFall) {
    const std::vector<UnlockedWindow> windows = UnlockedWindows();
    for (const auto& window : windows) {
        SCOPED_TRACE(window.Window);
        OpenOwed(window, 0.2f);
        ASSERT_TRUE(Shows(window.Window));
        const Handle<Node> open = window.View().Find("Open");
        const Handle<Node> rays = window.View().Find("Rays");
        ASSERT_TRUE(open && rays);
        const std::string button = std::string(window.Window) + "/Open";
        float shown = -1;
        float pressable = -1;
        for (int frame = 0; frame < 12 * 20 && pressable < 0; ++frame) {
            Do("wait 0.05");
            const float at = 0.2f + 0.05f * static_cast<float>(frame + 1);
            if (shown < 0 && CanvasWalk::GroupAlpha(*open) * CanvasWalk::AlphaAbove(*open) > 0.99f) {
                shown = at;
                EXPECT_GT(CanvasWalk::GroupAlpha(*rays), 0.9f) << "the rays turn with the buttons";
            }
            if (CanPress(button)) pressable = at;
        }
        EXPECT_GT(shown, 0) << "the buttons came in";
        EXPECT_LT(shown, 3.5f) << "while the pictures still fall";
        EXPECT_GE(pressable, shown) << "a button answers only once it shows";
        EXPECT_LT(pressable, 7) << "and soon";
        Press(std::string(window.Window) + "/Later");
        Do("wait 1.5");
    }
}

// Between its opening and its show the window waits for its pictures, its buttons not showing yet: no touch reaches
// them until the show has played.
TEST_F(CollectionsWindowsTest, AWindowThatWaitsForItsPicturesTakesNoTouchYet) {
    const Handle<CollectionsUnlockedView> view = Get<SceneObjectContainer>().TryGetObject<CollectionsUnlockedView>();
    ASSERT_TRUE(view);
    view->Enable();
    view->Setup("collection_kitchen");
    Do("wait 0.5");
    EXPECT_FALSE(CanPress("CollectionsUnlockedView/Later"));
    EXPECT_FALSE(CanPress("CollectionsUnlockedView/Open"));
    view->Disable();
}

// The windows of a new collection and of the stories answer their own buttons only: neither coming in nor at rest
// does the back key close them, nor does the question to leave open under them. With the gallery alone it asks.
TEST_F(CollectionsWindowsTest, TheBackKeyLeavesTheNewCollectionAndStoriesWindowsAndOnlyThenAsksToLeave) {
    const auto windowsAfterBack = [&] {
        Do("back");
        Do("wait 1");
        return Do("screen")["windows"].get<std::vector<std::string>>();
    };
    Model().UnseenCollectionsWindows.Add("collection_kitchen");
    OweStoriesWindow();
    Press("TabMainButton/MyWorks");
    Do("wait 1");
    Press("TabMainButton/Gallery");
    Do("wait 1");
    // The gallery shows one window a visit: the stories' comes at the next.
    for (const std::string window : {"CollectionsUnlockedView", "StoriesUnlockedView"}) {
        SCOPED_TRACE(window);
        if (window == "StoriesUnlockedView") EnterGallery();
        ASSERT_TRUE(Shows(window));
        EXPECT_THAT(windowsAfterBack(), AllOf(Contains(window), Not(Contains("ExitView"))));
        Driver().WaitUntil([this, later = window + "/Later"] { return CanPress(later); }, 15);
        EXPECT_THAT(windowsAfterBack(), AllOf(Contains(window), Not(Contains("ExitView"))));
        Press(window + "/Later");
        Do("wait 1");
    }
    EXPECT_EQ(Do("screen")["substate"], "GalleryState");
    EXPECT_THAT(windowsAfterBack(), Contains("ExitView"));
}

TEST_F(CollectionsWindowsTest, APictureThatFailsToLoadLeavesTheWindowUsable) {
    Active("collection_kitchen").Collection->Levels.Insert(0, "level_that_is_not_there");
    Model().UnseenCollectionsWindows.Add("collection_kitchen");
    EnterGallery();
    ASSERT_TRUE(Shows("CollectionsUnlockedView"));
    Do("errors");
    Press("CollectionsUnlockedView/Later");
    Do("wait 1");
    EXPECT_FALSE(Shows("CollectionsUnlockedView"));
    Press("TabMainButton/MyWorks");
}

TEST_F(CollectionsWindowsTest, TheStoriesWindowOpensTheStoriesTab) {
    OweStoriesWindow();
    EnterGallery();
    ASSERT_TRUE(Shows("StoriesUnlockedView"));
    EXPECT_TRUE(Model().HasSeenStoriesWindow);
    Press("StoriesUnlockedView/Open");
    Do("wait 2");
    EXPECT_TRUE(Shows("BadgesView"));
    EXPECT_EQ(Do("screen")["substate"], "BadgesState");
    EXPECT_TRUE(Model().HasSeenStories) << "the stories sub-tab was opened";
}

TEST_F(CollectionsWindowsTest, AStoryThatFailsToLoadShowsNoWindowAndBlocksNothing) {
    Get<ConfigsProvider>().StoriesConfig->Frame2Story = "a_story_that_is_not_there";
    OweStoriesWindow();
    EnterGallery();
    Do("errors");
    EXPECT_FALSE(Shows("StoriesUnlockedView"));
    EXPECT_TRUE(Model().NeedToShowStoriesWindow) << "still owed";
    EXPECT_FALSE(Model().HasSeenStoriesWindow);
    Press("TabMainButton/MyWorks");
}

TEST_F(CollectionsWindowsTest, AReusedCardDropsTheDescriptionOfItsLastCollection) {
    Press("TabMainButton/Stories");
    Do("wait 1");
    const Handle<CollectionsItemView> card = Get<CollectionsController>().ViewsMap().GetOr("collection_kitchen");
    ASSERT_TRUE(card);
    const auto hasText = [this](std::string_view text) {
        const Json texts = Do("screen")["texts"];
        return std::ranges::find(texts, Json(text)) != texts.end();
    };
    ASSERT_TRUE(hasText("Treats from every corner of the world"));
    card->Setup(Active("collection_night_sky"));
    Do("wait 0.2");
    EXPECT_FALSE(hasText("Treats from every corner of the world"));
}

TEST_F(CollectionsWindowsTest, ARestartConfirmedAfterAnEarlierClosedWindowStartsTheStoryOnce) {
    Model().CompletedStories.Add("seaside");
    Press("TabMainButton/Stories");
    Do("wait 1");
    Press("BadgesButtonView/Stories");
    Do("wait 1");
    TapNth("StoriesViewItem/Story", 0);
    Do("wait 1");
    ASSERT_TRUE(Shows("StoriesRestartView"));
    Press("StoriesRestartView/Close");
    Do("wait 1");

    // Another screen opens the window for the same card, and listens itself.
    int restarts = 0;
    const Handle<StoriesViewItem> card = Badges()->Content->Child(0).Get<StoriesViewItem>();
    auto& restart = Get<StoriesRestartViewController>();
    restart.Show(card);
    restart.OnRestartClicked.Connect(nullptr, [&] { ++restarts; });
    Do("wait 1");
    Press("StoriesRestartView/Restart");
    Do("wait 1");
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(Do("screen")["state"], "MetaGameState") << "the stories tab, which closed its window, starts nothing";
}

TEST_F(CollectionsWindowsTest, ALockedStoryWithoutACountShowsNoLeftoverLabel) {
    Press("TabMainButton/Stories");
    Do("wait 1");
    Press("BadgesButtonView/Stories");
    Do("wait 1");
    // The last story then waits on a condition that tells no remaining amount, and its card is used again.
    const auto garden = Get<AssetProvider>().GetFromMemory<Story>("garden");
    garden->Condition = Engine::New<AnyLevelsCompleted>(Comparison::GreaterOrEqual, 500);
    Press("BadgesButtonView/Collections");
    Do("wait 1");
    Press("BadgesButtonView/Stories");
    Do("wait 1");
    const Json texts = Do("screen")["texts"];
    EXPECT_EQ(std::ranges::count(texts, Json("1 more story to finish")), 1) << texts.dump();
    EXPECT_EQ(std::ranges::count(texts, Json("2 more stories to finish")), 0) << "the garden's old label";
}

// The shop's few cards are large enough to fill the screen below its title, across the whole content column, rather
// than leave half of it empty.
TEST_F(CollectionsWindowsTest, TheSkinShopsCardsFillTheScreen) {
    Get<ConfigsProvider>().AchievementsConfig->Enabled = true;
    Press("TopPanelView/Settings");
    Do("wait 1");
    Press("SettingsView/Skins");
    Do("wait 1");
    ASSERT_TRUE(Shows("SkinShopView"));
    const Rect window = Node::World().GetInChildren<SkinShopView>()->Self().WorldRect();
    float left = window.Max().x, right = window.Min.x, top = window.Min.y, covered = 0;
    for (const Handle<SkinShopItemView>& card : Node::World().GetAllInChildren<SkinShopItemView>()) {
        if (!card->Self().ActiveInHierarchy()) continue;
        const Rect rect = card->Self().WorldRect();
        left = std::min(left, rect.Min.x);
        right = std::max(right, rect.Max().x);
        top = std::max(top, rect.Max().y);
        covered += rect.Width() * rect.Height();
    }
    EXPECT_GE(right - left, window.Width() * Theme::ContentWidth / Theme::ColumnWidth - 2);
    EXPECT_GE(covered, 0.5f * window.Width() * (top - window.Min.y));
}

// The skin shop that the settings open is a page over the menu, as the bank is: it slides in over the screen, which
// darkens under it, and its prices take no tap until it stands.
TEST_F(CollectionsWindowsTest, TheSkinShopFromTheSettingsComesInAsAPage) {
    Press("TopPanelView/Settings");
    Do("wait 1");
    Do("press SettingsView/Skins");
    const Handle<SkinShopView> shop = Node::World().GetInChildren<SkinShopView>();
    ASSERT_TRUE(shop);
    EXPECT_GT(shop->Self().AnchoredPosition().x, 0);
    EXPECT_FALSE(CanPress("SkinPurchaseButtonView/Buy"));
    const Handle<Node> shade = shop->Self().Find("ShadeBeside");
    ASSERT_TRUE(shade);
    EXPECT_GT(shade->Get<Image>()->Color.A, 0);
    Do("wait 0.5");
    EXPECT_EQ(shop->Self().AnchoredPosition().x, 0);
    EXPECT_TRUE(CanPress("SkinPurchaseButtonView/Buy"));
}

// A skin wears the shop's New mark only until the shop has once been open with it there: a locked one never does, the
// next opening marks none, and a skin that opens later is then the only new one.
TEST_F(CollectionsWindowsTest, OnlyASkinNotYetSeenInTheShopIsMarkedNew) {
    const auto marksInTheShop = [this] {
        Press("TopPanelView/Settings");
        Do("wait 1");
        Press("SettingsView/Skins");
        Do("wait 1");
        const Json texts = Do("screen")["texts"];
        Do("back");
        Do("wait 1.5");
        Do("back");
        Do("wait 1.5");
        return std::ranges::count(texts, Json("New"));
    };
    ASSERT_EQ(Model().NewSkins.Count(), 3) << "three skins are open after twenty-seven levels, the fourth is locked";
    EXPECT_EQ(marksInTheShop(), 3);
    EXPECT_EQ(marksInTheShop(), 0);
    Relaunch();
    DismissPopups();
    EXPECT_EQ(marksInTheShop(), 0) << "nor after a relaunch";

    Model().NonRestartCompleteCount = 60;
    Get<SkinsController>().CheckForNewSkins();
    EXPECT_EQ(marksInTheShop(), 1);
}

// The shop's own tab, where the bar has one, loses its mark for new skins once the shop has shown them, from the
// settings as well.
TEST_F(CollectionsWindowsTest, TheSkinShopTabsMarkGoesOnceTheShopHasShownTheNewSkins) {
    TabMainButton& tab = *Get<SceneObjectContainer>().TryGetObject<BottomPanelView>()->SkinShopButton;
    tab.SetIsActive(true);
    Do("wait 1.5");
    const auto marked = [&tab] { return tab.Self().Find("Dot")->ActiveSelf(); };
    ASSERT_FALSE(Model().NewSkins.IsEmpty());
    ASSERT_TRUE(marked());
    Press("TopPanelView/Settings");
    Do("wait 1");
    Press("SettingsView/Skins");
    Do("wait 1");
    Do("back");
    Do("wait 1.5");
    Do("back");
    Do("wait 1.5");
    ASSERT_TRUE(Model().NewSkins.IsEmpty());
    EXPECT_FALSE(marked());
}

// Coins bought for a skin turn its price green as they reach the counter, not while they are still flying there, and
// until then a tap on it goes to the bank rather than spend them.
TEST_F(CollectionsWindowsTest, ASkinsPriceTurnsPayableAsTheCoinsThatPayItLand) {
    Model().Coins = 0;
    Press("TopPanelView/Settings");
    Do("wait 1");
    Press("SettingsView/Skins");
    Do("wait 1");
    ASSERT_TRUE(Shows("SkinShopView"));
    const auto payable = [] {
        int count = 0;
        for (const auto& price : Node::World().GetAllInChildren<SkinPurchaseButtonView>()) {
            count += price->Self().ActiveInHierarchy() && price->ButtonBuy->IsPayable();
        }
        return count;
    };
    const int free = payable();
    auto& coins = Get<CoinsController>();
    coins.UpdateReservedCoins(5000);
    coins.AddCoins(5000, "test");
    Do("wait 0.2");
    EXPECT_EQ(payable(), free) << "the coins are still on their way";
    // A tap goes by what the price shows: grey, it opens the bank rather than asking to pay.
    TapNth("SkinPurchaseButtonView/Buy", 0);
    Do("wait 1");
    ASSERT_TRUE(Shows("BankView"));
    EXPECT_EQ(Model().Coins, 5000);
    Do("back");
    Do("wait 1");
    ASSERT_FALSE(Shows("BankView"));
    coins.UpdateReservedCoins(-5000);
    Do("wait 0.2");
    EXPECT_GT(payable(), free);
    TapNth("SkinPurchaseButtonView/Buy", 0);
    Do("wait 1");
    EXPECT_FALSE(Shows("BankView"));
    EXPECT_LT(Model().Coins, 5000) << "once they have landed, the tap pays";
}

TEST_F(CollectionsWindowsTest, ASkinBoughtInALevelIsOnItsBoardAtOnce) {
    Get<ConfigsProvider>().AchievementsConfig->Enabled = true;
    Press("GalleryView/Play");
    Do("wait 3");
    ASSERT_EQ(Do("screen")["state"], "MainGameState");
    EXPECT_EQ(Get<LevelContext>().SelectedSkin()->ID(), "skin_default");

    Press("InGameOverlayTopPanelView/Settings");
    Do("wait 1");
    Press("SettingsView/Skins");
    Do("wait 1");
    ASSERT_TRUE(Shows("SkinShopView"));
    const int coins = Model().Coins;
    const int price = Get<ConfigsProvider>().SkinsConfig->ShopSkins[1].Price->Amount();
    const auto marks = [this] { return std::ranges::count(Do("screen")["texts"], Json("New")); };
    const auto newMarks = marks();
    // The bubble skin is the first for sale, for coins: a tap on its price buys it, as a collection's price does.
    const Engine::Vector2 button = PointOf("SkinPurchaseButtonView/Buy");
    TapNth("SkinPurchaseButtonView/Buy", 0);
    const CoinsFlight flight = WatchCoins(1.5, button);
    EXPECT_GE(flight.Most, 3) << "the coins paid fly from the bar";
    EXPECT_LT(flight.Nearest, 30) << "into the skin's button";
    EXPECT_EQ(Model().Coins, coins - price);
    EXPECT_EQ(marks(), newMarks - 1) << "the skin bought is no longer new";
    EXPECT_EQ(Model().SelectedSkin, "skin_bubble");
    EXPECT_EQ(Get<LevelContext>().SelectedSkin()->ID(), "skin_bubble") << "the running board is re-skinned";
    const auto count = [this](const char* text) { return std::ranges::count(Do("screen")["texts"], Json(text)); };
    EXPECT_EQ(count("Selected"), 1);
    EXPECT_EQ(count("Select"), 1) << "the classic skin, owned and put off, offers itself";
    // On a button of its own, which puts it back on as a tap on its card does.
    Press("SkinShopItemView/Select");
    EXPECT_EQ(Model().SelectedSkin, Get<ConfigsProvider>().SkinsConfig->DefaultSkin);
    EXPECT_EQ(count("Select"), 1) << "the bubble skin, put off, offers itself";

    Press("TopPanelView/Back");
    Do("wait 1");
    EXPECT_FALSE(Shows("SkinShopView"));
}

}  // namespace

namespace {

using CollectionsRulesTest = CollectionsTest;

TEST_F(CollectionsRulesTest, ClipSetsComeFirstThenTheRegularListThenEventSetsLatestFirst) {
    auto& collections = Get<CollectionsController>();
    for (const std::string id : {"CollectionFunFair", "collection_farmyard"}) {
        Model().CollectionsFromEvents.Add(id);
    }
    collections.RefreshActiveCollections();
    Do("wait 0.5");
    List<std::string> order;
    for (const ActiveCollectionData& entry : collections.ActiveCollections) order.Add(entry.Collection->ID());
    EXPECT_EQ(order,
              (List<std::string>{"collection_playtime", "collection_kitchen", "collection_farmyard", "collection_music",
                                 "collection_travel", "collection_night_sky", "CollectionFunFair"}))
        << "a set on both lists is listed once, from the regular one";
    EXPECT_EQ(collections.ActiveCollections[0].Type, CollectionType::Premium);
    EXPECT_EQ(collections.ActiveCollections.Last().Type, CollectionType::FromEvent);
}

// The sets tab shows the clip sets first, then the event sets, then the regular ones, each block with its open sets
// before those still to buy and those still locked, the locked ones nearest to opening first, and the finished sets
// last.
TEST_F(CollectionsRulesTest, TheSetsTabShowsOpenSetsFirstInEachBlockAndFinishedSetsLast) {
    Model().NonRestartCompleteCount = 64;
    Model().CollectionsFromEvents.Add("CollectionFunFair");
    auto& collections = Get<CollectionsController>();
    collections.RefreshActiveCollections();
    Do("wait 0.5");
    const ActiveCollectionData kitchen = collections.ActiveCollections.FindOr(
        [](const ActiveCollectionData& entry) { return entry.Collection->ID() == "collection_kitchen"; });
    ASSERT_TRUE(kitchen.Collection);
    const Ref<CollectionProgress> finished = New<CollectionProgress>();
    for (const std::string& level : kitchen.Collection->Levels) finished->CompletedLevels.Add(level);
    Model().CollectionsProgress["collection_kitchen"] = finished;
    Press("TabMainButton/Stories");
    Do("wait 1");
    ASSERT_TRUE(Shows("BadgesView"));
    List<std::string> shown;
    for (const Node* card : Badges()->Content->Children()) {
        const Handle<CollectionsItemView> item = card->Get<CollectionsItemView>();
        if (item && card->ActiveSelf())
            shown.Add(std::string(item->CurrentCollectionData.Collection->ID()) + " " +
                      std::string(ToString(item->State())));
    }
    EXPECT_EQ(shown, (List<std::string>{"collection_playtime Unlocked", "CollectionFunFair PriceLocked",
                                        "collection_farmyard PriceLocked", "collection_music AdLocked",
                                        "collection_night_sky ConditionLocked", "collection_travel ConditionLocked",
                                        "collection_kitchen Completed"}));
}

TEST_F(CollectionsRulesTest, APurchaseIsReportedWithTheWayItWasPaidFor) {
    Model().NonRestartCompleteCount = 64;
    Model().Tickets = 1;
    auto& collections = Get<CollectionsController>();
    Do("events");
    const struct {
        const char* Id;
        const char* PriceType;
    } purchases[] = {{"collection_farmyard", "coins"}, {"collection_music", "ad"}};
    for (const auto& [id, priceType] : purchases) {
        const ActiveCollectionData entry = collections.ActiveCollections.FindOr(
            [id](const ActiveCollectionData& active) { return active.Collection->ID() == id; });
        ASSERT_TRUE(entry.Collection) << id;
        collections.BuyCollection(entry);
        EXPECT_TRUE(Model().AcquiredCollections.Contains(id)) << id;
    }
    EXPECT_EQ(Model().Tickets, 0) << "the ticket paid for the music room";

    List<std::string> reported;
    const Json events = Do("events")["events"];
    for (const Json& event : events) {
        if (event["name"] == "collection_bought") reported.Add(event["params"]["price_type"].get<std::string>());
    }
    EXPECT_EQ(reported, (List<std::string>{"coins", "ad"}));
}

TEST_F(CollectionsRulesTest, EndedScheduledSetsAreThoseEndingInTheSpanLatestFirst) {
    auto& schedule = *Get<ConfigsProvider>().ScheduledCollectionsConfig;
    const auto event = [](std::string id, int end, EventDataType type = EventDataType::Collection) {
        auto data = Engine::New<EventData>();
        data->GameEventId = std::move(id);
        data->EventType = type;
        const auto activation = Engine::New<DateActivationData>();
        activation->DateTimePicker.EndDate.TimeStamp = end;
        data->Activation = activation;
        return data;
    };
    const int base = 2'000'000'000;
    schedule.Events = {event("starts", base + 100), event("late", base + 200), event("middle", base + 150),
                       event("other kind", base + 180, EventDataType::CommonEvent)};
    schedule.Events2 = {event("also late", base + 200)};
    const auto ended = [&](int at) {
        return static_cast<int>(
                   schedule.Events[0]->Activation.As<DateActivationData>()->DateTimePicker.EndTimeStamp({})) +
               at - 100;
    };
    EXPECT_EQ(Get<CollectionsController>().GetEndedScheduledCollections(ended(100), ended(200)),
              (List<std::string>{"late", "also late", "middle"}));
}

TEST_F(CollectionsRulesTest, TheStoriesLockCountsTheLastLevelsConditionOfTheirList) {
    Press("TabMainButton/Stories");
    Do("wait 1");
    auto& stories = *Get<ConfigsProvider>().StoriesConfig;
    stories.Conditions = {Engine::New<AnyLevelsCompleted>(Comparison::GreaterOrEqual, 37),
                          Engine::New<StoriesCompleted>()};
    Press("BadgesButtonView/Stories");
    Do("wait 1");
    const Json texts = Do("screen")["texts"];
    EXPECT_NE(std::ranges::find(texts, Json("10 more wins to open stories")), texts.end()) << texts.dump();
}

TEST_F(CollectionsRulesTest, GiftsAndNewSkinsFollowTheShop) {
    auto& skins = Get<SkinsController>();
    skins.AddGiftedSkin("skin_candy");
    skins.AddGiftedSkin("skin_heart");
    EXPECT_TRUE(Model().PurchasedSkins.Contains("skin_candy")) << "the shop sells it";
    EXPECT_TRUE(Model().GiftSkins.Contains("skin_heart"));
    EXPECT_TRUE(skins.IsSkinAvailable("skin_heart"));
    EXPECT_FALSE(skins.IsSkinPurchased("skin_heart"));
    EXPECT_TRUE(skins.IsSkinPurchased("skin_default"));
    EXPECT_FALSE(skins.IsOpened("skin_heart")) << "not in the shop";

    Model().NewSkins.Clear();
    Model().ViewedSkins = {"skin_bubble"};
    skins.CheckForNewSkins();
    List<std::string> fresh;
    for (const std::string& id : Model().NewSkins) fresh.Add(id);
    EXPECT_EQ(fresh, (List<std::string>{"skin_chevron", "skin_dart"}))
        << "the default, a viewed, a bought and a locked skin are never new";
}

}  // namespace

namespace {

// Two owed collections open at two gallery visits: the player who follows the first to its collection finds the second
// on coming back. A window waits for the coins that fly into the counter as the gallery opens, and a moment more, so
// that the player sees the count land before its dim.
TEST_F(CollectionsWindowsTest, AnotherOwedCollectionOpensAtTheNextVisitAndAWindowWaitsForTheCoinsInFlight) {
    Model().UnseenCollectionsWindows.Add("collection_kitchen");
    Model().UnseenCollectionsWindows.Add("collection_playtime");
    Press("TabMainButton/MyWorks");
    Do("wait 1");
    Get<CoinsAnimationController>().IncreaseAmountForNextAnimation(50);
    Press("TabMainButton/Gallery");
    bool flew = false;
    int landedSteps = 0;
    for (int frame = 0; frame < 20 * 6 && !Shows("CollectionsUnlockedView"); ++frame) {
        const bool flying = Get<CoinsAnimationController>().Landed().IsPending();
        flew = flew || flying;
        landedSteps = flew && !flying ? landedSteps + 1 : 0;
        Do("wait 0.05");
    }
    ASSERT_TRUE(Shows("CollectionsUnlockedView"));
    EXPECT_TRUE(flew) << "the coins flew into the gallery's counter";
    EXPECT_FALSE(Get<CoinsAnimationController>().Landed().IsPending()) << "and landed before the window came";
    EXPECT_GE(landedSteps * 0.05, 0.4) << "the counter stood at its new amount a moment before the window dimmed it";

    Driver().WaitUntil([this] { return CanPress("CollectionsUnlockedView/Open"); }, 15);
    Press("CollectionsUnlockedView/Open");
    Do("wait 2");
    ASSERT_EQ(Model().UnseenCollectionsWindows.Count(), 1) << "still owed";
    Press("TabMainButton/Gallery");
    Driver().WaitUntil([this] { return Shows("CollectionsUnlockedView"); }, 15);
    EXPECT_TRUE(Shows("CollectionsUnlockedView")) << "the next owed one comes at the next visit";
    EXPECT_TRUE(Model().UnseenCollectionsWindows.IsEmpty());
}

// The collections open before a launch were celebrated in earlier sessions: a level that the launch resumes, won
// before the menu is ever entered, owes no window for them again.
TEST_F(CollectionsWindowsTest, ALevelResumedAtLaunchOwesNoWindowForCollectionsOpenBeforeIt) {
    ASSERT_TRUE(Model().UnseenCollectionsWindows.IsEmpty());
    Press("GalleryView/Play");
    Do("wait 2");
    Relaunch();
    ASSERT_EQ(Substate(), "GameplayState") << "the level resumes at launch";
    WinLevel();
    EXPECT_TRUE(Model().UnseenCollectionsWindows.IsEmpty()) << "the kitchen and the farmyard were open before";
    EnterGallery();
    EXPECT_FALSE(Shows("CollectionsUnlockedView"));
}

/// One level short of the kitchen.
class NewCollectionTest : public CollectionsWindowsTest {
protected:
    void SetUp() override {
        KeepOnly({});
        StartAt(14, Monday);
        DismissPopups();
    }
};

// The win that opens a collection owes its window even when the game is closed on the win screen; the window comes
// at the next launch's gallery, once: after Later it does not come back, nor after a level resumed at a launch.
TEST_F(NewCollectionTest, ACollectionOpenedJustBeforeTheGameClosesIsCelebratedOnceAtTheNextLaunch) {
    Press("GalleryView/Play");
    Do("wait 3");
    Do("solve");
    Do("wait 1");
    Relaunch();
    Driver().WaitUntil([this] { return Shows("CollectionsUnlockedView"); }, 20);
    if (!Shows("CollectionsUnlockedView")) EnterGallery();
    ASSERT_TRUE(Shows("CollectionsUnlockedView"));
    Driver().WaitUntil([this] { return CanPress("CollectionsUnlockedView/Later"); }, 15);
    Press("CollectionsUnlockedView/Later");
    Do("wait 2");

    Press("GalleryView/Play");
    Do("wait 2");
    Relaunch();
    ASSERT_EQ(Substate(), "GameplayState");
    WinLevel();
    EnterGallery();
    EXPECT_FALSE(Shows("CollectionsUnlockedView"));
    EXPECT_TRUE(Model().UnseenCollectionsWindows.IsEmpty());
}

/// The stories mode is still locked at seven levels, though the winter story's own condition, six levels, passes.
class LockedStoriesTest : public CollectionsTest {
protected:
    void SetUp() override {
        KeepOnly({});
        StartAt(7, Monday);
        DismissPopups();
    }
};

// While the mode is locked, an ad coming ready or a ticket won with the tab open wakes no card, and a tap that
// reaches a card anyway buys nothing and spends no ticket.
TEST_F(LockedStoriesTest, ALockedModeSellsNoStory) {
    Model().Tickets = 0;
    Model().RewardedAdsCooldown = std::numeric_limits<int>::max();
    Press("TabMainButton/Stories");
    // The stories' sub-tab comes second in the row, which is within reach once the tab has come in.
    Try("await BadgesButtonView/Stories");
    Try("press BadgesButtonView/Stories");
    Do("wait 1");
    Handle<StoriesViewItem> winter;
    for (const Handle<StoriesViewItem>& card : Node::World().GetAllInChildren<StoriesViewItem>()) {
        if (card->Self().ActiveInHierarchy() && card->Story && card->Story->ID() == "winter") winter = card;
    }
    ASSERT_TRUE(winter);
    ASSERT_TRUE(winter->IsPurchasable());

    Model().Tickets = 1;
    Do("wait 2");
    EXPECT_FALSE(winter->AdButton()->Button->Interactable);
    const Vector2 button = winter->AdButton()->Self().Position();
    Do(Format("tap {0} {1}", button.x, button.y));
    winter->OnClick.Raise(winter);
    Do("wait 1");
    EXPECT_FALSE(Model().PurchasedStories.Contains("winter"));
    EXPECT_EQ(Model().Tickets, 1);
}

// With no window to come, nothing holds the menu once the coins are in its counter: a tab tapped as they land opens.
TEST_F(CollectionsWindowsTest, WithNoWindowToComeATabOpensAsSoonAsTheCoinsHaveLanded) {
    Press("TabMainButton/MyWorks");
    Do("wait 1");
    Get<CoinsAnimationController>().IncreaseAmountForNextAnimation(50);
    Press("TabMainButton/Gallery");
    const auto landed = [] { return !Get<CoinsAnimationController>().Landed().IsPending(); };
    ASSERT_TRUE(Driver().WaitUntil([&] { return !landed(); }, 3)) << "the coins fly";
    ASSERT_TRUE(Driver().WaitUntil(landed, 5)) << "and land";
    Do("wait 0.1");
    Press("TabMainButton/MyWorks");
    Do("wait 1");
    EXPECT_EQ(Do("screen")["substate"], "MyWorksState");
}

}  // namespace
