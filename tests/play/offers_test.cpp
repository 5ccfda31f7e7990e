#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#include "content/configs/booster_type.h"
#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/offers_art_config.h"
#include "content/configs/offers_config.h"
#include "content/data/chained_pass_offer.h"
#include "content/data/offer.h"
#include "content/data/pass_event_offer.h"
#include "content/data/universal_offer.h"
#include "ecs/level_context.h"
#include "ecs/rules/game_variables.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/inspector.h"
#include "engine/ui/screen_space.h"
#include "events/event_info.h"
#include "events/events_observer.h"
#include "events/schedule/activation_rules.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/input/meta_game_input_blocker.h"
#include "foundation/time/time_provider.h"
#include "levels/level_start_data.h"
#include "play/event_play_test.h"
#include "playerdata/goods/booster_utils.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/goods/goods.h"
#include "playerdata/goods/tickets_controller.h"
#include "playerdata/model/player_model.h"
#include "scripted/conditions/levels_completed.h"
#include "shop/offers/chained_offer_progress.h"
#include "shop/offers/chained_offer_views.h"
#include "shop/offers/chained_pass_offer_event.h"
#include "shop/offers/no_hearts_offer_views.h"
#include "shop/offers/offer_view_base.h"
#include "shop/offers/offer_views.h"
#include "shop/offers/offers_container_view.h"
#include "shop/offers/pass_event_offer_event.h"
#include "shop/offers/starter_pack_offer_event.h"
#include "shop/offers/text_extensions.h"
#include "shop/offers/universal_offer_event.h"
#include "states/level/boosters/boosters_controller.h"
#include "states/level/level_start_controller.h"
#include "states/level/lose/game_lost_offers.h"
#include "states/level/lose/game_lost_screen.h"
#include "support/shown_goods.h"
#include "ui/bars/bottom_panel_view.h"
#include "ui/bars/tab_main_button.h"
#include "ui/kit/buttons.h"
#include "ui/kit/cards.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/popups/popup_shower.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/widgets/fly_animation_view.h"
#include "ui/windows/floating_text_window.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/boosters/booster_button_view.h"

namespace {

using namespace Code;
using testing::ElementsAre;

/// How a link's boosters flew, from the claim until the last icon landed.
struct BoosterFlight {
    int Most = 0;
    std::optional<int> ShownAtTakeOff;
    List<float> Scales;
    List<Vector2> Last;
};

class OffersTest : public EventPlayTest {
protected:
    template <class T>
    static T& Get() {
        return *Container::Current()->Resolve<T>();
    }

    int Boosters(BoosterType type) { return Model().BoostersAmount[static_cast<int>(type)]; }
    std::string State() { return Do("screen")["state"]; }
    int Count(std::string_view button) {
        const Json buttons = Do("screen")["buttons"];
        return static_cast<int>(
            std::ranges::count_if(buttons, [&](const Json& each) { return each["name"] == button; }));
    }

    /// The running offer of that remote id.
    template <class T>
    static Ref<T> Running(std::string_view remoteId) {
        for (const Ref<RuntimeEvent>& entry : Get<EventsObserver>().Events()) {
            if (entry->RemoteID == remoteId && entry->Event) return entry->Event.As<T>();
        }
        return nullptr;
    }
    /// Taps a link of the open chain, twice as an impatient player does, by its place among the links that still
    /// have a button: claimed ones have none. Without `settle`, taps once and returns at once.
    void TapLink(int index, bool settle = true) {
        std::vector<Json> links;
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            if (button["name"] == "ChainedOfferLinkView/Link") links.push_back(button);
        }
        std::ranges::sort(links, {}, [](const Json& link) { return link["y"].get<int>(); });
        ASSERT_LT(index, static_cast<int>(links.size()));
        Do(Format("tap {0} {1}", links[index]["x"].get<int>(), links[index]["y"].get<int>()));
        if (!settle) return;
        Try(Format("tap {0} {1}", links[index]["x"].get<int>(), links[index]["y"].get<int>()));
        Driver().Wait(3);
    }
    int ClaimedLinks() { return Model().ChainedOffersProgress.At("ChainedHoneyTrail")->PurchasedLinks.Count(); }
    void SetClaimedLinks(std::initializer_list<int> links) {
        auto& claimed = Model().ChainedOffersProgress.At("ChainedHoneyTrail")->PurchasedLinks;
        claimed.Clear();
        for (const int link : links) claimed.Add(link);
    }

    void PlayALevel() {
        const auto start = New<LevelStartData>();
        start->LevelId = Get<ConfigsProvider>().GameConfig->Levels[1];
        Get<LevelStartController>().TryPlayLevel(start);
        Driver().Wait(4);
    }

    /// Opens the chain's popup from its card in the gallery.
    void OpenTheChainInTheMenu() {
        Press("ChainedOfferView/Get");
        Driver().Wait(1);
    }
    /// Claims the open chain's next link and watches the icons in that picture fly until the last has landed.
    BoosterFlight ClaimAndWatchBoosters(BoosterType type, std::string_view picture) {
        BoosterFlight flight;
        const auto flying = [&] {
            return Node::World().GetAllInChildren<FlyAnimationView>().Where([&](const Handle<FlyAnimationView>& view) {
                const Handle<Image> image = view->Self().GetInChildren<Image>();
                return view->Self().ActiveInHierarchy() && image && image->Sprite && image->Sprite.Key() == picture;
            });
        };
        TapLink(0, false);
        Driver().WaitUntil(
            [&] {
                const auto views = flying();
                flight.Most = std::max(flight.Most, views.Count());
                if (views.IsEmpty()) return flight.Most > 0;
                flight.Last.Clear();
                for (const Handle<FlyAnimationView>& view : views) {
                    flight.Scales.Add(view->Self().LocalScale().x);
                    flight.Last.Add(view->Self().Position());
                }
                if (!flight.ShownAtTakeOff) flight.ShownAtTakeOff = Boosters(type) - BoosterUtils::Reserved(type);
                return false;
            },
            5);
        return flight;
    }

    /// No shields, and each tap on the one blocked arrow costs a heart.
    void ReadyToLose() {
        Model().BoostersAmount[static_cast<int>(BoosterType::LifeDefense)] = 0;
        Get<ConfigsProvider>().GameDifficultyConfig->UseMistakeChains = false;
    }

    /// Taps an arrow that points up at another until the lives are gone: the one nearest the middle of the screen,
    /// clear of the bars and the banner.
    void Lose() {
        const Json cells = Do("board")["cells"];
        std::vector<Json> candidates;
        std::ranges::copy_if(cells, std::back_inserter(candidates), [&](const Json& cell) {
            return cell["direction"] == "Up" && std::ranges::any_of(cells, [&](const Json& other) {
                       return other["x"] == cell["x"] && other["y"] > cell["y"];
                   });
        });
        const auto blocked = std::ranges::min_element(candidates, {}, [](const Json& cell) {
            return std::abs(cell["py"].get<int>() - 487) + std::abs(cell["px"].get<int>() - 225);
        });
        ASSERT_NE(blocked, candidates.end());
        // Shields take the first blows.
        for (int taps = 0; taps < 12 && Substate() == "GameplayState"; ++taps) {
            Do(Format("cell {0} {1}", (*blocked)["x"].get<int>(), (*blocked)["y"].get<int>()));
            Driver().Wait(1.5);
        }
        Driver().Wait(2);
        ASSERT_EQ(Substate(), "NoHeartsState");
    }
};

/// The goods of each offer view of that kind on show, one list of cells a view, main goods and boosters alike, each
/// list after the rectangle of the view's title, or an empty one, and that of the plate that the goods stand on.
template <class View = OfferViewBase>
std::vector<std::vector<Rect>> ShownGoods() {
    std::vector<std::vector<Rect>> views;
    for (const auto& view : Node::World().GetAllInChildren<View>()) {
        if (!view->Self().ActiveInHierarchy()) continue;
        std::vector<Rect>& cells = views.emplace_back(2);
        for (const auto& label : view->Self().template GetAllInChildren<Label>()) {
            if (label->Self().ActiveInHierarchy() && label->Term().ends_with(".title"))
                cells.front() = label->Self().WorldRect();
        }
        for (const auto& cell : view->Self().template GetAllInChildren<Kit::RewardIcon>()) {
            if (!cell->Self().ActiveInHierarchy()) continue;
            cells.push_back(cell->Self().WorldRect());
            Handle<Node> plate = cell->Self().Parent();
            while (plate && !plate->template Get<Image>()) plate = plate->Parent();
            if (plate) cells[1] = plate->WorldRect();
        }
    }
    return views;
}

// However many goods an offer holds, they take cells of one size, in one row or in two that differ by one at most;
// the popup shows all six, where a gallery's card may count some in a cell of their own.
TEST_F(OffersTest, AnOffersGoodsStandInCellsOfOneSizeInEvenRows) {
    KeepOnly({"StarterPackWelcome", "golden_meadow", "PassHoneyBundle", "UniversalTreasureChest"});
    StartAt(45, Wednesday);
    DismissPopups();
    ReadyToLose();
    PlayALevel();
    Press("OfferIngameWidget/Offer");
    Driver().Wait(1);
    ASSERT_TRUE(CanPress("PassEventOfferView/Buy"));
    // Five goods share the plate, and each amount still reads at the type scale.
    EXPECT_EQ(Do("cramped")["cramped"], Json::array());
    const auto views = ShownGoods();
    ASSERT_FALSE(views.empty());
    std::size_t most = 0;
    for (std::vector<Rect> cells : views) {
        const Rect title = cells[0], plate = cells[1];
        EXPECT_FALSE(title.Overlaps(plate)) << "the title ends short of the goods";
        cells.erase(cells.begin(), cells.begin() + 2);
        ASSERT_GE(cells.size(), 2u);
        most = std::max(most, cells.size());
        std::map<int, int> rows;
        for (const Rect& cell : cells) {
            EXPECT_NEAR(cell.Width(), cells[0].Width(), 0.5f) << "one size for every good";
            EXPECT_NEAR(cell.Height(), cells[0].Height(), 0.5f);
            ++rows[static_cast<int>(std::lround(cell.Center().y))];
        }
        ASSERT_LE(rows.size(), 2u);
        EXPECT_LE(std::abs(rows.begin()->second - rows.rbegin()->second), 1) << "rows as even as they can be";
    }
    EXPECT_EQ(most, 5u);

    // The lose screen's bundle of coins and a booster too.
    Do("back");
    Driver().Wait(1);
    Get<ConfigsProvider>().GameConfig->GameLostOfferOrder = {GameLostOfferType::NoHeartsOffers};
    Lose();
    auto banners = ShownGoods<NoHeartsOfferCurrencyView>();
    ASSERT_EQ(banners.size(), 1u);
    banners[0].erase(banners[0].begin(), banners[0].begin() + 2);
    ASSERT_GE(banners[0].size(), 2u);
    for (const Rect& cell : banners[0]) EXPECT_NEAR(cell.Width(), banners[0][0].Width(), 0.5f);
}

