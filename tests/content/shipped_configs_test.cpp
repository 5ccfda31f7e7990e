#include <cmath>
#include <set>

#include "content/assets/game_assets.h"
#include "content/configs/boosters_config.h"
#include "content/configs/collections_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/daily_quest_config.h"
#include "content/configs/fat_arrows_config.h"
#include "content/configs/game_config.h"
#include "content/configs/game_difficulty_config.h"
#include "content/configs/generated_names_config.h"
#include "content/configs/leagues_bot_names_config.h"
#include "content/configs/leagues_event_bot_config.h"
#include "content/configs/level_difficulty_info.h"
#include "content/configs/level_swaps.h"
#include "content/configs/merge_views_config.h"
#include "content/configs/premium_levels_config.h"
#include "content/configs/quick_solve_config.h"
#include "content/configs/remote_bundles_config.h"
#include "content/configs/rewarded_ads_config.h"
#include "content/configs/stories_config.h"
#include "content/configs/tournament_event_bot_config.h"
#include "content/configs/win_rates_config.h"
#include "content/content_test.h"
#include "content/data/chained_pass_offer.h"
#include "content/data/universal_offer.h"
#include "engine/assets/catalog.h"
#include "engine/text/inline_sprites.h"
#include "engine/text/localization.h"
#include "events/book/book_event_data.h"
#include "events/digging/digging_event_data.h"
#include "events/pass/pass_event_data.h"
#include "levels/data_utils.h"
#include "scripted/tutorials/tutorial_hand_config.h"
#include "ui/kit/text_sprite_ids.h"
#include "ui/kit/theme.h"

using namespace Code;

