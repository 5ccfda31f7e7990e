/*
 * Checks the bots that fill league and tournament tables. The plain tests feed handmade bots to
 * the table arithmetic: ranking, answering a level the player has won, moving with time, and
 * packing a name into an int. The fixture's tests load the shipped configs, let the tournament
 * controller fill a fresh progress record through the getter given to Setup, and read the names
 * back from it; the last one plays whole tables and judges the median places. The random generator
 * and the language are global, so a test seeds before it has bots drawn and puts the language back
 * to English.
 */
#include <map>
#include <set>

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/generated_names_config.h"
#include "content/configs/leagues_bot_names_config.h"
#include "content/configs/leagues_event_bot_config.h"
#include "content/configs/tournament_event_bot_config.h"
#include "content/content_test.h"
#include "engine/core/random.h"
#include "engine/text/localization.h"
#include "events/leagues/bot_table.h"
#include "events/leagues/leagues_bots_controller.h"
#include "events/leagues/leagues_event_progress.h"
#include "events/leagues/leagues_utils.h"
#include "events/tournament/tournament_bots_controller.h"
#include "events/tournament/tournament_event_progress.h"
#include "events/tournament/tournament_utils.h"
#include "levels/data/level_data.h"
#include "playerdata/player_data_controller.h"

using namespace Code;