// The pack's own booster counts as the boosters beside it do, "x2", where only coins would stand bare; a universal
// offer's event points of a kind the art has no picture of say so in the log, as any good without its picture does.
TEST_F(OffersTest, APacksGoodsReadTheirAmountsAndAGoodWithoutAPictureIsLogged) {
    KeepOnly({"StarterPackWelcome", "golden_meadow", "UniversalTreasureChest"});
    StartAt(45, Wednesday);
    DismissPopups();
    const auto amounts = [](const OfferViewBase& view) {
        std::vector<std::string> shown;
        for (const auto& good : view.Self().GetAllInChildren<Kit::RewardIcon>()) {
            if (good->Self().ActiveInHierarchy()) shown.emplace_back(good->Amount->Text());
        }
        return shown;
    };
    const Ref<StarterPackOfferEvent> pack = Running<StarterPackOfferEvent>("StarterPackWelcome");
    ASSERT_TRUE(pack);
    OfferView& popup = pack->Data->PopupView.Instantiate();
    popup.SetupCurrency(*pack->Data, pack->Data->Price, OfferViewType::Popup, *Get<ConfigsProvider>().OffersArtConfig,
                        Get<CurrencyProcessor>());
    Driver().Wait(0.5);
    EXPECT_THAT(amounts(popup), ElementsAre("x2", "x2", "x1")) << "two hammers, two hints and a bomb";
    // A pack of two main goods alone gives its booster's figure bare on its picture.
    Offer pair = *pack->Data;
    pair.RewardsType = RewardsType::DoubleItems;
    OfferView& pairPopup = pack->Data->PopupView.Instantiate();
    pairPopup.SetupCurrency(pair, pair.Price, OfferViewType::Popup, *Get<ConfigsProvider>().OffersArtConfig,
                            Get<CurrencyProcessor>());
    Driver().Wait(0.5);
    ASSERT_FALSE(amounts(pairPopup).empty());
    EXPECT_EQ(amounts(pairPopup)[0], "2");

    const Ref<UniversalOfferEvent> chest = Running<UniversalOfferEvent>("UniversalTreasureChest");
    ASSERT_TRUE(chest);
    // The chest counts its tickets as it counts its boosters, its own and those it adds.
    UniversalOfferView& goods = Template<UniversalOfferView>(UniversalOffer::PopupViewName).Instantiate();
    goods.SetupCurrency(*chest->Data, chest->Data->Price, OfferViewType::Popup, *Get<ConfigsProvider>().OffersArtConfig,
                        Get<CurrencyProcessor>());
    Driver().Wait(0.5);
    EXPECT_THAT(amounts(goods), ElementsAre("x2", "x2", "x2", "x1", "x1", "x1"))
        << "two tickets, two hints and two hammers, then a magnet, a bomb and a shield";
    chest->Data->MainRewards[0].Reward = New<EventPoints>(EventDataType::BookEvent, 5);
    UniversalOfferView& chestPopup = Template<UniversalOfferView>(UniversalOffer::PopupViewName).Instantiate();
    chestPopup.SetupCurrency(*chest->Data, chest->Data->Price, OfferViewType::Popup,
                             *Get<ConfigsProvider>().OffersArtConfig, Get<CurrencyProcessor>());
    EXPECT_THAT(Driver().TakeErrors(),
                ElementsAre(testing::HasSubstr(Format("No sprite for {0} in config", RewardType::EventPoints))));
}

// Each offer dresses its views in what its data gives them: the pack its rays, in its colour, behind its picture, and
// its title and its own goods' amounts outlined in its colour; the chest its ribbon under its popup's title, as long
// as the title in every language, and the title outlined on it. A view back from the pool wears only what its next
// offer gives it.
TEST_F(OffersTest, AnOffersRaysOutlineAndRibbonComeFromItsData) {
    KeepOnly({"StarterPackWelcome", "golden_meadow", "UniversalTreasureChest"});
    StartAt(45, Wednesday);
    DismissPopups();
    const auto shownImages = [](const OfferViewBase& view, const Sprite& sprite) {
        return view.Self().GetAllInChildren<Image>().Where(
            [&](const Handle<Image>& image) { return image->Self().ActiveInHierarchy() && image->Sprite == sprite; });
    };
    const auto title = [](const OfferViewBase& view, std::string_view term) {
        for (const auto& label : view.Self().GetAllInChildren<Label>()) {
            if (label->Term() == term) return label;
        }
        return Handle<Label>();
    };
    const OffersArtConfig& art = *Get<ConfigsProvider>().OffersArtConfig;
    const Ref<StarterPackOfferEvent> pack = Running<StarterPackOfferEvent>("StarterPackWelcome");
    const Ref<UniversalOfferEvent> chest = Running<UniversalOfferEvent>("UniversalTreasureChest");
    ASSERT_TRUE(pack && chest);
    const Offer& data = *pack->Data;
    for (const OfferViewType use : {OfferViewType::Popup, OfferViewType::Gallery, OfferViewType::LivesLost}) {
        SCOPED_TRACE(static_cast<int>(use));
        const Template<OfferView>& kind = use == OfferViewType::Popup     ? data.PopupView
                                          : use == OfferViewType::Gallery ? data.GalleryView
                                                                          : data.NoLivesView;
        OfferView& view = kind.Instantiate();
        view.SetupCurrency(data, data.Price, use, art, Get<CurrencyProcessor>());
        Driver().Wait(0.5);
        const auto rays = shownImages(view, Sprite("ui/rays"));
        ASSERT_EQ(rays.Count(), 1) << "rays behind the picture";
        EXPECT_EQ(rays[0]->Color, data.BgRaysColor);
        const Handle<Label> heading = title(view, data.TitleTerm);
        ASSERT_TRUE(heading);
        EXPECT_EQ(heading->FontMaterial.Properties().OutlineColor, data.FontOutlineColor);
        EXPECT_GT(heading->FontMaterial.Properties().OutlineWidth, 0);
        std::vector<bool> outlined;
        for (const auto& good : view.Self().GetAllInChildren<Kit::RewardIcon>()) {
            if (good->Self().ActiveInHierarchy())
                outlined.push_back(good->Amount->FontMaterial.Properties().OutlineWidth > 0);
        }
        EXPECT_THAT(outlined, ElementsAre(true, false, false)) << "the pack's own good, not the boosters beside it";
    }

    UniversalOfferView& popup = Template<UniversalOfferView>(UniversalOffer::PopupViewName).Instantiate();
    const UniversalOffer& offer = *chest->Data;
    for (const std::string& language : {"English", "German"}) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        popup.SetupCurrency(offer, offer.Price, OfferViewType::Popup, art, Get<CurrencyProcessor>());
        Driver().Wait(0.5);
        EXPECT_TRUE(shownImages(popup, Sprite("ui/rays")).IsEmpty()) << "no rays of the pack's";
        const Handle<Label> heading = title(popup, offer.TitleTerm);
        ASSERT_TRUE(heading);
        EXPECT_GT(heading->FontMaterial.Properties().OutlineWidth, 0) << "the title written on the ribbon";
        const auto ribbons = shownImages(popup, offer.PopupRibbonSprite);
        ASSERT_EQ(ribbons.Count(), 1) << "the ribbon under the title";
        const Rect ribbon = ribbons[0]->Self().WorldRect();
        const Rect head = popup.Self().Find("Head")->WorldRect();
        EXPECT_TRUE(ribbon.Contains(heading->Self().WorldRect().Center()));
        EXPECT_GT(ribbon.Width(), heading->PreferredWidth() * heading->Self().WorldScale().x) << "past the words";
        EXPECT_LE(ribbon.Width(), head.Width() + 0.01f) << "within the head";
    }
    Localization::SetLanguage("English");
    // The same popup, back from the pool for an offer that has no ribbon, writes its title plainly again.
    UniversalOffer plain = offer;
    plain.PopupRibbonSprite = {};
    popup.SetupCurrency(plain, plain.Price, OfferViewType::Popup, art, Get<CurrencyProcessor>());
    Driver().Wait(0.5);
    EXPECT_TRUE(shownImages(popup, offer.PopupRibbonSprite).IsEmpty()) << "no ribbon left over";
    const Handle<Label> heading = title(popup, offer.TitleTerm);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->FontMaterial.Properties().OutlineWidth, 0) << "no outline left over";
}

// A view is dressed only for a use that it knows: any other is refused, whichever kind of offer it shows.
TEST_F(OffersTest, AnOffersViewRefusesAUseItHasNoLookFor) {
    KeepOnly({"StarterPackWelcome", "golden_meadow", "UniversalTreasureChest"});
    StartAt(45, Wednesday);
    DismissPopups();
    const Ref<StarterPackOfferEvent> pack = Running<StarterPackOfferEvent>("StarterPackWelcome");
    const Ref<UniversalOfferEvent> chest = Running<UniversalOfferEvent>("UniversalTreasureChest");
    ASSERT_TRUE(pack && chest);
    const OffersArtConfig& art = *Get<ConfigsProvider>().OffersArtConfig;
    const auto unknown = static_cast<OfferViewType>(3);
    OfferView& packView = pack->Data->PopupView.Instantiate();
    EXPECT_THROW(packView.SetupCurrency(*pack->Data, pack->Data->Price, unknown, art, Get<CurrencyProcessor>()),
                 std::out_of_range);
    UniversalOfferView& chestView = Template<UniversalOfferView>(UniversalOffer::PopupViewName).Instantiate();
    EXPECT_THROW(chestView.SetupCurrency(*chest->Data, chest->Data->Price, unknown, art, Get<CurrencyProcessor>()),
                 std::out_of_range);
}