namespace {

/// The fields that refer to something: to a term, or to the assets with a label. An owner is a config or a label of
/// data assets, and the fields may lie at any depth of it.
struct Reference {
    std::string Owner;
    List<std::string> Fields;
    std::string Target;
};

const std::string Term = "a term";

const List<Reference> References{
    {"GameConfig",
     {"RequiredLevelsInBuild", "NextBlackList", "TutorialLevels", "ChainDisabledLevels", "DontMoveCameraOnStartLevels",
      "InfiniteHeartLevels", "Levels", "AlternativeLevels", "NewLevels", "AlternativeNewLevels", "Source", "Target"},
     "LevelData"},
    {"GameConfig", {"DefaultGoldenTileSkinID"}, "GoldenTileSkin"},
    {"GameConfig", {"EasterBookTutorials", "HalloweenBookTutorials"}, "TutorialStep"},
    {"DailyQuestConfig", {"Levels", "Source", "Target"}, "LevelData"},
    {"NewStartConfig", {"Levels"}, "LevelData"},
    {"GalleryRowsConfig", {"Row1Levels", "Row2Levels"}, "LevelData"},
    {"PremiumLevelsConfig", {"LevelIdExclusions"}, "LevelData"},
    {"LevelCollection", {"Levels"}, "LevelData"},
    {"Story", {"Levels"}, "LevelData"},
    {"MonthLevelsData", {"Levels"}, "LevelData"},
    {"AchievementsConfig", {"Achievements"}, "AchievementData"},
    {"BankConfig", {"Bundles"}, "BankBundle"},
    {"BankConfig", {"NoHeartsOffers"}, "NoHeartsOfferData"},
    {"BoostersConfig", {"TutorialID"}, "TutorialStep"},
    {"CollectionsConfig", {"CollectionsData"}, "LevelCollection"},
    {"LavaConfig", {"Preset"}, "LavaEventPreset"},
    {"SkinsConfig", {"DefaultSkin", "Skin"}, "Skin"},
    {"WheelConfig", {"AvailableSkins"}, "Skin"},
    {"StoriesConfig", {"Stories", "Frame1Story", "Frame2Story", "Frame3Story"}, "Story"},
    {"TutorialStep", {"Level", "LevelID"}, "LevelData"},
    {"TutorialStep", {"ID"}, "TutorialStep"},
    {"TutorialsToDisableConfig", {"TutorialIds", "FinalTutorial"}, "TutorialStep"},

    {"GameConfig",
     {"NoLevelsToPlayForEventTerm", "PlayButtonPlayTerm", "PlayButtonContinueTerm", "EventCardsShowTerm"},
     Term},
    {"GameDifficultyConfig", {"Term", "TermFull"}, Term},
    {"AchievementsConfig", {"TermInfoWindow", "TermRewardsWindow"}, Term},
    {"BankConfig", {"Title"}, Term},
    {"EnergyConfig", {"RestartTerm", "FullTerm"}, Term},
    {"LocalNotificationsConfig", {"Title", "Description"}, Term},
    {"QuickSolveConfig", {"ButtonTerm"}, Term},
    {"ReturnBonusConfig", {"TitleTerm", "DescriptionTerm"}, Term},
    {"StoriesConfig", {"ButtonTerm"}, Term},
    {"TravelEnergyConfig", {"FullEnergyTerm"}, Term},
    {"WinRatesConfig", {"MotivationTerm"}, Term},
    {"AchievementData", {"Name", "Description"}, Term},
    {"Badge", {"Terms"}, Term},
    {"BankBundle", {"Title", "StickerTerm"}, Term},
    {"LevelCollection", {"Term", "DescriptionTerm"}, Term},
    {"NoHeartsOfferData", {"Title"}, Term},
    {"TutorialStep", {"Text", "TitleTerm", "DescriptionTerm", "ClaimTerm"}, Term},
    {"EventDataModel", {"TitleTerm"}, Term},
};

void CollectTexts(const JsonReader& value, const List<std::string>& fields, bool wanted, List<std::string>& texts) {
    if (value.IsString() && wanted && !value.String().empty()) texts.Add(value.String());
    if (value.IsArray())
        value.ForEachElement([&](const JsonReader& item) { CollectTexts(item, fields, wanted, texts); });
    if (!value.IsObject()) return;
    value.ForEachMember([&](const std::string& name, const JsonReader& member) {
        CollectTexts(member, fields, fields.Contains(name), texts);
    });
}

class ShippedConfigsTest : public ContentTest {
protected:
    ShippedConfigsTest() {
        StartAssets();
        Await(Promises::All({Configs.Initialize(), Get<GameAssets>().Initialize(),
                             LoadOthers<TutorialHandConfig, RemoteBundlesConfig, FatArrowsConfig, LeaguesBotNamesConfig,
                                        LeaguesEventBotConfig, GeneratedNamesConfig, TournamentEventBotConfig>()}));
    }

    /// The configs that their features load themselves.
    template <class... Others>
    static Promise<> LoadOthers() {
        return Promises::All({Assets().LoadSingleConfig<Others>()...});
    }

