/*
 * Sends game events through the analytics facade and reads back what each service was given, with
 * local files playing the services. TakeSent hands over and clears the events as sent, whether or
 * not a service has started, while EventsIn and Journal read what one service recorded after
 * Initialize. Level events draw on the shared level context, so EnterLevel has to come before
 * them. Other tests cover what travels the opposite way or sits beside the events: remote rewards
 * and backups, the application's identity, consent and the size of the journals.
 */
#include "content/configs/booster_type.h"
#include "ecs/level_context.h"
#include "levels/data/level_data.h"
#include "levels/level_type.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/reporting/journal.h"
#include "playerdata/goods/goods.h"
#include "playerdata/goods/remote_reward_package.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/saves/player_model_serializer.h"
#include "sdks/ads/applovin_initializer.h"
#include "sdks/analytics/analytic_event_names.h"
#include "sdks/analytics/feature_events.h"
#include "sdks/analytics/level_visible_sender.h"
#include "sdks/analytics/unsent_level_finish.h"
#include "sdks/consent/firebase_consent_manager.h"
#include "sdks/sdk_test.h"
#include "sdks/services/application_identity.h"
#include "sdks/services/appsflyer_conversion_data.h"
#include "sdks/services/firebase_initializer.h"

namespace Code {
namespace {

using namespace testing;
using Platform::StandIn::File;

class AnalyticsTest : public SdkTest {
protected:
    static void EnterLevel() {
        const auto data = New<LevelData>();
        data->id = "level_fox";
        // Level events read their parameters from this shared context, so each part they report is
        // replaced here, as entering a real level would leave it.
        auto& level = Get<LevelContext>();
        level.ReplaceLevelId(data->id);
        level.ReplaceLevelData(data);
        level.ReplaceLevelProgress(New<LevelProgress>());
        level.ReplaceLevelStartType("new");
        level.ReplaceLevelStartSource("gallery");
        level.ReplaceGameplayType(LevelGameplayType::Regular);
        level.ReplaceLevelType(LevelType::Main);
        // Both flags go up last, when the context is complete, so that a level finish gathered
        // from then on finds its data.
        AnalyticsFacade::SetCanGatherLevelFinish(true);
        AnalyticsFacade::SetLevelInitialized(true);
    }

    // Joins the top-level keys in the order of the text. Json has to keep that order for the
    // comparisons to hold: sorted by name, `colors` would come before `picture_count`.
    static std::string KeysOf(const std::string& parameters) {
        List<std::string> keys;
        // The parsed object needs a name, because items() only refers to it and a temporary would
        // be gone before the loop runs.
        const Json object = Json::parse(parameters);
        for (const auto& item : object.items()) keys.Add(item.key());
        return Join(keys, " ");
    }