// On the gallery's card a pack's goods read as pictures, not as specks: every shipped offer's card shows them in one
// row of cells over a quarter of the card's height, whose amounts leave most of each picture clear, and a pack with
// more goods than the row holds counts the rest in its last cell. The goods keep clear of the title and the discount,
// and every text, the line that says which currency is short too, stands inside the card, clear of the goods.
TEST_F(OffersTest, TheOfferCardsGoodsReadAtACardPicturesSize) {
    KeepOnly({"StarterPackWelcome", "golden_meadow", "PassHoneyBundle", "UniversalTreasureChest"});
    StartAt(45, Wednesday);
    DismissPopups();
    int shown = 0, counted = 0, short_ = 0;
    for (const auto& view : Node::World().GetAllInChildren<OfferViewBase>()) {
        if (!view->Self().ActiveInHierarchy() || view->Self().Find("Head")) continue;
        if (view->Self().GetInChildren<NoHeartsBubbleOfferView>()) continue;
        ShowInCarousel(view->Self());
        ++shown;
        const Rect card = view->Self().Find("Card")->WorldRect();
        const float unit = card.Width() / ITopPanelGalleryView::CardWidth;
        const auto inside = [&card](const Rect& rect) { return card.Contains(rect.Min) && card.Contains(rect.Max()); };
        Handle<Node> discount;
        for (const Handle<Kit::Plate>& plate : view->Self().GetAllInChildren<Kit::Plate>()) {
            if (plate->Self().Name == "Badge" && plate->Face->Color == Color(Theme::Red)) discount = plate->Self();
        }
        ASSERT_TRUE(discount && discount->ActiveInHierarchy());
        Rect title;
        for (const auto& label : view->Self().GetAllInChildren<Label>()) {
            if (!label->Self().ActiveInHierarchy() || label->Text().empty()) continue;
            if (label->Term().ends_with(".title")) title = label->Self().WorldRect();
            EXPECT_TRUE(inside(label->Self().WorldRect())) << '"' << label->Text() << "\" runs off the card";
        }
        std::vector<Rect> cells;
        for (const auto& good : view->Self().GetAllInChildren<Kit::RewardIcon>()) {
            if (!good->Self().ActiveInHierarchy()) continue;
            const Rect cell = good->Self().WorldRect();
            cells.push_back(cell);
            SCOPED_TRACE(testing::Message() << "good " << cells.size());
            EXPECT_GE(cell.Height() / unit, 120) << "a speck";
            EXPECT_TRUE(inside(cell));
            EXPECT_FALSE(cell.Overlaps(discount->WorldRect())) << "the discount hides it";
            EXPECT_FALSE(cell.Overlaps(title)) << "the title runs over it";
            const Rect icon = good->Icon->Self().WorldRect();
            if (good->AmountPlate->ActiveInHierarchy()) {
                const Rect pill = good->AmountPlate->WorldRect();
                const auto shared = [&](float Vector2::* axis) {
                    return std::max(
                        0.f, std::min(icon.Max().*axis, pill.Max().*axis) - std::max(icon.Min.*axis, pill.Min.*axis));
                };
                const float covered = shared(&Vector2::x) * shared(&Vector2::y);
                EXPECT_LE(covered, icon.Width() * icon.Height() / 3) << "its amount covers its picture";
            }
        }
        ASSERT_GE(cells.size(), 2u);
        for (const Rect& cell : cells) EXPECT_NEAR(cell.Center().y, cells[0].Center().y, 0.5f) << "one row";
        if (const Handle<Node> more = view->Self().Find("More"); more && more->ActiveInHierarchy()) {
            ++counted;
            EXPECT_NEAR(more->WorldRect().Height(), cells[0].Height(), 0.5f);
            EXPECT_NEAR(more->WorldRect().Center().y, cells[0].Center().y, 0.5f);
        }
        for (const auto& label : view->Self().GetAllInChildren<Label>()) {
            if (!label->Self().ActiveInHierarchy() || !label->Term().starts_with("offers.short_of")) continue;
            ++short_;
            const Rect note = label->Self().WorldRect();
            for (const Rect& cell : cells) EXPECT_FALSE(note.Overlaps(cell)) << "the short line runs over the goods";
        }
    }
    EXPECT_EQ(shown, 3);
    EXPECT_GE(counted, 1) << "a pack with many goods counts those it cannot show";
    EXPECT_GE(short_, 1);
    EXPECT_EQ(Do("cramped")["cramped"], Json::array());
}

// A booster on sale stands as what it gives, whether or not the player can use it yet: beside the board and in a chain
// of offers, an offer looks the same before its boosters open as after, with no lock on them and no line about one.
TEST_F(OffersTest, AnOffersBoostersLookTheSameBeforeTheyOpenAsAfter) {
    const struct {
        const char* Offer;
        List<std::string> (*Looks)();
    } offers[] = {{"PassHoneyBundle", ShownLooks<OfferViewBase>},
                  {"ChainedHoneyTrail", ShownLooks<ChainedOfferPopupView>}};
    for (const auto& [offer, looks] : offers) {
        SCOPED_TRACE(offer);
        KeepOnly({"golden_meadow", offer});
        StartAt(45, Wednesday);
        DismissPopups();
        ReadyToLose();
        PlayALevel();
        List<List<std::string>> seen;
        for (const int won : {Model().NonRestartCompleteCount, 0}) {
            Model().NonRestartCompleteCount = won;
            Press("OfferIngameWidget/Offer");
            Driver().Wait(1);
            seen.Add(looks());
            Do("back");
            Driver().Wait(1);
        }
        ASSERT_FALSE(seen[0].IsEmpty());
        EXPECT_EQ(seen[1], seen[0]) << "with its boosters still locked";
    }
}

// The golden tiles that the pass's offers give wear the picture of a tile won, and a tap on them names them in a
// bubble; a tap on the other goods, whose pictures say what they are, shows nothing.
TEST_F(OffersTest, ThePassOffersGoldenTilesAreNamedAtATap) {
    const std::string name = Localization::Translate("win.golden_tiles");
    const struct {
        const char* Offer;
        /// How many of its goods are golden tiles.
        int Named;
    } cases[] = {{"PassHoneyBundle", 1}, {"ChainedHoneyTrail", 2}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Offer);
        KeepOnly({"golden_meadow", each.Offer});
        StartAt(45, Wednesday);
        DismissPopups();
        PlayALevel();
        Press("OfferIngameWidget/Offer");
        Driver().Wait(1);
        std::vector<Json> goods;
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            if (button["name"].get<std::string>().ends_with("/Good")) goods.push_back(button);
        }
        ASSERT_GE(goods.size(), 3u);
        int named = 0;
        for (const Json& good : goods) {
            Do(Format("tap {0} {1}", good["x"].get<int>(), good["y"].get<int>()));
            Driver().Wait(0.3);
            named += static_cast<int>(std::ranges::count(Inspector::VisibleTexts(), name));
            Driver().Wait(FloatingTextWindow::TextSeconds() + 0.5);
        }
        EXPECT_EQ(named, each.Named);
        Do("back");
        Driver().Wait(1);
    }
}

// An offer with a picture of its own shows it in its popup, between the title and the goods and clear of both.
TEST_F(OffersTest, AnOffersPopupShowsItsPictureBetweenItsTitleAndItsGoods) {
    KeepOnly({"UniversalTreasureChest"});
    StartAt(30, Monday);
    DismissPopups();
    PlayALevel();
    Press("OfferIngameWidget/Offer");
    Driver().Wait(1);
    ASSERT_TRUE(CanPress("UniversalOfferView/Buy"));
    int popups = 0;
    for (const auto& view : Node::World().GetAllInChildren<UniversalOfferView>()) {
        const Handle<Node> head = view->Self().Find("Head");
        if (!head || !head->ActiveInHierarchy()) continue;
        ++popups;
        const Handle<Node> art = head->Find("Hero");
        ASSERT_TRUE(art && art->ActiveInHierarchy()) << "the picture is on show";
        const Rect picture = art->WorldRect();
        for (const auto& label : head->GetAllInChildren<Label>()) {
            if (label->Self().ActiveInHierarchy() &&
                label->Text() == Localization::Translate("offers.treasure_chest.title"))
                EXPECT_GE(label->Self().WorldRect().Min.y, picture.Max().y - 1) << "below the title";
        }
        for (const auto& cell : head->GetAllInChildren<Kit::RewardIcon>()) {
            if (cell->Self().ActiveInHierarchy()) EXPECT_LE(cell->Self().WorldRect().Max().y, picture.Min.y + 1);
        }
    }
    EXPECT_EQ(popups, 1);
}

// Every offer reads as one offer everywhere: its gallery card and its lose screen's banner show the picture that its
// popup and its icon above the board wear, beside the price and clear of the title, the countdown, the button and the
// goods, and its discount hides none of the goods and no words.
TEST_F(OffersTest, EveryOffersCardAndBannerShowItsPictureClearOfTheRest) {
    KeepOnly({"StarterPackWelcome", "golden_meadow", "PassHoneyBundle", "UniversalTreasureChest"});
    StartAt(45, Wednesday);
    DismissPopups();
    // The banner is the one with the bubble that says what a purchase on the lose screen gives back.
    const auto check = [](const char* where, bool banner, int offers) {
        SCOPED_TRACE(where);
        int shown = 0;
        for (const auto& view : Node::World().GetAllInChildren<OfferViewBase>()) {
            const Handle<Node> art = view->Self().Find("Hero");
            const auto bubble = view->Self().GetInChildren<NoHeartsBubbleOfferView>();
            if (!view->Self().ActiveInHierarchy() || view->Self().Find("Head")) continue;
            if ((bubble && bubble->Self().ActiveInHierarchy()) != banner) continue;
            ++shown;
            const std::string title = view->Self().GetInChildren<Label>()->Text();
            ASSERT_TRUE(art && art->ActiveInHierarchy()) << title << ": the picture is on show";
            const Rect picture = art->WorldRect();
            const Rect card = view->Self().WorldRect();
            EXPECT_TRUE(card.Contains(picture.Min) && card.Contains(picture.Max())) << title;
            for (const auto& label : view->Self().GetAllInChildren<Label>()) {
                if (label->Self().ActiveInHierarchy() && !label->Text().empty())
                    EXPECT_FALSE(label->Self().WorldRect().Overlaps(picture)) << title << ": " << label->Text();
            }
            const Handle<Node> discount = view->Self().Find("Badge");
            // Nor does the discount cover any words, or the banner's bubble.
            if (discount && discount->ActiveInHierarchy() && banner)
                EXPECT_FALSE(discount->WorldRect().Overlaps(bubble->Self().WorldRect())) << title;
            for (const auto& label : view->Self().GetAllInChildren<Label>()) {
                if (!discount || !discount->ActiveInHierarchy() || !label->Self().ActiveInHierarchy()) continue;
                if (label->Text().empty() || label->Self().IsInside(*discount)) continue;
                EXPECT_FALSE(discount->WorldRect().Overlaps(label->Self().WorldRect()))
                    << title << ": " << label->Text();
            }
            for (const auto& cell : view->Self().GetAllInChildren<Kit::RewardIcon>()) {
                Handle<Node> plate = cell->Self().Parent();
                while (plate && !plate->Get<Image>()) plate = plate->Parent();
                if (!cell->Self().ActiveInHierarchy() || !plate) continue;
                EXPECT_FALSE(plate->WorldRect().Overlaps(picture)) << title;
                if (discount && discount->ActiveInHierarchy())
                    EXPECT_FALSE(discount->WorldRect().Overlaps(cell->Self().WorldRect()))
                        << title << ": the discount hides a good";
            }
            EXPECT_FALSE(view->Self().Find("Buy")->WorldRect().Overlaps(picture)) << title;
        }
        EXPECT_EQ(shown, offers);
    };
    for (const auto& view : Node::World().GetAllInChildren<OfferViewBase>()) {
        if (view->Self().ActiveInHierarchy() && !view->Self().Find("Head")) ShowInCarousel(view->Self());
    }
    check("on the gallery's cards", false, 3);

    ReadyToLose();
    PlayALevel();
    Get<ConfigsProvider>().GameConfig->GameLostOfferOrder = {GameLostOfferType::OffersOld};
    Lose();
    check("on the lose screen's banner", true, 1);
}