    ConfigsProvider& Configs = Get<ConfigsProvider>();
};

// An unknown member or type tag is logged as an error, which fails the test.
TEST_F(ShippedConfigsTest, EveryConfigIsReadStrictly) {
    EXPECT_TRUE(Configs.Initialized);
    for (const std::string& key : AssetFiles::KeysWithLabel("Config")) {
        EXPECT_EQ(Assets().GetAssetState(key), AssetState::Loaded) << key << " is missing from LoadOthers";
    }
    const std::string& lastLevel = Configs.GameConfig->GetLevels().Last();
    EXPECT_GT(LevelDifficultyInfo::LevelDifficulties().At(lastLevel), 0);
    EXPECT_GT(Configs.WinRatesConfig->LevelsWinRates.At(lastLevel), 1);
}

TEST_F(ShippedConfigsTest, EveryConfigComesBackFromItsSnapshot) {
    const auto sample = [&] { return ToJson(Configs.GameConfig) + ToJson(Configs.BoostersConfig); };
    const std::string before = sample();
    PatchSet everything;
    for (const std::string& key : AssetFiles::KeysWithLabel("Config")) everything[key].Add("{}");
    Assets().Mutate(everything);
    Assets().Mutate({});
    EXPECT_EQ(sample(), before);
}

TEST_F(ShippedConfigsTest, ReferencesNameWhatExists) {
    for (const auto& [owner, fields, target] : References) {
        const List<std::string> known = AssetFiles::KeysWithLabel(target);
        const List<std::string> owners = AssetFiles::Has(owner) ? List{owner} : AssetFiles::KeysWithLabel(owner);
        EXPECT_FALSE(owners.IsEmpty()) << owner << " names no shipped asset, so its row checks nothing";
        for (const std::string& key : owners) {
            List<std::string> names;
            CollectTexts(JsonDocument(AssetFiles::Read(key)).Root(), fields, false, names);
            for (const std::string& name : names) {
                EXPECT_TRUE(target == Term ? Localization::HasTerm(name) : known.Contains(name))
                    << key << ": \"" << name << "\" is not " << target;
            }
        }
    }
}

// A level swapped out twice, or in twice, would stand twice in a list, or take the place of two.
TEST_F(ShippedConfigsTest, NoShippedSwapTakesALevelOutOrPutsOneInTwice) {
    const GameConfig& game = *Configs.GameConfig;
    const DailyQuestConfig& daily = *Configs.DailyQuestConfig;
    for (const auto& [name, swaps] :
         {std::pair{"levels", &game.LevelSwapDataMultiple}, std::pair{"new levels", &game.NewLevelsSwapDataMultiple},
          std::pair{"daily quests", &daily.LevelSwapDataMultiple}}) {
        EXPECT_EQ(FindLevelSwapError(*swaps), std::nullopt) << "the swaps of the " << name;
    }
}

TEST_F(ShippedConfigsTest, TablesCoverEveryIndexThatTheGameUses) {
    for (int i = 0; i < BoosterCount; ++i) EXPECT_EQ(Configs.BoostersConfig->BoostersData[i].Type, BoosterType{i});

    const GameDifficultyConfig& difficulty = *Configs.GameDifficultyConfig;
    EXPECT_GE(difficulty.DifficultyData.Count(), difficulty.DifficultyParams.Count());
    EXPECT_TRUE(difficulty.DifficultyData.HasIndex(difficulty.DefaultDifficulty));
    for (const DifficultyRangeData& range : difficulty.DifficultyParams)
        EXPECT_TRUE(difficulty.DifficultyData.HasIndex(range.Difficulty)) << "a range of " << range.Max << " cells";
    for (const GoldCellData& gold : Configs.PremiumLevelsConfig->GoldCellData)
        EXPECT_TRUE(difficulty.DifficultyData.HasIndex(gold.Difficulty)) << "gold cells of " << gold.Difficulty;
    for (const int excluded : Configs.QuickSolveConfig->ExcludeDifficulties)
        EXPECT_TRUE(difficulty.DifficultyData.HasIndex(excluded)) << "quick solve left out of " << excluded;

    const GameConfig& game = *Configs.GameConfig;
    for (const TapChainType type : {TapChainType::Regular, TapChainType::TimerModeRegular}) {
        for (int step = 0; step < 20; ++step) EXPECT_TRUE(game.TapChainsDict.At(type)->GetChain(step).Reward);
    }
    EXPECT_EQ(game.PopupsOrder.Count(), EnumValues<PopupViewType>().Count() - 1);
    EXPECT_EQ(game.CardsOrder.Count(), EnumValues<CardViewType>().Count() - 1);
    EXPECT_EQ(game.GameLostOfferOrder.Count(), EnumValues<GameLostOfferType>().Count() - 1);

    for (const RewardedPlacementType placement : EnumValues<RewardedPlacementType>()) {
        const auto isItsRow = [&](const RewardedAdPlacement& row) { return row.PlacementId == placement; };
        EXPECT_TRUE(Configs.RewardedAdsConfig->Placements.Any(isItsRow)) << EnumName(placement);
        EXPECT_TRUE(RewardedPlacementsNames::PlacementIds.ContainsKey(placement)) << EnumName(placement);
    }
}

// One window opens on each return to the gallery, and news of what the player's wins have opened comes before an
// offer: the offer, which asks again on the next return, waits for it.
TEST_F(ShippedConfigsTest, AReturnShowsWhatWinsHaveOpenedBeforeAnOffer) {
    const GameConfig& game = *Configs.GameConfig;
    EXPECT_EQ(game.MaxPopupsInQueue, 1);
    const int offer = game.PopupsOrder.IndexOf(PopupViewType::Offer);
    ASSERT_GE(offer, 0);
    for (const PopupViewType news :
         {PopupViewType::CollectionUnlocked, PopupViewType::StoriesModeUnlocked, PopupViewType::SkinUnlocked}) {
        EXPECT_LT(game.PopupsOrder.IndexOf(news), offer) << EnumName(news);
    }
}

// No offer, nor event, is a visit's first screen: its window asks once the gallery is in view, in its turn for the
// visit's one window, and never at the session's start, ahead of everything and before the player has played at all.
TEST_F(ShippedConfigsTest, NoOfferOrEventOpensAtTheStartOfASession) {
    int popups = 0;
    for (const std::string& key : AssetFiles::KeysWithLabel("EventDataModel")) {
        const JsonDocument event(AssetFiles::Read(key));
        const JsonReader positions = event.Root().Member("PopupData");
        if (!positions.IsArray()) continue;
        for (int i = 0; i < positions.Count(); ++i, ++popups) {
            EXPECT_NE(positions.Element(i).Member("WindowShowPosition").String(), "SessionStart") << key;
        }
    }
    EXPECT_GT(popups, 0);
}

// An event is known by its hero picture, on its card, its popups and its window; an offer by the picture it wears
// beside the board and on the win screen, which stand beside the events' own.
TEST_F(ShippedConfigsTest, EveryEventHasAHeroOfItsOwn) {
    std::map<std::string, std::string> owners;
    for (const std::string& key : AssetFiles::KeysWithLabel("EventDataModel")) {
        const JsonDocument event(AssetFiles::Read(key));
        for (const JsonReader hero :
             {event.Root().Member("Theme").Member("Hero"), event.Root().Member("IngameSprite")}) {
            if (!hero.IsString()) continue;
            const auto [owner, added] = owners.emplace(hero.String(), key);
            EXPECT_TRUE(added) << key << " shows the hero of " << owner->second << ": " << hero.String();
        }
    }
    EXPECT_GT(owners.size(), 10u);
}

// The win screen sets the events' buttons and the offers' timers side by side: each wears a picture of its own, so
// that a player tells the dig from the chest on sale. Book events share their look, as one of them runs at a time.
TEST_F(ShippedConfigsTest, TheWinsButtonsAndOffersEachWearAPictureOfTheirOwn) {
    std::map<std::string, std::string> owners;
    const auto wear = [&](const std::string& owner, const Sprite& picture) {
        if (!picture) return;
        const auto [first, added] = owners.emplace(picture.Key(), owner);
        EXPECT_TRUE(added || first->second == owner)
            << owner << " wears the picture of " << first->second << ": " << picture.Key();
    };
    for (const std::string& key : AssetFiles::KeysWithLabel("EventDataModel")) {
        const Ref<EventDataModel> data = Await(Assets().Load<EventDataModel>(key));
        if (const auto book = data.As<BookEventData>()) {
            for (const Sprite& icon : {book->WinIcon, book->WinIconPlay}) wear("the book", icon);
        } else if (const auto digging = data.As<DiggingEventData>()) {
            for (const Sprite& icon : {digging->WinIcon, digging->WinIconActive}) wear(key, icon);
        } else if (const auto pass = data.As<PassEventData>()) {
            for (const Sprite& icon : {pass->WinIcon, pass->WinIconActive}) wear(key, icon);
        } else if (const auto offer = data.As<UniversalOffer>(); offer && offer->ShowWinIcon) {
            wear(key, offer->IngameButtonSprite);
        } else if (const auto trail = data.As<ChainedPassOffer>(); trail && trail->ShowWinIcon) {
            wear(key, trail->IngameSprite);
        }
    }
    EXPECT_GE(owners.size(), 6u);
}

// Nothing sold for a currency gives that currency back: an offer, or a link of a chain of offers, priced in coins
// or tickets grants none of them, for the goods beside them are what the player buys.
TEST_F(ShippedConfigsTest, NothingSoldForACurrencyGivesThatCurrencyBack) {
    const auto kind = [](const JsonReader& currency) -> std::string {
        if (!currency.IsObject() || !currency.Member("$type").IsString()) return {};
        const std::string type = currency.Member("$type").String();
        return type == "Coins" || type == "Ticket" ? type : std::string{};
    };
    int priced = 0;
    std::function<void(const std::string&, const JsonReader&)> visit = [&](const std::string& key,
                                                                           const JsonReader& sale) {
        if (sale.IsArray()) sale.ForEachElement([&](const JsonReader& element) { visit(key, element); });
        if (!sale.IsObject()) return;
        sale.ForEachMember([&](const std::string&, const JsonReader& member) { visit(key, member); });
        const std::string paid = kind(sale.Member("Price"));
        if (paid.empty()) return;
        ++priced;
        List<JsonReader> goods{sale.Member("CoinsReward"), sale.Member("TicketsReward"), sale.Member("LeftItem"),
                               sale.Member("RightItem")};
        for (const char* list : {"Rewards", "MainRewards"}) {
            if (!sale.Member(list).IsArray()) continue;
            sale.Member(list).ForEachElement([&](const JsonReader& reward) {
                goods.Add(reward.Member("Reward").IsObject() ? reward.Member("Reward") : reward);
            });
        }
        for (const JsonReader& good : goods) {
            EXPECT_NE(kind(good), paid) << key << " is paid in " << paid << " and gives " << paid << " back";
        }
    };
    for (const std::string& key : AssetFiles::KeysWithLabel("EventDataModel")) {
        const JsonDocument offer(AssetFiles::Read(key));
        visit(key, offer.Root());
    }
    EXPECT_GT(priced, 3);
}

// A journey's stages pay no energy: its bar stops at its top, where it stands as a rule when a stage ends, since
// energy goes only on a wrong move and comes back by itself; energy in a stage's gift would mostly be lost unseen.
TEST_F(ShippedConfigsTest, AJourneysStagesPayNoEnergyThatAFullBarWouldLose) {
    int stages = 0;
    for (const std::string& key : AssetFiles::KeysWithLabel("EventDataModel")) {
        const JsonDocument journey(AssetFiles::Read(key));
        if (journey.Root().Member("$type").String() != "TravelEventData") continue;
        journey.Root().Member("Stages").ForEachElement([&](const JsonReader& stage) {
            ++stages;
            stage.Member("Rewards").ForEachElement([&](const JsonReader& reward) {
                EXPECT_NE(reward.Member("$type").String(), "EventEnergy") << key << ", stage " << stages;
            });
        });
    }
    EXPECT_GT(stages, 2);
}

// Events that run side by side are told apart by their colours as well as by their heroes, on their cards, popups
// and windows. A book event wears one of several looks at a time, so its looks need only stand apart from the others.
TEST_F(ShippedConfigsTest, EveryEventKindWearsAGradientOfItsOwn) {
    struct Look {
        std::string Owner;
        Color Top;
        Color Bottom;
        bool Book = false;
    };
    List<Look> looks{{"the lava run", Theme::Lava.Top, Theme::Lava.Bottom},
                     {"the tile rush", Theme::TileRush.Top, Theme::TileRush.Bottom},
                     {"the daily picture's card", Theme::Orchid.Top, Theme::Orchid.Bottom},
                     {"the honey trail", Theme::Trail.Top, Theme::Trail.Bottom}};
    const auto colour = [](const JsonReader& hex) {
        return Color::Hex(std::stoi(hex.String().substr(1), nullptr, 16));
    };
    for (const std::string& key : AssetFiles::KeysWithLabel("EventDataModel")) {
        const JsonDocument event(AssetFiles::Read(key));
        const JsonReader theme = event.Root().Member("Theme");
        if (!theme.Member("TopGradient").IsString()) continue;
        looks.Add({key, colour(theme.Member("TopGradient")), colour(theme.Member("BottomGradient")),
                   event.Root().Member("$type").String() == "BookEventData"});
    }
    // How far apart two colours lie, in steps of 1/255.
    const auto distance = [](Color x, Color y) {
        const Color d = x - y;
        return 255 * std::sqrt(d.R * d.R + d.G * d.G + d.B * d.B);
    };
    // How far apart two colours' hues lie round the colour wheel, in degrees.
    const auto hue = [](Color c) {
        const float high = std::max({c.R, c.G, c.B}), range = high - std::min({c.R, c.G, c.B});
        if (range <= 0) return 0.f;
        const float sixths = high == c.R   ? (c.G - c.B) / range
                             : high == c.G ? 2 + (c.B - c.R) / range
                                           : 4 + (c.R - c.G) / range;
        return std::fmod(60 * sixths + 360, 360.f);
    };
    const auto hueApart = [&hue](Color x, Color y) {
        const float d = std::abs(hue(x) - hue(y));
        return std::min(d, 360 - d);
    };
    for (int i = 0; i < looks.Count(); ++i) {
        for (int j = i + 1; j < looks.Count(); ++j) {
            const Look &a = looks[i], &b = looks[j];
            if (a.Book && b.Book) continue;
            // The tops and the bottoms together; and two that lie near must part at their tops, the colour that a
            // card's title stands on and that the eye takes for the card's.
            const float tops = distance(a.Top, b.Top), apart = tops + distance(a.Bottom, b.Bottom);
            EXPECT_GE(apart, 100) << a.Owner << " looks like " << b.Owner;
            if (apart < 130) EXPECT_GE(tops, 40) << a.Owner << " looks like " << b.Owner << " at the top";
            // Nor do two wear the same hues at both ends, told apart only by how light they are, which two small
            // cards side by side do not show.
            const bool sameHues = hueApart(a.Top, b.Top) < 10 && hueApart(a.Bottom, b.Bottom) < 10;
            EXPECT_FALSE(sameHues) << a.Owner << " wears the hues of " << b.Owner;
            // Nor do two share one end, in colour and hue, and lie near in hue at the other: two violets, a lilac
            // and a lavender over one deep violet, read as one colour on a card however far their lighter ends lie.
            const auto twinned = [&](Color end, Color otherEnd, Color far, Color otherFar) {
                return distance(end, otherEnd) < 50 && hueApart(end, otherEnd) < 10 && hueApart(far, otherFar) < 35;
            };
            EXPECT_FALSE(twinned(a.Bottom, b.Bottom, a.Top, b.Top) || twinned(a.Top, b.Top, a.Bottom, b.Bottom))
                << a.Owner << " is a near twin of " << b.Owner;
        }
    }
    EXPECT_GT(looks.Count(), 10);
}

// A sequential event's road climbs: no stop is smaller or gives more time than the one before, and no two stops in a
// row read alike, by their size's label and their clock's tag together.
TEST_F(ShippedConfigsTest, ASequentialRoadClimbsWithItsLevelsSizesAndClocks) {
    const std::map<std::string, int> clocks{{"Normal", 0}, {"Hard", 1}, {"SuperHard", 2}};
    int roads = 0;
    for (const std::string& key : AssetFiles::KeysWithLabel("EventDataModel")) {
        const JsonDocument event(AssetFiles::Read(key));
        if (!event.Root().Member("EventType").IsString() || event.Root().Member("EventType").String() != "Sequential")
            continue;
        ++roads;
        std::pair<int, int> before{-1, -1};
        int stop = 0;
        event.Root().Member("EventLevels").ForEachElement([&](const JsonReader& level) {
            const std::string id = level.Member("Level").String();
            const JsonReader clock = level.Member("TimerModeDifficulty");
            const std::pair<int, int> now{DataUtils::GetLevelDifficultyIndex(id, *Configs.GameDifficultyConfig),
                                          clock.IsString() ? clocks.at(clock.String()) : 0};
            ++stop;
            EXPECT_GE(now.first, before.first) << key << ": stop " << stop << ", " << id << ", is smaller";
            EXPECT_GE(now.second, before.second) << key << ": stop " << stop << ", " << id << ", gives more time";
            EXPECT_NE(now, before) << key << ": stop " << stop << ", " << id << ", reads as the one before";
            before = now;
        });
    }
    EXPECT_GT(roads, 0);
}

// A league still to be reached shows, greyed, a badge of its own: in its window's strip and among the badges to come.
TEST_F(ShippedConfigsTest, EveryLeagueToComeShowsABadgeOfItsOwn) {
    std::set<std::string> silhouettes;
    int leagues = 0;
    for (const std::string& key : AssetFiles::KeysWithLabel("EventDataModel")) {
        const JsonDocument event(AssetFiles::Read(key));
        const JsonReader list = event.Root().Member("Leagues");
        if (!list.IsArray()) continue;
        for (int i = 0; i < list.Count(); ++i) {
            const JsonReader league = list.Element(i);
            ++leagues;
            const std::string silhouette = league.Member("SilhouetteIcon").String();
            EXPECT_TRUE(silhouettes.insert(silhouette).second) << key << " shows " << silhouette << " twice";
            EXPECT_NE(silhouette, league.Member("BigIcon").String()) << "greyed, not the badge itself";
        }
    }
    EXPECT_GE(leagues, 6);
}

/// How far apart two colours stand, by their channel that differs the most, in steps of 255.
float ChannelsApart(Color a, Color b) {
    return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}) * 255;
}