    // Sets the answer a local service will give. The file has to be in place before the call that
    // reads it.
    static void Put(const std::string& name, std::string_view text) {
        ASSERT_TRUE(Platform::Files::WriteAtomically(File(name), text));
    }
};

TEST_F(AnalyticsTest, EachSinkGetsItsOwnEventsOfALevelInOrder) {
    // Sent before any service has started, this event is held and still arrives first in both
    // journals that take it.
    AnalyticsFacade::SendMainTab("gallery");
    Finish(Analytics().Initialize());
    Finish(Get<ApplovinInitializer>().Initialize());
    EnterLevel();
    Analytics().SendLevelStart(false);
    AnalyticsFacade::SendLoadingFinished();
    Analytics().SendComboReward(10);
    Analytics().SendLevelFinish(LevelEndType::Win);
    AnalyticsFacade::SendLevelCustomComplete(true, true, 5);

    // The combo reward goes to metrics alone; product analytics gets the rest of the same
    // sequence.
    EXPECT_THAT(EventsIn("metrics"), ElementsAre("main_window", "level_start", "combo_reward", "level_finish"));
    EXPECT_THAT(EventsIn("product_analytics"), ElementsAre("main_window", "level_start", "level_finish"));
    // Attribution hears of the completed level but not of its start or finish. The level number
    // passed in, 5, becomes part of the event's name.
    EXPECT_THAT(EventsIn("attribution"), ElementsAre("complete_level_5"));
    EXPECT_THAT(EventsIn("ads"),
                ElementsAre("app_open", AnalyticEventNames::TypedLevelStart, AnalyticEventNames::TypedLevelComplete));
    EXPECT_THAT(EventsIn("social_analytics"), IsEmpty());
}

TEST_F(AnalyticsTest, LevelEventsKeepTheOrderOfTheirParameters) {
    // These runs of keys are shared by the level events. Each ends in a space so that the pieces
    // join into the same text as KeysOf returns.
    const std::string name = "picture_count level_name level_number level_type ";
    const std::string setting = "source level_diff has_diff_label num_cells colors ";
    const std::string boosters = "booster_hint_use booster_bomb_use booster_magnet_use ";
    const std::string spaces = "has_space rows_with_space columns_with_space ";
    EnterLevel();

    Analytics().SendLevelStart(false);
    // back() takes the newest event, and TakeSent clears the rest, so each check sees only the
    // call just above it.
    EXPECT_EQ(KeysOf(TakeSent().back().second),
              name + "tags start_type start_source num_parts_cleared " + setting + spaces + "start_num league_active");
    Analytics().SendHeartsRestore(RestoreHeartType::Offer, 3, 200);
    const std::string restore = TakeSent().back().second;
    EXPECT_EQ(KeysOf(restore), name + "start_type start_source " + setting + boosters +
                                   "time num_parts_cleared current_chain hearts_left buy_hearts level_stage " + spaces +
                                   "restore_type value");
    // The two numbers of the call travel as one value, joined by a colon: 3 and 200 become 3:200.
    EXPECT_THAT(restore, EndsWith(R"("restore_type":"offer","value":"3:200"})"));
    Analytics().SendLevelFinish(LevelEndType::Leave);
    EXPECT_EQ(KeysOf(TakeSent().back().second),
              name + "tags start_type start_source " + setting + "time result " + boosters +
                  "num_parts_cleared current_chain max_chain num_wrong_moves hearts_left buy_hearts total_reward " +
                  spaces + "quick_solve start_num league_active");
}

// The pass reports its entries and rewards with the keys of its event, the pass's lack of a premium track among them,
// and the reward's kind only once one is reached.
TEST_F(AnalyticsTest, ThePassReportsItsStageWithTheKeysOfItsEvent) {
    const PassEventAnalyticsData pass{.EnterType = "main_menu", .Points = 40, .TotalStages = 12, .Enters = 3};
    const std::string keys =
        "source action golden_tile_balance is_premium stage_number total_stages enter_number time_left";
    FeatureEvents::SendPassEvent(pass, PassEventAction::Enter, 2, 600, nullptr, false);
    FeatureEvents::SendPassEvent(pass, PassEventAction::ClaimReward, 2, 600, nullptr, true);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(KeysOf(sent[0].second), keys);
    EXPECT_EQ(KeysOf(sent[1].second), keys + " reward_type");
    // Stages are passed counting from 0 and reported counting from 1, so 2 becomes 3.
    EXPECT_THAT(sent[1].second, HasSubstr(R"("is_premium":false,"stage_number":3)"));
    // With no reward object and the last argument true, the reward's kind is given as an ad.
    EXPECT_THAT(sent[1].second, EndsWith(R"("reward_type":"ad"})"));
}

TEST_F(AnalyticsTest, ALevelCutShortIsReportedAtTheNextStartAndOneThatWasLeftIsNot) {
    Finish(Analytics().Initialize());
    EnterLevel();
    // Saving in the middle of a level also stores the finish it would have. Start then stands for
    // the next launch and sends that finish as a closed game.
    Get<PlayerDataController>().Save(true);
    TakeSent();
    Get<UnsentLevelFinish>().Start();
    EXPECT_THAT(TakeSent(), ElementsAre(Pair("level_finish", HasSubstr(R"("result":"game_closed")"))));

    Get<PlayerDataController>().Save(true);
    Analytics().SendLevelFinish(LevelEndType::Leave);
    // The finish was sent by the leave above, so this save must not store it again; otherwise the
    // next launch would report the same level twice.
    Get<PlayerDataController>().Save(true);
    TakeSent();
    Get<UnsentLevelFinish>().Start();
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(AnalyticsTest, StartsDespiteFailingServicesAndAnUnreadableFinish) {
    Platform::Preferences::SetInt("NeedSendLevelFinishStart", 1);
    // The stored finish is cut off in the middle of its JSON, while the flag above says that it
    // still has to be sent.
    Platform::Preferences::SetString("LevelFinishDataV2", "{\"Data\":[");
    Platform::StandIn::SetFailing(true);
    Finish(Analytics().Initialize());
    Finish(Get<ApplovinInitializer>().Initialize());
    AnalyticsFacade::RateUs(5);

    EXPECT_EQ(TakeErrors().Count(), 2);
    // The flag is cleared although nothing could be read, so the broken finish is not tried again
    // at each launch.
    EXPECT_EQ(Platform::Preferences::GetInt("NeedSendLevelFinishStart"), 0);
    // Metrics keeps working while the other services fail, and the identity request below still
    // succeeds.
    EXPECT_THAT(EventsIn("metrics"), ElementsAre("rate_us"));
    EXPECT_THAT(EventsIn("product_analytics"), IsEmpty());
    EXPECT_TRUE(Finish(ApplicationIdentity::RequestAsync()).IsSuccess);
}

TEST_F(AnalyticsTest, AnAppSetIdOfZerosAndDashesIsRetriedAndTheDeviceIdentifierStandsIn) {
    int failedTries = 0;
    const Engine::Log::Listener listener{[&](Engine::LogLevel, std::string_view line) {
        // The failed tries are counted from the log, as the request's result tells only how it
        // ended.
        if (line.find(") Invalid identity [") != line.npos) ++failedTries;
    }};

    // Each case gives the identifier, the attempts allowed, the failed tries expected and the
    // answer. Three attempts on zeros and dashes, typographic dashes included, fail three times; 0
    // attempts still asks once; in the last case the single letter makes the identifier valid at
    // the first try.
    const std::tuple<const char*, int, int, const char*> cases[] = {
        {"0000-\u2010\u2014-0000", 3, 3, "device"}, {"00", 0, 1, "device"}, {"0a-00", 3, 0, "0a-00"}};
    for (const auto& [appSetId, attempts, tries, answer] : cases) {
        Platform::BuildSettings::Set("app_set_id", appSetId);
        failedTries = 0;
        const OperationResult result = Finish(ApplicationIdentity::RequestAsync({.RetryAttempts = attempts}));
        // The view makes this a comparison of text; two plain character pointers would compare
        // addresses.
        const std::string expected =
            answer == std::string_view("device") ? Platform::Device::UniqueIdentifier() : answer;
        EXPECT_EQ(result, OperationResult::Success(expected)) << appSetId;
        EXPECT_EQ(failedTries, tries) << appSetId;
    }
}

TEST_F(AnalyticsTest, NullValuesAreReportedAndATestersSaveIsMuted) {
    // A parameter without a value is sent as empty text and logged as an error, and the event and
    // its other parameters still go out.
    AnalyticsSink::Send("settings", {{"action", {}}, {"kept", 1}});
    EXPECT_THAT(TakeSent(), ElementsAre(Pair("settings", R"({"action":"","kept":1})")));
    EXPECT_THAT(TakeErrors().First(), HasSubstr("Null value for parameter: action"));

    // From the moment a save with this mark in its name is written, events are no longer sent.
    Get<PlayerModelSerializer>().Write("{}", "someone_DEBUG");
    AnalyticsFacade::RateUs(5);
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(AnalyticsTest, ProductAnalyticsFitsEventsToItsLimits) {
    Finish(Analytics().Initialize());
    // Returns the newest line of the journal. back() needs one to be there, so Initialize must
    // have finished first.
    const auto logged = [](std::string_view name, const AnalyticsParameters& data) {
        AnalyticsSink::Send(name, data);
        return Journal("product_analytics").back();
    };

    const Json update = logged("app_update", {{"dropped", 1}, {"from_build", "12.5"}});
    // This name gets a prefix, while `purchase` below is logged as it is. One parameter is left
    // out, text that reads as a number becomes one, and the test group is added even when empty.
    EXPECT_EQ(update["name"], "game_app_update");
    EXPECT_EQ(update["params"], Json({{"from_build", 12.5}, {"ab_group", ""}}));
    // A name of 41 characters is cut to 40, a value of 101 to 100, and true becomes 1.
    EXPECT_EQ(logged("purchase", {{"flag", true}, {std::string(41, 'n'), std::string(101, 'v')}})["params"],
              Json({{"flag", 1}, {std::string(40, 'n'), std::string(100, 'v')}, {"ab_group", ""}}));

    AnalyticsParameters many;
    for (int i = 0; i < 30; ++i) many.Set(Format("p{0}", i), i);
    // Thirty parameters and the added test group are cut down to 25.
    EXPECT_EQ(logged("purchase", many)["params"].size(), 25u);
    EXPECT_EQ(TakeErrors().Count(), 2);

    const size_t properties = Journal("product_analytics", "property").size();
    Model().Coins += 1;
    Analytics().RefreshUserProperties();
    // A refresh sends only the properties that changed: one more coin adds one line, not the whole
    // set.
    EXPECT_EQ(Journal("product_analytics", "property").size(), properties + 1);
}

TEST_F(AnalyticsTest, ARefusalHoldsFromTheFirstEvent) {
    // The refusal is given before Initialize, so there is no moment in which an early event could
    // slip through.
    FirebaseConsentManager::SetConsent(false);
    Finish(Analytics().Initialize());
    AnalyticsFacade::RateUs(5);
    EXPECT_THAT(Journal("product_analytics"), IsEmpty());
}

TEST_F(AnalyticsTest, TheMediaSourceDecidesWhatAttributionHears) {
    Put("conversion.json", R"({"af_status":"Non-organic","media_source":"thespotlight_int"})");
    Finish(Analytics().Initialize());
    Analytics().InitializeConversionData();
    // The conversion answer needs these frames to arrive; a completion sent before it would not
    // yet be judged by its media source.
    Loop::Run(0.2f);
    AnalyticsFacade::SendLevelCustomComplete(true, true, 10);

    EXPECT_EQ(AppsflyerConversionData::InstallType(), "Non-organic");
    // For this source the completion goes out under two general names besides the numbered one,
    // which is all that the first test gets without conversion data.
    EXPECT_THAT(EventsIn("attribution"), ElementsAre("complete_level", "complete_level_xl", "complete_level_10"));
}

// A config's booster reports the amount it gives before it has drawn its option, as once it has.
TEST_F(AnalyticsTest, ARewardListReportsEachGoodWithTheAmountItGives) {
    auto undrawn = New<BoosterCurrency>();
    undrawn->Data.Add({.BoosterType = BoosterType::Hammer, .Amount = 2});
    const List<Engine::Ref<ICurrency>> rewards{New<Coins>(40), undrawn, New<BoosterCurrency>(BoosterType::Hint, 3)};
    // Both boosters appear under the same word here, and only their amounts tell them apart.
    EXPECT_EQ(AnalyticsFacade::RewardsToString(rewards), "coins:40/booster:2/booster:3");
}

TEST_F(AnalyticsTest, ServerRewardsAreHandedOverOnceAndOnlyAsKnownGoods) {
    Finish(Analytics().Initialize());
    auto& server = Get<FirebaseInitializer>();
    Put("rewards.json",
        R"({"gift":{"message":"Sorry!","a":[{"$type":"Coins","Amount":50},null]},"bare":{"message":"Hi","a":[]}})");
    const auto packages = Finish(server.CheckRemoteRewards());
    // The null among the gift's goods is dropped and the rest of the gift kept, while a package
    // with no goods is not handed over at all.
    ASSERT_EQ(packages.Count(), 1);
    EXPECT_EQ(packages[0]->Message, "Sorry!");
    EXPECT_EQ(AnalyticsFacade::RewardsToString(packages[0]->Rewards), "coins:50");
    // Taking the packages uses them up, so asking again does not pay the same reward twice.
    EXPECT_TRUE(Finish(server.CheckRemoteRewards()).IsEmpty());

    // A package that cannot be read is refused on its own: the others of the same answer still arrive.
    Put("rewards.json",
        R"({"trap":{"a":[{"$type":"GdprStep"}]},"odd":{"a":7},"late":{"a":[{"$type":"Coins","Amount":5}]}})");
    const auto kept = Finish(server.CheckRemoteRewards());
    ASSERT_EQ(kept.Count(), 1);
    EXPECT_EQ(kept[0]->Id, "late");
    // One error for each refused package: the first names a type that is no currency, the second
    // has a number where the list of goods should be.
    EXPECT_EQ(TakeErrors().Count(), 2);
}

TEST_F(AnalyticsTest, ABackupIsReadBackUnlessItIsFromANewerBuildOrOutsideTheStorage) {
    Finish(Analytics().Initialize());
    auto& server = Get<FirebaseInitializer>();
    const auto roundTrip = [&](int version) {
        // The doubled braces come out as single ones, so only {0} is filled in and the rest is the
        // JSON of a small save.
        Finish(server.WriteRemoteSave(Format(R"({{"Version":{0},"Coins":77}})", version), false));
        return Finish(server.GetSaveForID(PlayerDataController::GetPlayerID()));
    };
    EXPECT_EQ(roundTrip(Model().Version)->Coins, 77);
    // An id that leads out through a parent folder gets no save and logs one error, even though
    // its last part is a valid player id.
    EXPECT_FALSE(Finish(server.GetSaveForID("../storage/" + PlayerDataController::GetPlayerID())));
    EXPECT_EQ(TakeErrors().Count(), 1);
    // A save one version ahead comes back as null, so a caller has to check the result before
    // using it.
    EXPECT_FALSE(roundTrip(Model().Version + 1));
}

// An offer tells of its boosters before it has drawn them: one with a single option gives that one, as the reward
// list says; one with a choice gives nothing yet.
TEST_F(AnalyticsTest, ShortRewardTextSumsByKindWithBoostersLast) {
    auto single = New<BoosterCurrency>();
    single->Data.Add({.BoosterType = BoosterType::Bomb, .Amount = 1});
    auto choice = New<BoosterCurrency>();
    choice->Data = {{.BoosterType = BoosterType::Magnet, .Amount = 1}, {.BoosterType = BoosterType::Hint, .Amount = 4}};
    const List<Engine::Ref<ICurrency>> rewards{New<BoosterCurrency>(BoosterType::Hammer, 1), New<Coins>(200), single,
                                               New<BoosterCurrency>(BoosterType::Hint, 2),   New<Coins>(300), choice};
    // The coins add up, 200 + 300 = 500, and come first although a booster heads the list. Hint
    // and Hammer share the letter H but stay apart, as 2 and 1. The offer with a choice adds
    // nothing: its 4 hints are not in the 2.
    EXPECT_EQ(AnalyticsFacade::GetStringFromRewards(rewards), "C_500/bH_2/bH_1/bB_1");
}

TEST_F(AnalyticsTest, ACardOnScreenIsReportedAgainOnlyAfterItsEntryExpires) {
    auto& sender = Get<LevelVisibleSender>();
    Loop::Run(1.1f);
    EXPECT_TRUE(sender.Send("level_fox", "gallery"));
    // The level and the place it is seen in count together, so the same card in another list is
    // reported on its own.
    EXPECT_TRUE(sender.Send("level_fox", "my_works"));
    Loop::Run(4);
    EXPECT_FALSE(sender.Send("level_fox", "gallery"));
    Loop::Run(4);
    // The entry has expired by 8 s although a call was refused at 4 s, so a refused call does not
    // prolong it.
    EXPECT_TRUE(sender.Send("level_fox", "gallery"));
}

TEST_F(AnalyticsTest, AJournalIsCappedInSize) {
    const Platform::Journal journal("capped");
    // With its wrapping, a line takes a little over a third of the limit, so three of them already
    // exceed it and seven go past it more than twice.
    const std::string filler(Platform::Journal::MaxBytes / 3, 'x');
    for (int i = 0; i < 7; ++i) journal.Write(Platform::JournalLine("filler").Text("text", filler));
    EXPECT_LE(Platform::Files::Size(journal.File()), Platform::Journal::MaxBytes);
}

}  // namespace
}  // namespace Code