TEST_F(OffersTest, TheStarterPackIsBoughtOnceAtItsPriceAndThenLeavesEveryPlace) {
    KeepOnly({"StarterPackWelcome"});
    StartAt(14, Monday);
    ASSERT_TRUE(CanPress("OfferView/Buy")) << "its popup opens in the gallery";
    const auto windows = [this] { return Do("screen")["windows"].get<std::vector<std::string>>(); };
    EXPECT_THAT(windows(), testing::Contains("OfferView")) << "the driver lists the popup among the windows";

    Model().Coins = 150;
    Press("OfferView/Buy");
    EXPECT_EQ(Model().Coins, 150) << "too few coins buy nothing";
    EXPECT_TRUE(CanPress("OfferView/Buy"));

    Model().Coins = 1000;
    const int tickets = Model().Tickets;
    const int hammers = Boosters(BoosterType::Hammer);
    const int hints = Boosters(BoosterType::Hint);
    const int bombs = Boosters(BoosterType::Bomb);
    Do("press OfferView/Buy");
    Try("press OfferView/Buy");
    Driver().Wait(5);
    EXPECT_EQ(Model().Coins, 800);
    // The pack holds the boosters the player has met by then, and no tickets, which come later.
    EXPECT_EQ(Boosters(BoosterType::Hammer), hammers + 2);
    EXPECT_EQ(Boosters(BoosterType::Hint), hints + 2);
    EXPECT_EQ(Boosters(BoosterType::Bomb), bombs + 1);
    EXPECT_EQ(Model().Tickets, tickets);
    EXPECT_THAT(Model().PurchasedOffers, ElementsAre("StarterPackWelcome"));
    EXPECT_FALSE(CanPress("OfferView/Buy")) << "neither the popup nor the card is left";
    EXPECT_THAT(windows(), testing::Not(testing::Contains("OfferView")));

    Relaunch();
    PlayALevel();
    EXPECT_FALSE(CanPress("OfferIngameWidget/Offer"));
}

// The tile rush pays at most visits after a win, and the one window a visit shows goes to the offer when both are due:
// the starter pack opens at the visit after the win that brings it, not after the rush has had its turns.
TEST_F(OffersTest, TheStarterPacksPopupComesAtTheVisitAfterTheWinThatBringsIt) {
    KeepOnly({"StarterPackWelcome", "tiles_rush"});
    StartAt(10, Wednesday);
    DismissPopups();
    const auto& offers = Container::Current()->Resolve<ConfigsProvider>()->OffersConfig->Events;
    const auto pack = offers.Find([](const auto& record) { return record->EventRefKey == "StarterPackWelcome"; });
    ASSERT_TRUE(pack);
    const int unlock = LevelsCompletedConditions::RequiredCount((*pack)->Conditions.GetOr(0));
    bool shown = false;
    while (!shown && Model().TotalCompleteCount < unlock + 3) {
        Press("GalleryView/Play");
        WinAndReturn();
        for (int wait = 0; wait < 8 && !shown; ++wait) {
            Do("wait 0.5");
            shown = CanPress("OfferView/Buy");
        }
        DismissPopups();
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(Model().TotalCompleteCount, unlock);
}

TEST_F(OffersTest, ThePassBundleIsBoughtOnceAtItsPriceBesideTheBoard) {
    KeepOnly({"golden_meadow", "PassHoneyBundle"});
    StartAt(45, Wednesday);
    DismissPopups();
    Model().Coins = 1000;
    const int tickets = Model().Tickets;
    PlayALevel();
    Press("OfferIngameWidget/Offer");
    Do("press PassEventOfferView/Buy");
    Try("press PassEventOfferView/Buy");
    Driver().Wait(5);
    EXPECT_EQ(Model().Coins, 1000 - 250) << "the bundle's goods are all besides coins";
    EXPECT_EQ(Model().Tickets, tickets + 3);
    EXPECT_THAT(Model().PurchasedOffers, ElementsAre("PassHoneyBundle"));
    EXPECT_FALSE(CanPress("OfferIngameWidget/Offer"));
    EXPECT_EQ(Substate(), "GameplayState");
}

TEST_F(OffersTest, ThePassBundleEndsWithThePassAndSellsNoPointsWithoutIt) {
    KeepOnly({"golden_meadow", "PassHoneyBundle"});
    StartAt(45, Thursday);
    DismissPopups();
    ASSERT_TRUE(Running<PassEventOfferEvent>("PassHoneyBundle"));
    Do("skip " + std::to_string(14 * 3600));
    Do("wait 3");
    EXPECT_FALSE(Running<PassEventOfferEvent>("PassHoneyBundle"));
}

TEST_F(OffersTest, AnOfferThatEndsUnderItsOpenPopupLeavesTheMenuFree) {
    KeepOnly({"StarterPackWelcome"});
    StartAt(14, Monday);
    ASSERT_TRUE(CanPress("OfferView/Buy"));
    Do("skip 260000");
    Driver().Wait(3);
    EXPECT_FALSE(CanPress("OfferView/Buy"));
    Press("GalleryView/Play");
    EXPECT_EQ(Do("screen")["state"], "MainGameState");
}

TEST_F(OffersTest, OnlyAPurchaseOnTheLoseScreenGivesTheLivesBack) {
    KeepOnly({"StarterPackWelcome", "UniversalTreasureChest"});
    StartAt(30, Monday);
    DismissPopups();
    Model().Coins = 1000;
    Model().Tickets = 10;
    ReadyToLose();

    // Bought from its icon above the board, the starter pack leaves the level as it is.
    PlayALevel();
    const int hearts = Get<LevelContext>().HeartsRemaining();
    Press("OfferIngameWidget/Offer");
    Press("OfferView/Buy");
    Driver().Wait(5);
    EXPECT_EQ(Model().Coins, 800);
    EXPECT_EQ(Get<LevelContext>().HeartsRemaining(), hearts);
    EXPECT_EQ(Substate(), "GameplayState");

    // The lose screen shows the universal offer, whose purchase gives the lives back and resumes the level.
    Get<ConfigsProvider>().GameConfig->GameLostOfferOrder = {GameLostOfferType::UniversalOffer};
    Lose();
    ASSERT_TRUE(CanPress("UniversalOfferView/Buy"));
    const int coins = Model().Coins;
    Press("UniversalOfferView/Buy");
    Try("press UniversalOfferView/Buy");
    Driver().Wait(5);
    EXPECT_EQ(Model().Coins, coins - 300);
    EXPECT_EQ(Substate(), "GameplayState");
    EXPECT_GT(Get<LevelContext>().HeartsRemaining(), 0);
}

// While a banner's goods fly, the lose panel waits for them: giving up then would have the lives that the purchase
// gives back land in the level begun anew, over its own.
TEST_F(OffersTest, TheLosePanelWaitsForTheGoodsOfABannerBoughtBesideIt) {
    KeepOnly({"UniversalTreasureChest"});
    StartAt(30, Monday);
    DismissPopups();
    Model().Coins = 1000;
    ReadyToLose();
    PlayALevel();
    const int hearts = Get<LevelContext>().HeartsRemaining();
    Get<ConfigsProvider>().GameConfig->GameLostOfferOrder = {GameLostOfferType::UniversalOffer};
    Lose();

    Press("UniversalOfferView/Buy");
    Try("press NoHeartsView/GiveUp");
    Driver().Wait(1);
    EXPECT_EQ(Substate(), "NoHeartsState");
    Try("press NoHeartsView/GiveUp");
    Try("press NoHeartsRestartView/Restart");
    Driver().Wait(5);
    EXPECT_EQ(Substate(), "GameplayState");
    EXPECT_EQ(Get<LevelContext>().HeartsRemaining(), hearts);
    EXPECT_EQ(Model().Coins, 700);
}

// The universal offer's discount on its gallery card, and in its window over the gallery, is written again in the
// language chosen while they stand, as their prices and timers are: French sets the percent sign apart.
TEST_F(OffersTest, AnOffersDiscountOnItsCardAndInItsWindowFollowsTheLanguage) {
    KeepOnly({"UniversalTreasureChest"});
    StartAt(30, Monday);
    DismissPopups();
    for (const auto& view : Node::World().GetAllInChildren<UniversalOfferView>()) {
        if (view->Self().ActiveInHierarchy()) ShowInCarousel(view->Self());
    }
    const auto shown = [](float discount) {
        return std::ranges::count(Inspector::VisibleTexts(), TextExtensions::ToDiscount(discount));
    };
    for (const bool isWindowOpen : {false, true}) {
        SCOPED_TRACE(isWindowOpen ? "the window" : "the card");
        if (isWindowOpen) {
            Press("UniversalOfferView/Card");
            Driver().Wait(1);
        }
        const long english = shown(0.4f);
        ASSERT_GE(english, 1);
        Localization::SetLanguage("French");
        EXPECT_EQ(shown(0.4f), english);
        Localization::SetLanguage("English");
        EXPECT_EQ(shown(0.4f), english);
    }
}

// Only an offer card's button buys it or opens its chain: a tap on the rest of the card, such as on its goods, buys
// nothing. In the gallery that tap opens the offer's window, which shows the goods that the card counts as "+N", or
// the chain; on the lose screen it does nothing, over a level that waits.
TEST_F(OffersTest, OnlyTheButtonOfAnOffersCardTakesATap) {
    KeepOnly({"golden_meadow", "UniversalTreasureChest", "ChainedHoneyTrail"});
    StartAt(45, Tuesday);
    DismissPopups();
    Model().Coins = 1000;
    const auto tapGoods = [this](const char* where, bool opensWindow) {
        SCOPED_TRACE(where);
        for (const auto& view : Node::World().GetAllInChildren<UniversalOfferView>()) {
            if (!view->Self().ActiveInHierarchy() || view->Self().Find("Head")) continue;
            const auto goods = view->Self().GetInChildren<Kit::RewardIcon>();
            ASSERT_TRUE(goods);
            Driver().Tap(ScreenSpace::CenterOf(goods->Self()));
            Driver().Wait(2);
            EXPECT_EQ(Model().Coins, 1000);
            EXPECT_EQ(CanPress("UniversalOfferView/Close"), opensWindow);
            if (opensWindow) {
                Press("UniversalOfferView/Close");
                Driver().Wait(1);
            }
            EXPECT_TRUE(CanPress("UniversalOfferView/Buy")) << "the card is there to buy";
            return;
        }
        ADD_FAILURE() << "no card";
    };
    for (const auto& view : Node::World().GetAllInChildren<UniversalOfferView>()) {
        if (view->Self().ActiveInHierarchy() && !view->Self().Find("Head")) ShowInCarousel(view->Self());
    }
    tapGoods("the gallery's card", true);
    EXPECT_EQ(Model().Coins, 1000) << "the window's own price was not tapped";
    // So too the chain's card in the gallery: its words open the chain, as its button does.
    int chains = 0;
    for (const auto& view : Node::World().GetAllInChildren<ChainedOfferView>()) {
        if (!view->Self().ActiveInHierarchy()) continue;
        ++chains;
        ShowInCarousel(view->Self());
        Driver().Tap(ScreenSpace::CenterOf(view->Self().GetInChildren<Label>()->Self()));
        Driver().Wait(1);
        EXPECT_TRUE(CanPress("ChainedOfferPopupView/Close")) << "the gallery's chain card opens its chain";
        Press("ChainedOfferPopupView/Close");
        Driver().Wait(1);
    }
    EXPECT_EQ(chains, 1);

    ReadyToLose();
    Get<ConfigsProvider>().GameConfig->GameLostOfferOrder = {GameLostOfferType::UniversalOffer};
    PlayALevel();
    Lose();
    tapGoods("the lose screen's banner", false);
    EXPECT_EQ(Substate(), "NoHeartsState");
    Press("UniversalOfferView/Buy");
    Driver().Wait(5);
    EXPECT_EQ(Model().Coins, 1000 - 300);
    EXPECT_EQ(Substate(), "GameplayState");

    Get<ConfigsProvider>().GameConfig->GameLostOfferOrder = {GameLostOfferType::ChainedPassOffer};
    Lose();
    const auto chain = Node::World().GetInChildren<ChainedOfferView>();
    ASSERT_TRUE(chain && chain->Self().ActiveInHierarchy());
    Driver().Tap(ScreenSpace::CenterOf(chain->Self()));
    Driver().Wait(1);
    EXPECT_FALSE(CanPress("ChainedOfferPopupView/Close")) << "the card's words open nothing";
    Press("ChainedOfferView/Get");
    Driver().Wait(1);
    EXPECT_TRUE(CanPress("ChainedOfferPopupView/Close"));
}

// The offers' cards in the gallery wait for the menu as the other cards do: while it is held, as it is while the
// visit's popups wait their turn, a tap opens no window and buys nothing; once it is let go, the same tap does.
TEST_F(OffersTest, AnOffersCardInTheGalleryTakesNoTapWhileTheMenuIsHeld) {
    KeepOnly({"golden_meadow", "UniversalTreasureChest", "ChainedHoneyTrail"});
    StartAt(45, Tuesday);
    DismissPopups();
    Model().Coins = 1000;
    const auto card = [](auto views) -> Handle<Node> {
        for (const auto& view : views) {
            if (view->Self().ActiveInHierarchy() && !view->Self().Find("Head")) return view->Self();
        }
        return nullptr;
    };
    const auto universal = card(Node::World().GetAllInChildren<UniversalOfferView>());
    const auto chain = card(Node::World().GetAllInChildren<ChainedOfferView>());
    ASSERT_TRUE(universal && chain);

    struct Tap {
        const char* Name;
        Handle<Node> Card;
        std::function<Vector2()> Point;
        std::function<bool()> Answered;
        const char* Close;
    };
    const Tap taps[] = {
        {"the chain's button", chain, [this] { return PointOf("ChainedOfferView/Get"); },
         [this] { return CanPress("ChainedOfferPopupView/Close"); }, "ChainedOfferPopupView/Close"},
        {"the universal card's goods", universal,
         [&] { return ScreenSpace::CenterOf(universal->GetInChildren<Kit::RewardIcon>()->Self()); },
         [this] { return CanPress("UniversalOfferView/Close"); }, "UniversalOfferView/Close"},
        // Last, since the purchase ends the offer.
        {"the universal card's price", universal, [this] { return PointOf("UniversalOfferView/Buy"); },
         [this] { return Model().Coins < 1000; }, nullptr},
    };
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.Name);
        ShowInCarousel(*tap.Card);
        const Vector2 point = tap.Point();
        MetaGameInputBlocker::SetTransitionBlocked(true, MetaGameInputBlockSource::GalleryPopups);
        Driver().Tap(point);
        Driver().Wait(2);
        EXPECT_FALSE(tap.Answered()) << "a held menu let the card answer";
        EXPECT_EQ(Model().Coins, 1000);
        MetaGameInputBlocker::SetTransitionBlocked(false, MetaGameInputBlockSource::GalleryPopups);
        Driver().Tap(point);
        Driver().Wait(2);
        EXPECT_TRUE(tap.Answered()) << "the card takes no tap once the menu is let go";
        if (tap.Close) {
            Press(tap.Close);
            Driver().Wait(1);
        }
    }
}