// An event's level wears its kind's wash at the top of the screen, plainly apart from a gallery level's and from every
// other kind's, so that a player sees at a glance which the board belongs to.
TEST_F(ShippedConfigsTest, EachKindOfEventLevelWearsAWashOfItsOwn) {
    const MergeViewsConfig& views = *Configs.MergeViewsConfig;
    List<std::pair<std::string, Color>> washes{{"gallery", Theme::Daylight.Top},
                                               {"lava", views.LavaEventGradientColor}};
    for (const LevelGradientData& kind : views.EventLevelsGradientData) {
        washes.Add({std::string(EnumName(kind.LevelType)), kind.GradientColor});
    }
    EXPECT_GE(washes.Count(), 6);
    for (int one = 0; one < washes.Count(); ++one) {
        for (int other = one + 1; other < washes.Count(); ++other) {
            EXPECT_GE(ChannelsApart(washes[one].second, washes[other].second), 24)
                << washes[one].first << " and " << washes[other].first << " look alike";
        }
    }
}

// A freed Lines arrow flies off warm, its red well above its blue, beside whatever colour the picture gives the
// arrows, rather than in the blue that marks a selection, and plainly apart from a wrong move's red.
TEST_F(ShippedConfigsTest, AFreedLinesArrowFliesOffWarmAndApartFromAWrongMove) {
    const Ref<FatArrowsConfig> lines = Await(Assets().LoadSingleConfig<FatArrowsConfig>());
    const Color freed = lines->CorrectColor;
    EXPECT_GE((freed.R - freed.B) * 255, 96) << "warm";
    EXPECT_GE(ChannelsApart(freed, lines->ErrorColor), 64) << "apart from a wrong move";
}