namespace {

// The bots differ in points alone; their other fields keep the defaults, which ranking does not
// need.
List<TournamentBotData> BotsWith(std::initializer_list<int> points) {
    List<TournamentBotData> bots;
    for (const int p : points) bots.Add({.EventPoints = p});
    return bots;
}

TEST(OpponentsTest, TiesGoToThePlayerInLeaguesAndToTheBotsInTournaments) {
    const struct {
        std::initializer_list<int> Bots;
        int Player;
        bool PlayerWinsTies;
        int Place;
    } cases[] = {
        {{0, 0, 0, 0}, 0, true, 1},  {{0, 0, 0, 0}, 0, false, 5},  {{9, 7, 7, 3}, 7, true, 2},
        {{9, 7, 7, 3}, 7, false, 4}, {{9, 7, 7, 3}, 10, false, 1}, {{9, 7, 7, 3}, 1, true, 5},
    };
    // Against 9, 7, 7 and 3, a player with 7 comes second when ties are won, right behind the 9,
    // and fourth when they are lost, behind both sevens.
    for (const auto& [points, player, wins, place] : cases) {
        List<TournamentBotData> bots = BotsWith(points);
        // Gives each bot its place, sorts the list in place and returns the player's own place.
        // The table size is one more than the bots because the player takes a row too.
        EXPECT_EQ(BotTable::SetPlaces(bots, player, bots.Count() + 1, wins), place) << player << wins;
        // The bots' places and the player's must together be exactly 1 to 5, so a tie may neither
        // share a place nor leave a gap.
        List<int> places = bots.Select([](const TournamentBotData& bot) { return bot.Place; });
        places.Add(place);
        places.Sort();
        EXPECT_EQ(places, (List<int>{1, 2, 3, 4, 5}));
        EXPECT_TRUE(
            std::is_sorted(bots.begin(), bots.end(), [](auto& a, auto& b) { return a.EventPoints > b.EventPoints; }));
    }
}

// Half of 3 is 1.5 and rounds to 2, half of 5 is 2.5 and rounds to 2 as well. With three bots the
// two strong answers leave just one to stay silent, though its share also rounds to 2; with five,
// one bot is left over that is neither strong nor silent.
TEST(OpponentsTest, OnlyTheBotsJustPassedAnswerAndTheirSharesRoundToEven) {
    // Passed, fast and calm percentages, and then the strong answers and the silent ones to expect.
    for (const auto& [passed, fast, calm, strong, silent] :
         {std::tuple{3, 50, 50, 2, 1}, std::tuple{5, 50, 50, 2, 2}, std::tuple{4, 0, 100, 0, 4}}) {
        Random::Seed(7);
        List<TournamentBotData> bots{{.EventPoints = 50}};
        for (int i = 0; i < passed; ++i) bots.Add({.EventPoints = 10});
        // The player still has 0 points here, so this is the last place. React needs the place
        // from before the level to tell which bots were passed.
        const int oldPlace = BotTable::SetPlaces(bots, 0, bots.Count() + 1, true);
        FisherYatesShuffle<int> bag;
        // The level is worth 20 and takes the player from 0 to 20: past the bots at 10, but not
        // past the one at 50. The two equal numbers are the level's worth and the player's new
        // total.
        BotTable::React(bots, bag, 20, oldPlace, 20, fast, calm);

        EXPECT_EQ(bots[0].EventPoints, 50) << "a bot still ahead does not answer";
        List<int> gains;
        for (int i = 1; i < bots.Count(); ++i) gains.Add(bots[i].EventPoints - 10);
        EXPECT_EQ(gains.CountIf([](int gain) { return gain == 0; }), silent) << passed;
        // A bot that is neither strong nor silent may gain exactly 20 as well, so this count is a
        // lower bound. Only strong answers go above 20, which makes the next count an upper one.
        EXPECT_GE(gains.CountIf([](int gain) { return gain >= 20; }), strong) << passed;
        EXPECT_EQ(gains.CountIf([](int gain) { return gain > 20; }) <= strong, true) << passed;
        // No answer exceeds twice the level's worth.
        EXPECT_TRUE(gains.All([](int gain) { return gain >= 0 && gain <= 40; }));
    }
}

TEST(OpponentsTest, LeagueBotsPlayEachDayAtItsOwnSpeedAndCarryTheirFractions) {
    // 2026-01-09 is a Friday.
    const int fridayEvening = static_cast<int>(DateTime(2026, 1, 9, 22).Unix());
    LeagueBotData bot{.PointsPerHour = 1, .WeekendPointsPerHour = 3, .LastMoveTimestamp = fridayEvening};
    // Two hours remain of Friday at 1 point and two fall on Saturday at 3, hence 2 + 6.
    EXPECT_FLOAT_EQ(LeaguesBotsController::GetElapsedPoints(bot, fridayEvening + 4 * SecondsPerHour), 2 + 6);

    bot.LeftoverPoints = 0.5f;
    // 0.5 + 0.25 makes no whole point, so nothing is stored, not even the fraction. The timestamp
    // stays, so the next call is given the points of the whole span again, and a stored 0.25 would
    // count twice.
    EXPECT_FALSE(BotTable::Advance(bot, 0.25f, fridayEvening + 10));
    EXPECT_EQ(bot.LastMoveTimestamp, fridayEvening) << "the span keeps growing until it makes a point";
    // 0.5 + 1.75 = 2.25: two points are paid out, a quarter is carried on, and only now does the
    // timestamp move.
    EXPECT_TRUE(BotTable::Advance(bot, 1.75f, fridayEvening + 20));
    EXPECT_EQ(bot.EventPoints, 2);
    EXPECT_FLOAT_EQ(bot.LeftoverPoints, 0.25f);
    EXPECT_EQ(bot.LastMoveTimestamp, fridayEvening + 20);
}

// The type of a bot's name by the draw: each share starts where the one before ends, and a draw of the top of the range
// itself, which no share takes, gives a male name.
TEST(OpponentsTest, ANameTypesShareOfTheDrawEndsWhereTheNextOneStarts) {
    // The shares are 0.425, 0.425 and 0.15 wide, and each holds its lower bound but not its upper
    // one.
    const std::pair<float, TournamentNameType> draws[] = {
        {0.0f, TournamentNameType::Male},     {0.4249f, TournamentNameType::Male},
        {0.425f, TournamentNameType::Female}, {0.8499f, TournamentNameType::Female},
        {0.85f, TournamentNameType::Neutral}, {0.9999f, TournamentNameType::Neutral},
        {1.0f, TournamentNameType::Male},
    };
    for (const auto& [draw, type] : draws)
        EXPECT_EQ(TournamentUtils::NameTypeOfDraw(draw), static_cast<int>(type)) << draw;
}

TEST(OpponentsTest, NameKeysArePackedUnsignedAndKeptSigned) {
    // 4095 fills twelve bits, so the two name parts alone take 24 of the 32. The key comes out
    // negative, and unpacking must not let its sign spill into a field.
    const int packed = TournamentUtils::PackTournamentName(5, 2, 4095, 4095);
    EXPECT_LT(packed, 0);
    const TournamentNameInfo name = TournamentUtils::UnpackTournamentName(packed);
    EXPECT_EQ(std::tuple(name.LanguageIndex, name.TypeIndex, name.FirstNameIndex, name.SecondNameIndex),
              std::tuple(5, 2, 4095, 4095));
    EXPECT_EQ(TournamentUtils::UnpackTournamentName(TournamentUtils::PackTournamentName(0, 1, 3, 7)).SecondNameIndex,
              7);
}

// Loads the shipped configs once per test and waits for them, so that the tests can read them
// without waiting.
class ShippedOpponentsTest : public ContentTest {
protected:
    ShippedOpponentsTest() {
        StartAssets();
        // This can use Configs although it is declared further down: members are initialised
        // before the constructor's body runs.
        Await(Promises::All({Configs.Initialize(), Assets().LoadSingleConfig<LeaguesBotNamesConfig>(),
                             Assets().LoadSingleConfig<GeneratedNamesConfig>(),
                             Assets().LoadSingleConfig<LeaguesEventBotConfig>(),
                             Assets().LoadSingleConfig<TournamentEventBotConfig>()}));
    }