// A card priced in tickets that the player lacks says that tickets are short, and a tap on its grey price is answered:
// the button shakes, and nothing is bought.
TEST_F(OffersTest, AGreyTicketPriceSaysTicketsAreShortAndShakesWhenTapped) {
    KeepOnly({"golden_meadow", "UniversalTreasureChest"});
    StartAt(45, Monday);
    DismissPopups();
    Model().Tickets = 0;
    Driver().Wait(1.5);
    Handle<UniversalOfferView> card;
    for (const auto& view : Node::World().GetAllInChildren<UniversalOfferView>()) {
        if (view->Self().ActiveInHierarchy() && !view->Self().Find("Head")) card = view;
    }
    ASSERT_TRUE(card);
    // The shipped chest asks for coins: here it asks for tickets, on its card as in its purchase.
    const Ref<UniversalOfferEvent> offer = Running<UniversalOfferEvent>("UniversalTreasureChest");
    ASSERT_TRUE(offer);
    offer->Data->Price = New<Ticket>(3);
    card->SetupCurrency(*offer->Data, offer->Data->Price, OfferViewType::Gallery,
                        *Get<ConfigsProvider>().OffersArtConfig, Get<CurrencyProcessor>());
    Driver().Wait(1.5);
    ShowInCarousel(card->Self());
    const auto texts = Inspector::VisibleTexts();
    EXPECT_EQ(std::ranges::count(texts, Localization::Translate("offers.short_of_tickets")), 1);
    EXPECT_EQ(std::ranges::count(texts, Localization::Translate("offers.short_of_coins")), 0);

    const Handle<Node> buy = card->Self().Find("Buy");
    ASSERT_TRUE(buy);
    const float restingX = buy->WorldRect().Center().x;
    Press("UniversalOfferView/Buy");
    Driver().Wait(0.1);
    EXPECT_NE(buy->WorldRect().Center().x, restingX) << "the tap on the grey price is not answered";
    Driver().Wait(1);
    EXPECT_FLOAT_EQ(buy->WorldRect().Center().x, restingX);
    EXPECT_EQ(Model().Tickets, 0);
    EXPECT_TRUE(CanPress("UniversalOfferView/Buy")) << "the card stays for sale";

    // Bought with tickets to spare but not enough for a second, the card never says tickets are short while it goes,
    // nor offers itself for sale again: its button says it is bought.
    Model().Tickets = 5;
    Driver().Wait(1.5);
    Press("UniversalOfferView/Buy");
    EXPECT_LT(Model().Tickets, 5);
    const auto button = buy->Get<Kit::PushButton>();
    ASSERT_TRUE(button);
    for (int step = 0; step < 16 && card->Self().ActiveInHierarchy(); ++step) {
        SCOPED_TRACE(Format("at {0} s", step * 0.25));
        EXPECT_FALSE(button->IsPayable());
        EXPECT_EQ(button->Caption->Text(), Localization::Translate("offers.bought"));
        EXPECT_EQ(std::ranges::count(Inspector::VisibleTexts(), Localization::Translate("offers.short_of_tickets")), 0);
        Driver().Wait(0.25);
    }
}

TEST_F(OffersTest, AnOfferThatEndsUnderTheLoseScreenTakesItsBannerAlong) {
    KeepOnly({"UniversalTreasureChest"});
    StartAt(30, Monday);
    DismissPopups();
    Model().Tickets = 10;
    ReadyToLose();
    PlayALevel();
    Get<ConfigsProvider>().GameConfig->GameLostOfferOrder = {GameLostOfferType::UniversalOffer};
    Lose();
    ASSERT_TRUE(CanPress("UniversalOfferView/Buy"));
    Do("skip 260000");
    Driver().Wait(3);
    Try("press UniversalOfferView/Buy");
    Driver().Wait(3);
    EXPECT_FALSE(CanPress("UniversalOfferView/Buy"));
    EXPECT_EQ(Model().Tickets, 10);
}

TEST_F(OffersTest, EachLoseScreenGetsABannerOfItsOwnAndAnEndedOfferNone) {
    KeepOnly({"UniversalTreasureChest"});
    StartAt(30, Monday);
    DismissPopups();
    Get<ConfigsProvider>().GameConfig->GameLostOfferOrder = {GameLostOfferType::UniversalOffer};
    const Ref<GameLostOffer> record = Get<GameLostActiveOffers>().ActiveOffers().First();
    const auto banner = [&](Node& panel) {
        Promise<Handle<Node>> spawned = record->CreateViewFunction(record, panel);
        Driver().WaitUntil([&] { return spawned.IsResolved(); }, 3);
        return spawned.IsResolved() ? spawned.Result() : nullptr;
    };

    Node& first = Node::Create("FirstPanel");
    Node& second = Node::Create("SecondPanel");
    const Handle<Node> firstBanner = banner(first);
    ASSERT_TRUE(firstBanner);
    const Handle<Node> secondBanner = banner(second);
    ASSERT_TRUE(secondBanner);
    EXPECT_EQ(secondBanner->Parent(), Handle<Node>(second));

    const Ref<UniversalOfferEvent> offer = Running<UniversalOfferEvent>("UniversalTreasureChest");
    offer->Dispose(false);
    EXPECT_FALSE(banner(first));
    EXPECT_FALSE(secondBanner->ActiveSelf()) << "the banner went with the offer";
}

TEST_F(OffersTest, TheChainIsClaimedInOrderOnceEachAndGoesOnAfterARelaunch) {
    KeepOnly({"golden_meadow", "ChainedHoneyTrail"});
    StartAt(45, Tuesday);
    DismissPopups();
    PlayALevel();
    Model().Coins = 100;
    const auto openChain = [&] {
        Press("OfferIngameWidget/Offer");
        Driver().Wait(1);
    };

    // Which of the links that still have a button look as one that a tap takes, from the top down.
    const auto live = [] {
        std::vector<std::pair<float, bool>> rows;
        for (const auto& row : Node::World().GetAllInChildren<ChainedOfferLinkView>()) {
            if (row->Self().ActiveInHierarchy() && row->ButtonRect()->ActiveSelf())
                rows.emplace_back(-row->Self().Position().y, row->IsLive());
        }
        std::ranges::sort(rows);
        std::vector<bool> looks;
        for (const auto& [y, isLive] : rows) looks.push_back(isLive);
        return looks;
    };

    openChain();
    EXPECT_THAT(live(), ElementsAre(true, false, false, false)) << "only the free first link looks live";
    TapLink(2);
    EXPECT_EQ(ClaimedLinks(), 0) << "a later link waits for the one before";
    TapLink(0);
    EXPECT_EQ(ClaimedLinks(), 1);
    EXPECT_EQ(Model().Coins, 150);
    EXPECT_THAT(live(), ElementsAre(true, false, false)) << "the 120 coins are in hand";
    Do("back");
    Driver().Wait(1);
    Model().Coins = 100;
    openChain();
    EXPECT_THAT(live(), ElementsAre(false, false, false)) << "too few coins for the due link";
    TapLink(0);
    EXPECT_EQ(ClaimedLinks(), 1) << "too few coins";
    Model().Coins = 500;
    const int tickets = Model().Tickets;
    TapLink(0);
    EXPECT_EQ(ClaimedLinks(), 2);
    EXPECT_EQ(Model().Coins, 380);
    EXPECT_EQ(Model().Tickets, tickets + 2);

    Relaunch();
    DismissPopups();
    EXPECT_EQ(ClaimedLinks(), 2);
    PlayALevel();
    openChain();
    TapLink(0);
    TapLink(0);
    EXPECT_EQ(ClaimedLinks(), 4);
    Driver().Wait(3);
    EXPECT_FALSE(CanPress("OfferIngameWidget/Offer")) << "a chain claimed to its end leaves";
}