// The golden tiles that a level pays are shown as a tile won, in texts and among rewards alike, and so are those that
// an offer's trail gives: not as the combo bar's picture, which stands for the combo that makes them.
TEST_F(ShippedConfigsTest, GoldenTilesWonDoNotWearTheCombosPicture) {
    int skins = 0;
    std::set<std::string> won;
    for (const std::string& key : AssetFiles::KeysWithLabel("GoldenTileSkin")) {
        SCOPED_TRACE(key);
        const JsonDocument skin(AssetFiles::Read(key));
        const std::string combo = skin.Root().Member("Combo").String();
        won.insert(skin.Root().Member("Reward").String());
        ++skins;
        EXPECT_NE(skin.Root().Member("Reward").String(), combo);
        EXPECT_NE(skin.Root().Member("MultiReward").String(), combo);
        EXPECT_NE(skin.Root().Member("MultiplyTile").String(), combo);
        const auto inText = ParseEnum<TextSpriteID>(skin.Root().Member("TextSpriteID").String());
        ASSERT_TRUE(inText);
        const std::string tag = TextSpriteIds::GetSpriteText(*inText);
        const int index = std::stoi(tag.substr(tag.find('=') + 1));
        EXPECT_NE(InlineSprites::Find(index), Sprite(combo)) << tag;
    }
    EXPECT_GE(skins, 1);
    int trails = 0;
    for (const std::string& key : AssetFiles::KeysWithLabel("EventDataModel")) {
        const JsonDocument offer(AssetFiles::Read(key));
        if (offer.Root().Member("$type").String() != "ChainedPassOffer") continue;
        ++trails;
        EXPECT_TRUE(won.contains(offer.Root().Member("GoldenTiles").String())) << key;
    }
    EXPECT_GE(trails, 1);
}