    // Looks only in memory, under the name of the type, so T has to be among the configs that the
    // constructor loads.
    template <class T>
    static Ref<T> Config() {
        return Assets().GetFromMemory<T>(NameOf<T>());
    }

    ConfigsProvider& Configs = Get<ConfigsProvider>();
};

TEST_F(ShippedOpponentsTest, NamesFromASaveThatTheListsLackFallBack) {
    const LeaguesBotNamesConfig& config = *Config<LeaguesBotNamesConfig>();
    // English names have a list of their own and other languages are found by code. Find gives a
    // pointer, which is checked before use.
    for (const auto& [language, names] :
         {std::pair{"English", &config.Names}, {"Russian", config.NamesByLanguage.Find("ru")}}) {
        ASSERT_TRUE(names) << language;
        Localization::SetLanguage(language);
        // The first two are valid. The others lie below the list, just past its end and far beyond
        // it, and each of them must give the first name.
        for (const int index : {0, 3, -1, names->Count(), 100000}) {
            const std::string expected = names->HasIndex(index) ? (*names)[index] : (*names)[0];
            EXPECT_EQ(LeaguesUtils::GetName(LeagueBotData{.NameIndex = index}, Assets()), expected) << index;
        }
    }
    Localization::SetLanguage("English");

    // Both the language and the first name are set far out, as a save made with other lists could
    // have them.
    TournamentBotData bot{.UsernamePacked = TournamentUtils::PackTournamentName(40, 1, 4000, 3)};
    const std::string clamped = TournamentUtils::GetCombinedName(bot, Assets());
    EXPECT_FALSE(clamped.empty());
    // The key is unpacked after the call, so the fallback has to be written back to the bot and
    // not just used for the text.
    EXPECT_EQ(TournamentUtils::UnpackTournamentName(bot.UsernamePacked).LanguageIndex, 0)
        << "a language that the lists lack gets an English name";
    TournamentBotData unnamed{.UsernamePacked = TournamentUtils::EmptyName};
    EXPECT_FALSE(TournamentUtils::GetCombinedName(unnamed, Assets()).empty());
}

TEST_F(ShippedOpponentsTest, ABotsNameKeyNamesTheColumnOfItsLanguageWhereverTheGameListsIt) {
    // Lists that have only English and Russian, the last of the game's languages.
    GeneratedNamesConfig names = *Config<GeneratedNamesConfig>();
    // Has to be looked up before Languages is replaced below, while it still matches the columns
    // of the shipped lists.
    const int russian = names.ColumnOf("ru");
    ASSERT_GT(russian, 0);
    names.Languages = {"en", "ru"};
    // A name key holds a column number, so the six lists must be cut to the same two columns, in
    // the same order, as Languages.
    for (auto* list : {&names.FirstPartMale, &names.SecondPartMale, &names.FirstPartFemale, &names.SecondPartFemale,
                       &names.FirstPartNeutral, &names.SecondPartNeutral}) {
        *list = {list->First(), (*list)[russian]};
    }
    Await(Get<PlayerDataController>().LoadSave());
    Localization::SetLanguage("Russian");
    const auto progress = New<TournamentEventProgress>();
    TournamentBotsController& bots = Get<TournamentBotsController>();
    // The getter captures the reference, so the record outlives the call and the bots created next
    // can be read from it.
    bots.Setup([progress] { return progress; });
    Random::Seed(3);
    bots.CreateBots(names, *Config<TournamentEventBotConfig>());
    Localization::SetLanguage("English");

    int inRussian = 0;
    for (const TournamentBotData& bot : progress->TournamentBotsData) {
        // Columns count within the cut lists, where Russian is 1. Its position among the game's
        // own languages would be out of range here.
        const int column = TournamentUtils::UnpackTournamentName(bot.UsernamePacked).LanguageIndex;
        EXPECT_TRUE(column == 0 || column == 1) << column;
        inRussian += column == 1;
    }
    // At least a third, multiplied out so that no integer division rounds the share.
    EXPECT_GE(inRussian * 3, progress->TournamentBotsData.Count()) << "a Russian player meets Russian names";
}

// A cup's names come from every language's lists, whatever the player's language: English half the time (and the
// player's own language a fifth more), the rest shared evenly, so a Russian player meets English names too, and an
// English one a few Russian names.
TEST_F(ShippedOpponentsTest, ACupsNamesComeFromEveryLanguageByItsShare) {
    Await(Get<PlayerDataController>().LoadSave());
    TournamentBotsController& bots = Get<TournamentBotsController>();
    const GeneratedNamesConfig& names = *Config<GeneratedNamesConfig>();
    const std::vector<std::string> languages = Localization::Languages();
    ASSERT_GT(languages.size(), 2u);
    for (const char* player : {"English", "Russian", "German"}) {
        SCOPED_TRACE(player);
        Localization::SetLanguage(player);
        std::map<int, int> byColumn;
        int drawn = 0;
        // One table is too small a sample for shares, so ten are counted together, each on a new
        // record so that no bot is counted twice.
        for (int seed = 1; seed <= 10; ++seed) {
            const auto progress = New<TournamentEventProgress>();
            bots.Setup([progress] { return progress; });
            Random::Seed(seed);
            bots.CreateBots(names, *Config<TournamentEventBotConfig>());
            for (const TournamentBotData& bot : progress->TournamentBotsData) {
                ++byColumn[TournamentUtils::UnpackTournamentName(bot.UsernamePacked).LanguageIndex];
                ++drawn;
            }
        }
        const bool isEnglish = std::string(player) == "English";
        // The 0.3 is split among the languages that are neither English nor the player's. For an
        // English player those are one and the same, so one language is left out instead of two.
        // The check above for more than two languages keeps the divisor above zero.
        const float rest = 0.3f / static_cast<float>(languages.size() - (isEnglish ? 1 : 2));
        for (const std::string& language : languages) {
            const int column = names.ColumnOf(Localization::CodeOf(language));
            ASSERT_GE(column, 0) << language;
            // For a Russian player this is 0.5 for English, 0.2 for Russian and an equal part of
            // 0.3 for each other language; an English player has 0.5 + 0.2 = 0.7 for English.
            // Either way the shares add up to 1.
            const float expected = (language == "English" ? 0.5f : 0) + (language == player ? 0.2f : 0) +
                                   (language != "English" && language != player ? rest : 0);
            EXPECT_NEAR(static_cast<float>(byColumn[column]) / static_cast<float>(drawn), expected, 0.06f) << language;
        }
    }
    Localization::SetLanguage("English");
}

// Two rows of one table that read the same look like a fault, though names that share a first part are fine: a name
// already given in the table is never drawn again, whatever the player's language.
TEST_F(ShippedOpponentsTest, NoTwoBotsOfATableReadTheSame) {
    Await(Get<PlayerDataController>().LoadSave());
    TournamentBotsController& bots = Get<TournamentBotsController>();
    for (const char* player : {"English", "German", "Russian"}) {
        SCOPED_TRACE(player);
        Localization::SetLanguage(player);
        // A repeated name may be rare, so many seeds are tried in each language.
        for (int seed = 1; seed <= 400; ++seed) {
            const auto progress = New<TournamentEventProgress>();
            bots.Setup([progress] { return progress; });
            Random::Seed(seed);
            bots.CreateBots(*Config<GeneratedNamesConfig>(), *Config<TournamentEventBotConfig>());
            std::map<std::string, int> places;
            for (TournamentBotData& bot : progress->TournamentBotsData) {
                // Compares the finished text, since two different keys can read the same. When the
                // text is already there, emplace adds nothing and returns the earlier entry, which
                // lets the message give both places.
                const auto [given, fresh] = places.emplace(TournamentUtils::GetCombinedName(bot, Assets()), bot.Place);
                EXPECT_TRUE(fresh) << "seed " << seed << ": \"" << given->first << "\" at places " << given->second
                                   << " and " << bot.Place;
            }
        }
    }
    Localization::SetLanguage("English");
}

// Names that read alike across languages and types: two columns the same (English and Russian, the last of the game's
// languages, so that every draw reaches one), and every type of the same two first and two second parts. Four names
// can be told apart, and four bots draw them all, none twice: a first part whose names are all given sends the draw on
// to the next type.
TEST_F(ShippedOpponentsTest, BotsOfATableGetEveryNameOnceWhereListsShareThem) {
    GeneratedNamesConfig names{.Languages = {"en", "ru"}};
    // The outer list goes by language and the inner one by name, so both languages hold the same
    // two parts.
    const GeneratedNamesConfig::Columns firsts{{"Alex", "Sam"}, {"Alex", "Sam"}};
    const GeneratedNamesConfig::Columns seconds{{"K.", "L."}, {"K.", "L."}};
    for (auto* list : {&names.FirstPartMale, &names.FirstPartFemale, &names.FirstPartNeutral}) *list = firsts;
    for (auto* list : {&names.SecondPartMale, &names.SecondPartFemale, &names.SecondPartNeutral}) *list = seconds;
    TournamentEventBotConfig config = *Config<TournamentEventBotConfig>();
    // The player takes one of the five places, which leaves four bots for the 2 * 2 = 4 names:
    // Alex or Sam, with K. or L.
    config.PlayersPlaces = 5;
    Await(Get<PlayerDataController>().LoadSave());
    TournamentBotsController& bots = Get<TournamentBotsController>();
    for (const char* player : {"English", "Russian"}) {
        Localization::SetLanguage(player);
        for (int seed = 1; seed <= 60; ++seed) {
            const auto progress = New<TournamentEventProgress>();
            bots.Setup([progress] { return progress; });
            Random::Seed(seed);
            bots.CreateBots(names, config);
            std::set<std::string> given;
            for (const TournamentBotData& bot : progress->TournamentBotsData) {
                // An empty key means that no name was found for the bot, and there would be
                // nothing to unpack.
                ASSERT_NE(bot.UsernamePacked, TournamentUtils::EmptyName) << player << " seed " << seed;
                const auto name =
                    TournamentUtils::BuildName(names, TournamentUtils::UnpackTournamentName(bot.UsernamePacked));
                ASSERT_TRUE(name);
                EXPECT_TRUE(given.insert(*name).second) << player << " seed " << seed << ": " << *name << " twice";
            }
            // Together with the check for repeats this shows that all four names were given out.
            EXPECT_EQ(given.size(), 4u) << player << " seed " << seed;
        }
    }
    Localization::SetLanguage("English");
}

TEST_F(ShippedOpponentsTest, NameListsAreOfEqualLengthInEveryLanguage) {
    const GeneratedNamesConfig& names = *Config<GeneratedNamesConfig>();
    int capacity = 0;
    for (const auto& [first, second] : {std::pair{&names.FirstPartMale, &names.SecondPartMale},
                                        std::pair{&names.FirstPartFemale, &names.SecondPartFemale},
                                        std::pair{&names.FirstPartNeutral, &names.SecondPartNeutral}}) {
        // Stops the test on an empty list, for First is called on it below.
        ASSERT_FALSE(first->IsEmpty());
        for (const auto* list : {first, second}) {
            EXPECT_EQ(list->Count(), names.Languages.Count());
            // A key's name index must hold in whichever column it is read, so each language needs
            // as many entries as the first.
            for (const auto& language : *list) EXPECT_EQ(language.Count(), list->First().Count());
        }
        // Counts only names that share neither part with another, which is the smaller of the two
        // lengths. Free combinations would allow more, so this is a cautious figure.
        capacity += std::min(first->First().Count(), second->First().Count());
    }
    // One place is the player's and needs no name.
    EXPECT_GE(capacity, Config<TournamentEventBotConfig>()->PlayersPlaces - 1) << "every bot gets a name";
    const LeaguesBotNamesConfig& league = *Config<LeaguesBotNamesConfig>();
    // A league table has 49 bots beside the player, as FinalPlace plays it.
    EXPECT_GE(league.Names.Count(), 49);
    for (const auto& [code, list] : league.NamesByLanguage) EXPECT_EQ(list.Count(), league.Names.Count()) << code;
}

/// Plays a table by the hour: bots at their shipped speeds, the player winning `levelsADay` levels. A league's bots
/// take their weekend speeds from `weekend`, for the hours after the weekdays' first 120.
int FinalPlace(const BotsDifficultyParameters& parameters, const LeaguesBotsDifficultyParameters* weekend, int hours,
               int levelsADay, int pointsPerLevel, bool playerWinsTies) {
    // Carries a second speed so that one loop serves both kinds of table. A tournament bot gets
    // its ordinary speed here too, so passing hour 120 changes nothing for it.
    struct Paced : TournamentBotData {
        float WeekendPointsPerHour = 0;
    };
    List<Paced> bots;
    for (int i = 0; i < 49; ++i) {
        Paced& bot = bots.Add({});
        // Only the first bots of the list get a head start; the rest begin at zero.
        if (i < parameters.BotsToGivePointsOnStart) {
            bot.EventPoints = BotTable::Draw(parameters.MinStartPoints, parameters.MaxStartPoints);
        }
        bot.PointsPerHour = Random::Range(parameters.MinSpeed, parameters.MaxSpeed);
        bot.WeekendPointsPerHour =
            weekend ? Random::Range(weekend->WeekendMinSpeed, weekend->WeekendMaxSpeed) : bot.PointsPerHour;
    }
    int player = 0;
    // The first React needs a place to start from.
    int place = BotTable::SetPlaces(bots, player, 50, playerWinsTies);
    FisherYatesShuffle<int> bag;
    // Whole levels only: 4 a day over 42 hours make 7, and 25 a day make 43.
    const int levels = levelsADay * hours / 24;
    for (int hour = 1; hour <= hours; ++hour) {
        // A slow bot counts the whole span since it last moved, as the game's tick does.
        for (Paced& bot : bots) {
            // Hour 120 is the last of the weekdays, as each step covers the hour that ends at it.
            const float speed = hour > 120 ? bot.WeekendPointsPerHour : bot.PointsPerHour;
            // LastMoveTimestamp holds hours of play in this function, not Unix seconds. A bot that
            // has not made a whole point keeps its old hour, so its span goes on growing.
            BotTable::Advance(bot, speed * static_cast<float>(hour - bot.LastMoveTimestamp), hour);
        }
        // The bots have just moved, so the place must be taken anew before React compares it with
        // the next level.
        place = BotTable::SetPlaces(bots, player, 50, playerWinsTies);
        // The levels of a day fall in its waking hours.
        const int won = levels * hour / hours - levels * (hour - 1) / hours;
        // The difference of the two rounded-down products spreads the levels evenly and adds up to
        // exactly their number. With 7 levels in 42 hours, one falls in every sixth hour.
        for (int level = 0; level < won; ++level) {
            // The order matters: React takes the place from before the level and the total from
            // after it. Only then do the player's points rise, and the table is ranked again
            // because the answers have moved bots too.
            BotTable::React(bots, bag, pointsPerLevel, place, player + pointsPerLevel, parameters.FastReactingPercent,
                            parameters.NotReactingPercent);
            player += pointsPerLevel;
            place = BotTable::SetPlaces(bots, player, 50, playerWinsTies);
        }
    }
    return place;
}

TEST_F(ShippedOpponentsTest, AFewLevelsADayFinishMidTableAndAKeenPlayerCanWin) {
    // The points of a level at the stage of the game where the tables open.
    const List<std::string> levels = Configs.GameConfig->GetLevels();
    int tiles = 0, count = 0;
    // Stops at level 120 or at the end of the list, whichever comes first.
    for (int i = 35; i < std::min(levels.Count(), 120); ++i) {
        tiles += Await(Assets().Load<LevelData>(levels[i]))->CellArrowDirections.Count();
        ++count;
    }
    // A fiftieth of the average tile count, rounded and kept within 1 to 15: an average of 260
    // gives 5.2 and so 5 points.
    const int points = std::clamp(RoundToInt(static_cast<double>(tiles) / count / 50), 1, 15);

    // Takes the list by value, so sorting leaves the caller's order alone. With 25 runs, index 12
    // is the exact middle.
    const auto median = [](List<int> places) {
        places.Sort();
        return places[places.Count() / 2];
    };
    const BotsDifficultyParameters& tournament = Config<TournamentEventBotConfig>()->BotDifficultiesParameters[0];
    const LeaguesBotsDifficultyParameters& bronze = Config<LeaguesEventBotConfig>()->BotDifficultiesParameters[0];
    // The casts give both tuples one type, which the list needs. The league passes its config
    // twice, as the common parameters and for the weekend speeds, and its 152 hours run 32 past
    // the weekdays' 120. Ties go against the player in the tournament and for the player in the
    // league.
    for (const auto& [name, parameters, weekend, hours, wins] :
         {std::tuple{"tournament", &tournament, static_cast<const LeaguesBotsDifficultyParameters*>(nullptr), 42,
                     false},
          std::tuple{"league", static_cast<const BotsDifficultyParameters*>(&bronze), &bronze, 152, true}}) {
        // Seeding for each table keeps the league's result independent of how many draws the
        // tournament took.
        Random::Seed(11);
        List<int> casual, keen;
        for (int run = 0; run < 25; ++run) {
            casual.Add(FinalPlace(*parameters, weekend, hours, 4, points, wins));
            keen.Add(FinalPlace(*parameters, weekend, hours, 25, points, wins));
        }
        std::cout << name << ": " << points << " points a level; median place " << median(casual) << " with 4 a day, "
                  << median(keen) << " with 25\n";
        // Places run from 1 to 50, so 15 to 35 is the middle of the table, while the keen player's
        // median must reach the first three.
        EXPECT_GE(median(casual), 15) << name;
        EXPECT_LE(median(casual), 35) << name;
        EXPECT_LE(median(keen), 3) << name;
    }
}

}  // namespace