// A link's tick cut short, as when its row goes with the popup, still ends the claim: the chain takes its next link
// and its popup closes.
TEST_F(OffersTest, AChainGoesOnWhenALinksTickIsCutShort) {
    KeepOnly({"golden_meadow", "ChainedHoneyTrail"});
    StartAt(45, Tuesday);
    DismissPopups();
    PlayALevel();
    Model().Coins = 500;
    Press("OfferIngameWidget/Offer");
    Driver().Wait(1);
    std::vector<Json> links;
    const Json screen = Do("screen");
    for (const Json& button : screen["buttons"]) {
        if (button["name"] == "ChainedOfferLinkView/Link") links.push_back(button);
    }
    ASSERT_FALSE(links.empty());
    const Json first = *std::ranges::min_element(links, {}, [](const Json& row) { return row["y"].get<int>(); });
    Do(Format("tap {0} {1}", first["x"].get<int>(), first["y"].get<int>()));
    Driver().Wait(0.1f);
    ASSERT_EQ(ClaimedLinks(), 1);
    for (const auto& row : Node::World().GetAllInChildren<ChainedOfferLinkView>()) Tweens::Kill(row.Get());
    Driver().Wait(3);
    TapLink(0);
    EXPECT_EQ(ClaimedLinks(), 2) << "the claim cut short holds the chain no longer";
    Do("back");
    Driver().Wait(1);
    EXPECT_FALSE(CanPress("ChainedOfferPopupView/Close")) << "and its popup closes";
}

// A link's coins and tickets fly into their bars, which count up to them as the icons land: they show neither at the
// tap, while the link ticks itself off, nor drop back as the icons take off.
TEST_F(OffersTest, AChainsCoinsAndTicketsCountUpInTheirBarsOnlyAsTheyLand) {
    KeepOnly({"golden_meadow", "ChainedHoneyTrail"});
    StartAt(45, Tuesday);
    DismissPopups();
    PlayALevel();
    Model().Coins = 200;
    Press("OfferIngameWidget/Offer");
    Driver().Wait(1);
    CoinsController& coins = Get<CoinsController>();
    TicketsController& tickets = Get<TicketsController>();
    const struct {
        const char* Good;
        std::function<int()> Shown;
        int Gained;
    } cases[] = {{"coins of the free link", [&] { return coins.GetShownCoins(); }, 50},
                 {"tickets of the paid link", [&] { return tickets.GetShownTickets(); }, 2}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Good);
        std::vector<Json> links;
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            if (button["name"] == "ChainedOfferLinkView/Link") links.push_back(button);
        }
        ASSERT_FALSE(links.empty()) << "the chain is open";
        const Json link = *std::ranges::min_element(links, {}, [](const Json& row) { return row["y"].get<int>(); });
        const int before = each.Shown();
        Do(Format("tap {0} {1}", link["x"].get<int>(), link["y"].get<int>()));
        std::vector<int> shown{before};
        Driver().WaitUntil(
            [&] {
                if (each.Shown() != shown.back()) shown.push_back(each.Shown());
                return false;
            },
            4);
        EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
        EXPECT_EQ(shown.back(), before + each.Gained);
        EXPECT_GT(shown.size(), 2u) << "the bar counts up as the icons land";
    }
}

// A link's boosters fly to the gallery's tab in the chain's own pictures, or in the booster's own for one the chain has
// none of, half as large again, and their button counts them only as they land: as many icons as boosters up to
// twenty, each then carrying its share, and nothing held back once all have landed.
TEST_F(OffersTest, AChainsBoostersFlyToTheGalleryTabInTheChainsPictures) {
    KeepOnly({"golden_meadow", "ChainedHoneyTrail"});
    StartAt(45, Tuesday);
    DismissPopups();
    const Ref<ChainedPassOfferEvent> chain = Running<ChainedPassOfferEvent>("ChainedHoneyTrail");
    ASSERT_TRUE(chain);
    const Handle<BottomPanelView> menu = Get<SceneObjectContainer>().TryGetObject<BottomPanelView>();
    ASSERT_TRUE(menu);
    const struct {
        BoosterType Type;
        int Amount;
        int Icons;
        const char* Picture;
    } cases[] = {
        {BoosterType::Hint, 7, 7, "emoji/light-bulb"},
        {BoosterType::Hint, 30, 20, "emoji/light-bulb"},
        {BoosterType::Hammer, 3, 3, "emoji/hammer"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.Amount << " of " << EnumName(each.Type));
        SetClaimedLinks({0, 1});
        chain->Data->Links[2].Rewards = {New<BoosterCurrency>(each.Type, each.Amount)};
        OpenTheChainInTheMenu();
        int& held = Model().BoostersAmount[static_cast<int>(each.Type)];
        const int before = held;
        const BoosterFlight flight = ClaimAndWatchBoosters(each.Type, each.Picture);
        EXPECT_EQ(flight.Most, each.Icons);
        EXPECT_THAT(flight.Scales, testing::Each(testing::FloatEq(ChainedPassOfferEvent::Scale)));
        EXPECT_EQ(flight.ShownAtTakeOff, before) << "the button counts them as they land";
        EXPECT_EQ(held, before + each.Amount);
        EXPECT_EQ(BoosterUtils::Reserved(each.Type), 0);
        const Vector2 tab = menu->GalleryButton->Self().Position();
        for (const Vector2 at : flight.Last) EXPECT_LT(Length(at - tab), 0.1f * Screen::Size().y) << "to the tab";
        Press("ChainedOfferPopupView/Close");
        Driver().Wait(1);
    }
}

// In a level the gallery's tab is not on the screen: a link's boosters land on their button in the booster bar, as any
// granted booster does there, in the bar's picture at its own size.
TEST_F(OffersTest, InALevelAChainsBoostersLandOnTheBoosterBar) {
    KeepOnly({"golden_meadow", "ChainedHoneyTrail"});
    StartAt(45, Tuesday);
    DismissPopups();
    PlayALevel();
    const Ref<ChainedPassOfferEvent> chain = Running<ChainedPassOfferEvent>("ChainedHoneyTrail");
    ASSERT_TRUE(chain);
    SetClaimedLinks({0, 1});
    chain->Data->Links[2].Rewards = {New<BoosterCurrency>(BoosterType::Hint, 7)};
    Press("OfferIngameWidget/Offer");
    Driver().Wait(1);
    const int before = Boosters(BoosterType::Hint);
    auto& boosters = Get<BoostersController>();
    const BoosterFlight flight = ClaimAndWatchBoosters(BoosterType::Hint, "emoji/light-bulb");
    EXPECT_EQ(flight.Most, 7);
    EXPECT_THAT(flight.Scales, testing::Each(testing::FloatEq(1))) << "the bar's own size";
    EXPECT_EQ(Boosters(BoosterType::Hint), before + 7);
    EXPECT_EQ(BoosterUtils::Reserved(BoosterType::Hint), 0);
    const auto button = boosters.TryGetButton(BoosterType::Hint);
    const auto camera = Get<SceneObjectContainer>().TryGetObject<MetaCameraView>();
    ASSERT_TRUE(button && camera);
    const Vector2 target = camera->PictureCamera().WorldToScreenPoint(button->Self().Position());
    for (const Vector2 at : flight.Last) EXPECT_LT(Length(at - target), 0.05f * Screen::Size().y) << "to its button";
}

// The chain's popup opens, as every event's popup, on the picture its card shows, above its title, and keeps its last
// link and its way back inside the window on a phone and on a 3:4 tablet.
TEST_F(OffersTest, TheChainsPopupShowsItsPictureAboveTheTitleAndFitsTheWindow) {
    KeepOnly({"golden_meadow", "ChainedHoneyTrail"});
    StartAt(45, Tuesday);
    for (const auto& [width, height] : {std::pair{450, 974}, std::pair{750, 1000}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Options.Width = width;
        Options.Height = height;
        Do("prepare 45");
        Relaunch();
        DismissPopups();
        PlayALevel();
        Press("OfferIngameWidget/Offer");
        Driver().Wait(1);
        const auto popup = Node::World().GetInChildren<ChainedOfferPopupView>();
        ASSERT_TRUE(popup && popup->Self().ActiveInHierarchy());
        const Handle<Node> hero = popup->Self().Find("Hero");
        ASSERT_TRUE(hero && hero->ActiveInHierarchy());
        ASSERT_EQ(hero->ChildCount(), 3) << "the picture, and the two small ones beside it that an event's art has";
        EXPECT_EQ(hero->Child(0).Get<Image>()->Sprite,
                  Running<ChainedPassOfferEvent>("ChainedHoneyTrail")->Data->CardBg);
        const auto titles = popup->Self().GetAllInChildren<Label>().Where(
            [](const Handle<Label>& label) { return label->Text() == Localization::Translate("offers.chain.title"); });
        ASSERT_EQ(titles.Count(), 1);
        EXPECT_GT(hero->WorldRect().Min.y, titles[0]->Self().WorldRect().Max().y) << "the picture heads the popup";
        const Rect screen({0, 0}, {static_cast<float>(width), static_cast<float>(height)});
        for (const auto& row : popup->Self().GetAllInChildren<ChainedOfferLinkView>()) {
            const Rect rect = row->Self().WorldRect();
            EXPECT_TRUE(screen.Contains(rect.Min) && screen.Contains(rect.Max()));
        }
        const Rect back = popup->Self().Find("Close")->WorldRect();
        EXPECT_TRUE(screen.Contains(back.Min) && screen.Contains(back.Max())) << "the way back under the last link";
        // A locked link's shade lies under its rewards and price, not over them.
        for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize))
            EXPECT_EQ(label.Covered, "") << label.Name << " " << label.Text;
    }
}