// The rate that a hard level's words quote before it and after it is one figure, the level's win rate or what is left
// of it, and every one of those lines, in every language, names it with the same words: a player who reads of tries
// as it starts does not read of first tries as it is won.
TEST_F(ShippedConfigsTest, TheWordsBeforeAndAfterAHardLevelNameItsRateAlike) {
    const WinRatesConfig& rates = *Configs.WinRatesConfig;
    List<MotivationTermData> terms = rates.StartMotivationTerms;
    terms.AddRange(rates.WinMotivationTerms);
    ASSERT_GE(terms.Count(), 2);
    for (const std::string& language : Engine::Localization::Languages()) {
        std::set<std::string> names;
        for (const MotivationTermData& term : terms) {
            const List<std::string> words =
                Split(Engine::Localization::TranslateInto(term.MotivationTerm, language), " ");
            const int rate = words.FindIndex([](const std::string& word) { return Contains(word, "{0}"); });
            ASSERT_GE(rate, 0) << language << ": " << term.MotivationTerm;
            ASSERT_LT(rate + 2, words.Count()) << language << ": " << term.MotivationTerm;
            names.insert(words[rate] + " " + words[rate + 1] + " " + words[rate + 2]);
        }
        EXPECT_EQ(names.size(), 1) << language << ": " << Join(names, " | ");
    }
}

// A bundle to download would meet an offline player with the no-internet window at launch.
TEST_F(ShippedConfigsTest, EverythingComesWithTheGameAndThePlanSaysSo) {
    EXPECT_TRUE(AssetFiles::Contents().Bundles.IsEmpty());
    EXPECT_TRUE(AssetFiles::KeysWithLabel(Catalog::RemoteLabel).IsEmpty());

    const RemoteBundlesConfig& plan = *Assets().TryGetFromMemory<RemoteBundlesConfig>("RemoteBundlesConfig");
    EXPECT_GE(plan.MainGalleryInBuild, Configs.GameConfig->GetLevels().Count());
    EXPECT_GE(plan.NewLevelsInBuild, Configs.GameConfig->GetNewLevels().Count());
    EXPECT_GE(plan.SecretLevelsInBuild, Configs.DailyQuestConfig->GetLevels().Count());
    EXPECT_GE(plan.StoriesInBuild, Configs.StoriesConfig->Stories.Count());
    EXPECT_GE(plan.CollectionsInBuild, Configs.CollectionsConfig->CollectionsData.Count());
}

}  // namespace