// Under its title the chain's popup says, in the language on show and again after a change of language, that its gifts
// are taken in order, each one opening the next; the line stands whole between the title and the first link. Its way
// out is the cross on its corner, as on every offer's window, rather than words under the chain that read as a link.
TEST_F(OffersTest, TheChainsPopupSaysEachGiftOpensTheNextInEveryLanguageAndClosesByItsCross) {
    KeepOnly({"golden_meadow", "ChainedHoneyTrail"});
    StartAt(45, Tuesday);
    DismissPopups();
    PlayALevel();
    Press("OfferIngameWidget/Offer");
    Driver().Wait(1);
    const auto popup = Node::World().GetInChildren<ChainedOfferPopupView>();
    ASSERT_TRUE(popup && popup->Self().ActiveInHierarchy());
    const auto back = popup->Self().Find("Close");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->GetAllInChildren<Label>()
                    .Where([](const Handle<Label>& label) {
                        return label->Self().ActiveInHierarchy() && !label->Text().empty();
                    })
                    .IsEmpty())
        << "the way out has no words";
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        Driver().Wait(0.1f);
        const std::string line = Localization::Translate(ChainedOfferPopupView::ClaimTerm);
        ASSERT_NE(line, ChainedOfferPopupView::ClaimTerm) << "the line has a text of its own";
        const auto labels = popup->Self().GetAllInChildren<Label>();
        const auto claims = labels.Where([&](const Handle<Label>& label) { return label->Text() == line; });
        const auto titles = labels.Where(
            [](const Handle<Label>& label) { return label->Text() == Localization::Translate("offers.chain.title"); });
        ASSERT_EQ(claims.Count(), 1);
        ASSERT_EQ(titles.Count(), 1);
        const Rect claim = claims[0]->Self().WorldRect();
        const auto rows = popup->Self().GetAllInChildren<ChainedOfferLinkView>().Where(
            [](const Handle<ChainedOfferLinkView>& row) { return row->Self().ActiveInHierarchy(); });
        ASSERT_FALSE(rows.IsEmpty());
        EXPECT_GT(titles[0]->Self().WorldRect().Min.y, claim.Max().y) << "under the title";
        EXPECT_GT(claim.Min.y, rows[0]->Self().WorldRect().Max().y) << "above the first link";

        // The cross stands on the card's top right corner, over the offer's picture, clear of the title.
        const Rect card = popup->Self().Find("Panel")->WorldRect();
        const Rect cross = back->WorldRect();
        EXPECT_TRUE(cross.Contains(card.Max())) << "on the card's top right corner";
        EXPECT_FALSE(cross.Overlaps(titles[0]->Self().WorldRect()));
        for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
            EXPECT_NE(label.Text, line) << label.Name << " " << label.FontSize << " of " << label.FullSize;
        }
    }
    Localization::SetLanguage("English");
    Press("ChainedOfferPopupView/Close");
    Driver().Wait(1);
    EXPECT_FALSE(popup && popup->Self().ActiveInHierarchy()) << "the cross closes the popup";
}

// A chain that waited behind an earlier one has a whole day from when it comes forward, past the end of its own run,
// through a relaunch, and leaves when that day is over.
TEST_F(OffersTest, AChainThatWaitedHasItsWholeTimeFromWhenItCameForward) {
    KeepOnly({"golden_meadow", "ChainedHoneyTrail"});
    StartAt(45, Tuesday);
    DismissPopups();
    // A second chain on the schedule, the shipped one under another id.
    const auto addLaterChain = [] {
        auto& schedule = Get<ConfigsProvider>().OffersConfig->Events;
        const Ref<EventData>* shipped =
            schedule.Find([](const Ref<EventData>& record) { return record->EventRefKey == "ChainedHoneyTrail"; });
        ASSERT_TRUE(shipped);
        const auto later = New<EventData>(**shipped);
        later->EventRefKey = "LaterTrail";
        schedule.Add(later);
    };
    addLaterChain();
    const auto chains = [] {
        return Container::Current()->Resolve<EventsObserver>()->Running<ChainedPassOfferEvent>().Count();
    };
    Do("wait 30");
    ASSERT_EQ(chains(), 2);
    const Ref<EventInfo> laterRun = Model().Events.GetOr("LaterTrail");
    ASSERT_TRUE(laterRun);
    const int runEnd = laterRun->EndUnixSeconds;
    // It waits five minutes, so its day ends that much after its run.
    Do("skip 300");
    Do("wait 2");
    ASSERT_EQ(chains(), 2);
    const Ref<ChainedOfferProgress> earlier = Model().ChainedOffersProgress.GetOr("ChainedHoneyTrail");
    for (int link = 0; link < 4; ++link) earlier->PurchasedLinks.Add(link);
    Do("wait 5");
    ASSERT_EQ(chains(), 1) << "the earlier chain is claimed to its end";
    // The same asset twice has the same name in the list of running events.
    for (const std::string& error : Driver().TakeErrors()) EXPECT_THAT(error, testing::HasSubstr("Duplicates"));
    const int dayEnd = Model().ChainedOffersProgress.At("LaterTrail")->EffectiveEndTimestamp;
    ASSERT_GT(dayEnd, runEnd + 290);

    const auto now = [] { return Get<TimeProvider>().GetTimeStamp(); };
    Do(Format("skip {0}", runEnd + 100 - now()));
    Do("wait 5");
    EXPECT_EQ(chains(), 1) << "its own run is over, its day from coming forward is not";
    Relaunch(0, 0);
    addLaterChain();
    Do("wait 8");
    ASSERT_LT(now() + 150, dayEnd);
    EXPECT_EQ(chains(), 1) << "a relaunch keeps it";
    for (const std::string& error : Driver().TakeErrors()) EXPECT_THAT(error, testing::HasSubstr("Duplicates"));
    Do(Format("skip {0}", dayEnd + 60 - now()));
    Do("wait 5");
    EXPECT_EQ(chains(), 0) << "its day is over";
}

// A chain that never waited ends with its window, also when the schedule cuts that window short while it runs.
TEST_F(OffersTest, AChainThatNeverWaitedEndsWithItsWindowCutShort) {
    KeepOnly({"golden_meadow", "ChainedHoneyTrail"});
    StartAt(45, Tuesday);
    DismissPopups();
    const auto chains = [] {
        return Container::Current()->Resolve<EventsObserver>()->Running<ChainedPassOfferEvent>().Count();
    };
    Do("wait 30");
    ASSERT_EQ(chains(), 1);
    ASSERT_GT(Model().ChainedOffersProgress.At("ChainedHoneyTrail")->EffectiveEndTimestamp, 0);

    auto& schedule = Get<ConfigsProvider>().OffersConfig->Events;
    const Ref<EventData>* record =
        schedule.Find([](const Ref<EventData>& each) { return each->EventRefKey == "ChainedHoneyTrail"; });
    ASSERT_TRUE(record);
    const auto* shipped = dynamic_cast<const DateDurationActivationData*>((*record)->Activation.Get());
    ASSERT_TRUE(shipped);
    const auto cut = New<DateDurationActivationData>(*shipped);
    cut->DateTimePicker.EndDate.TimeStamp = Get<TimeProvider>().GetTimeStamp() - Clock::TimeZoneOffsetSeconds() + 5;
    (*record)->Activation = cut;
    Do("wait 15");
    EXPECT_EQ(chains(), 0) << "its window has closed";
    EXPECT_EQ(Model().Events.At("ChainedHoneyTrail")->Status, EventStatus::NotActive);
}

TEST_F(OffersTest, APaidLinkGivesTheLivesBackOnlyWhenTheChainWasOpenedFromTheLoseScreen) {
    KeepOnly({"golden_meadow", "ChainedHoneyTrail"});
    StartAt(45, Tuesday);
    DismissPopups();
    Model().Coins = 1000;
    ReadyToLose();
    Get<ConfigsProvider>().GameConfig->GameLostOfferOrder = {GameLostOfferType::ChainedPassOffer};
    PlayALevel();
    Lose();

    Press("ChainedOfferView/Get");
    Driver().Wait(1);
    TapLink(0);
    EXPECT_EQ(ClaimedLinks(), 1);
    EXPECT_EQ(Substate(), "NoHeartsState") << "a free link gives no lives";
    TapLink(0);
    EXPECT_EQ(ClaimedLinks(), 2);
    EXPECT_EQ(Model().Coins, 1000 + 50 - 120);
    EXPECT_EQ(Substate(), "GameplayState");
    EXPECT_GT(Get<LevelContext>().HeartsRemaining(), 0);
}

TEST_F(OffersTest, AChainThatOutlivesThePassOffersNothingOnTheLoseScreen) {
    KeepOnly({"golden_meadow", "ChainedHoneyTrail"});
    StartAt(45, Thursday);
    DismissPopups();
    // Two in the morning of Friday: the pass is over, and the chain has ten hours left.
    Do("skip 50400");
    Driver().Wait(3);
    DismissPopups();
    ASSERT_TRUE(Running<ChainedPassOfferEvent>("ChainedHoneyTrail"));
    Model().Coins = 1000;
    ReadyToLose();
    Get<ConfigsProvider>().GameConfig->GameLostOfferOrder = {GameLostOfferType::ChainedPassOffer};
    PlayALevel();
    Lose();
    Driver().Wait(2);
    EXPECT_FALSE(CanPress("ChainedOfferView/Get"));
    EXPECT_FALSE(Get<GameLostScreen>().StateData.Offer) << "the lose panel keeps no room for a card that went";
}

// Nor does it open its window at the gallery: it would stand for a second until the next tick closed it, its cool-down
// spent and its show reported.
TEST_F(OffersTest, AChainThatOutlivesThePassOpensNoWindowAtTheGallery) {
    KeepOnly({"golden_meadow", "ChainedHoneyTrail"});
    StartAt(45, Thursday);
    DismissPopups();
    Do("skip 50400");
    Driver().Wait(3);
    DismissPopups();
    ASSERT_TRUE(Running<ChainedPassOfferEvent>("ChainedHoneyTrail"));
    Model().PopupLastShownTimes.Clear();
    Driver().TakeEvents();
    auto& popups = Get<PopupShower>();
    popups.ResetEventPopupsLimit();
    popups.TryShowPopup(WindowShowPosition::GalleryEntered);
    bool opened = false;
    for (int frame = 0; frame < 40; ++frame) {
        Driver().Wait(0.05);
        opened = opened || Shows("ChainedOfferPopupView");
    }
    EXPECT_FALSE(opened);
    for (const Json& event : Driver().TakeEvents()) EXPECT_NE(event["name"], "offer_wall") << event.dump();
}

TEST_F(OffersTest, OffersReportThemselvesByTheNameOfTheirAsset) {
    KeepOnly({"golden_meadow", "StarterPackWelcome", "ChainedHoneyTrail"});
    StartAt(45, Tuesday);
    DismissPopups();
    // An asset may name an id of its own: analytics still know the offer by its asset.
    Running<StarterPackOfferEvent>("StarterPackWelcome")->Data->id = "welcome";
    Running<ChainedPassOfferEvent>("ChainedHoneyTrail")->Data->id = "trail";
    PlayALevel();
    Driver().TakeEvents();
    const Json buttons = Do("screen")["buttons"];
    for (const Json& icon : buttons) {
        if (icon["name"] != "OfferIngameWidget/Offer") continue;
        Do(Format("tap {0} {1}", icon["x"].get<int>(), icon["y"].get<int>()));
        Driver().Wait(1);
        Press(CanPress("OfferView/Close") ? "OfferView/Close" : "ChainedOfferPopupView/Close");
        Driver().Wait(1);
    }
    std::vector<std::string> offers;
    std::vector<std::string> walls;
    for (const Json& event : Driver().TakeEvents()) {
        if (event["name"] == "offer") offers.push_back(event["params"]["offer_id"]);
        if (event["name"] == "offer_wall") walls.push_back(event["params"]["offer_wall_id"]);
    }
    EXPECT_THAT(offers, ElementsAre("StarterPackWelcome"));
    EXPECT_THAT(walls, ElementsAre("ChainedHoneyTrail"));
}

TEST_F(OffersTest, EveryOffersIconAboveTheBoardCountsDownBehindTheClock) {
    KeepOnly({"golden_meadow", "StarterPackWelcome", "UniversalTreasureChest", "ChainedHoneyTrail"});
    StartAt(45, Tuesday);
    DismissPopups();
    PlayALevel();
    Driver().Wait(1.5);
    const auto offers = OfferColumns::Level(Get<SceneObjectContainer>());
    ASSERT_TRUE(offers);
    ASSERT_EQ(offers->ViewsCount(), 3);
    const std::string clock = TextSpriteIds::GetSpriteText(TextSpriteID::Clock) + " ";
    for (const Handle<OfferIngameWidget>& icon : offers->Self().GetAllInChildren<OfferIngameWidget>()) {
        const std::string text(icon->Text->Text());
        EXPECT_TRUE(text.starts_with(clock) && text.size() > clock.size()) << text;
    }
}

// The running offers' icons, of either kind, stand above the board from a level's first frame, started from the
// gallery or taken up again at launch, so that the camera frames the board once with them: once play has begun the
// board stays where the opening left it, and a level taken up again opens where the player left it.
TEST_F(OffersTest, TheOffersRowIsThereFromTheLevelsFirstFrameAndTheBoardStaysWherePlayOpened) {
    KeepOnly({"golden_meadow", "StarterPackWelcome", "UniversalTreasureChest", "ChainedHoneyTrail"});
    StartAt(45, Tuesday);
    DismissPopups();
    const auto place = [&] {
        const Json cell = Do("board")["cells"][0];
        return Vector2Int(cell["px"].get<int>(), cell["py"].get<int>());
    };
    const auto opens = [&](const char* how) {
        SCOPED_TRACE(how);
        for (int frame = 0; frame < 900 && !Try("board")["ok"].get<bool>(); ++frame) Driver().Wait(1 / 60.0f);
        const auto offers = OfferColumns::Level(Get<SceneObjectContainer>());
        ASSERT_TRUE(offers);
        EXPECT_EQ(offers->ViewsCount(), 3) << "the icons come with the bars";
        const GameVariables& variables = Get<GameVariables>();
        EXPECT_NEAR(variables.FramedSafeAreaTop, variables.SafeAreaTop, 0.005f) << "the opening is framed below them";
        for (int frame = 0; frame < 600 && Substate() != "GameplayState"; ++frame) Driver().Wait(1 / 60.0f);
        const Vector2Int opened = place();
        Driver().Wait(4);
        EXPECT_EQ(place(), opened) << "the board is not moved once play has begun";
    };
    Do("press GalleryView/Play");
    opens("from the gallery");
    Do("solve 2");
    Driver().Wait(1);
    const Vector2Int left = place();
    Relaunch();
    opens("taken up again at launch");
    EXPECT_EQ(place(), left) << "where the player left it";
}

TEST_F(OffersTest, AnOfferOpensOnePopupAtATimeAndTheQueueGoesOnPastIt) {
    KeepOnly({"StarterPackWelcome"});
    StartAt(14, Monday);
    DismissPopups();
    Running<StarterPackOfferEvent>("StarterPackWelcome")
        ->Data->PopupData.Add({.WindowShowPosition = WindowShowPosition::GameplayStart});
    PlayALevel();
    ASSERT_TRUE(CanPress("OfferView/Close")) << "the queue opens it as the level starts";
    Press("OfferView/Close");
    Driver().Wait(1);

    Press("OfferIngameWidget/Offer");
    Driver().Wait(1);
    ASSERT_EQ(Count("OfferView/Buy"), 1);
    auto& queue = Get<PopupShower>();
    queue.TryShowPopup(WindowShowPosition::GameplayStart);
    Driver().Wait(2);
    EXPECT_FALSE(queue.ShowingPopups) << "the queue does not wait on the popup that the icon opened";
    EXPECT_EQ(Count("OfferView/Buy"), 1);

    Press("OfferView/Close");
    Driver().Wait(1);
    EXPECT_FALSE(CanPress("OfferView/Buy"));
    EXPECT_EQ(Substate(), "GameplayState");
}

TEST_F(OffersTest, AnOfferThatEndsLeavesTheBackKeyToThePopupOfAnother) {
    ShowPopupsInARow(2);
    KeepOnly({"StarterPackWelcome", "UniversalTreasureChest"});
    StartAt(30, Monday);
    ASSERT_TRUE(CanPress("OfferView/Close"));
    Do("skip 180000");
    Driver().Wait(3);
    ASSERT_EQ(Running<UniversalOfferEvent>("UniversalTreasureChest"), nullptr) << "its two days are over";
    ASSERT_TRUE(CanPress("OfferView/Close"));

    Do("back");
    Driver().Wait(1);
    EXPECT_FALSE(CanPress("OfferView/Close"));
    EXPECT_FALSE(Shows("ExitView")) << "the menu did not take the key as well";
}

TEST_F(OffersTest, ViewsShowOnlyTheBoostersAndLinksThatAPatchLeft) {
    KeepOnly({"golden_meadow", "PassHoneyBundle", "ChainedHoneyTrail"});
    StartAt(45, Wednesday);
    DismissPopups();
    Running<PassEventOfferEvent>("PassHoneyBundle")->Data->Boosters.RemoveAt(2);
    Running<ChainedPassOfferEvent>("ChainedHoneyTrail")->Data->Links.RemoveAt(3);
    PlayALevel();

    for (int icon = 0; icon < 2; ++icon) {
        const Json buttons = Do("screen")["buttons"];
        std::vector<Json> icons;
        std::ranges::copy_if(buttons, std::back_inserter(icons),
                             [](const Json& each) { return each["name"] == "OfferIngameWidget/Offer"; });
        ASSERT_EQ(icons.size(), 2U);
        Do(Format("tap {0} {1}", icons[icon]["x"].get<int>(), icons[icon]["y"].get<int>()));
        Driver().Wait(1);
        if (CanPress("PassEventOfferView/Buy")) {
            Press("PassEventOfferView/Close");
        } else {
            EXPECT_EQ(Count("ChainedOfferLinkView/Link"), 3);
            Press("ChainedOfferPopupView/Close");
        }
        Driver().Wait(1);
    }
}

TEST_F(OffersTest, OnlyALinkBoughtInThePopupOfTheLoseScreenGivesTheLivesBack) {
    ShowPopupsInARow(2);
    KeepOnly({"golden_meadow", "ChainedHoneyTrail"});
    StartAt(45, Tuesday);
    DismissPopups();
    Model().Coins = 1000;
    Model().Tickets = 10;
    ReadyToLose();
    Get<ConfigsProvider>().GameConfig->GameLostOfferOrder = {GameLostOfferType::ChainedPassOffer};

    // Opened from the lose screen and closed, the chain is then bought in the menu's queued popup.
    SetClaimedLinks({0});
    PlayALevel();
    Lose();
    Press("ChainedOfferView/Get");
    Driver().Wait(1);
    Press("ChainedOfferPopupView/Close");
    // Without hearts for a restart, the player leaves for the menu.
    Model().Energy = 0;
    Press("NoHeartsView/GiveUp");
    Press("NoHeartsRestartView/Restart");
    Press("EnergyRestoreView/Close");
    Driver().Wait(5);
    DismissPopups();
    ASSERT_EQ(State(), "MetaGameState");
    auto& queue = Get<PopupShower>();
    queue.ClearPopupsForId("chained_pass_offer_ChainedHoneyTrail");
    queue.TryShowPopup(WindowShowPosition::GalleryEntered);
    Driver().Wait(1);
    TapLink(0);
    Driver().Wait(3);
    EXPECT_EQ(ClaimedLinks(), 2);
    EXPECT_EQ(State(), "MetaGameState") << "no level to go back to";
    Press("ChainedOfferPopupView/Close");

    // The last link ends the chain while it still flies, and gives the lives back all the same.
    SetClaimedLinks({0, 1, 2});
    Model().Energy = 5;
    PlayALevel();
    Lose();
    Press("ChainedOfferView/Get");
    Driver().Wait(1);
    const int tickets = Model().Tickets;
    TapLink(0);
    Driver().Wait(3);
    EXPECT_EQ(ClaimedLinks(), 4);
    EXPECT_EQ(Model().Tickets, tickets - 2);
    EXPECT_EQ(Substate(), "GameplayState");
    EXPECT_GT(Get<LevelContext>().HeartsRemaining(), 0);
}

// The chain's last link, bought from the lose screen, ends the chain, which closes its popup while the goods still
// fly: a popup that opens in that time keeps the back key once they land.
TEST_F(OffersTest, AChainEndedByItsLastLinkLeavesTheBackKeyToAPopupOpenedWhileItsGoodsFly) {
    KeepOnly({"golden_meadow", "ChainedHoneyTrail"});
    StartAt(45, Tuesday);
    DismissPopups();
    Model().Tickets = 10;
    ReadyToLose();
    Get<ConfigsProvider>().GameConfig->GameLostOfferOrder = {GameLostOfferType::ChainedPassOffer};
    SetClaimedLinks({0, 1, 2});
    PlayALevel();
    Lose();
    Press("ChainedOfferView/Get");
    Driver().Wait(1);

    Do("press ChainedOfferLinkView/Link");
    ASSERT_EQ(ClaimedLinks(), 4);
    Running<ChainedPassOfferEvent>("ChainedHoneyTrail")->Dispose(false);
    ExitViewMediator::SetPopupActive(true);
    Driver().Wait(3);
    EXPECT_EQ(Substate(), "GameplayState");
    EXPECT_TRUE(ExitViewMediator::IsPopupActive());
    ExitViewMediator::SetPopupActive(false);
}

}  // namespace

// Each offer that stands above the board: the back key closes its popup as Close does, and only the next press is
// the level's own.
TEST_F(OffersTest, BackOverAnOfferOpenedInALevelClosesOnlyTheOffer) {
    KeepOnly({"golden_meadow", "StarterPackWelcome", "UniversalTreasureChest", "ChainedHoneyTrail", "PassHoneyBundle"});
    StartAt(45, Tuesday);
    DismissPopups();
    PlayALevel();
    Driver().Wait(1.5);
    const int hearts = Model().Energy;
    const auto closeButtons = [this] {
        std::vector<std::string> names;
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            if (std::string name = button["name"]; name.ends_with("/Close")) names.push_back(name);
        }
        return names;
    };
    std::vector<Json> chips;
    const Json screen = Do("screen");
    for (const Json& button : screen["buttons"]) {
        if (button["name"] == "OfferIngameWidget/Offer") chips.push_back(button);
    }
    ASSERT_GE(chips.size(), 3U);
    for (const Json& chip : chips) {
        Do(Format("tap {0} {1}", chip["x"].get<int>(), chip["y"].get<int>()));
        Driver().Wait(1);
        ASSERT_FALSE(closeButtons().empty()) << chip;
        Do("back");
        Driver().Wait(1);
        EXPECT_THAT(closeButtons(), testing::IsEmpty()) << chip;
        EXPECT_EQ(Substate(), "GameplayState") << chip;
        EXPECT_EQ(State(), "MainGameState") << chip;
    }
    EXPECT_EQ(Model().Energy, hearts);
    Do("back");
    Driver().Wait(2);
    EXPECT_NE(Substate(), "GameplayState") << "the second press is the level's own way out";
}
