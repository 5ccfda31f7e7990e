/*
 * Loads save texts with PlayerModelSerializer and checks what is written back, so that reading,
 * migrating, copying and serializing are tested together. Most tests go through ExpectRewritten,
 * with a save on one side and the expected values by JSON pointer on the other. They cover old
 * spellings, damaged values, null entries and the migrations that bring a record to version 20.
 * Errors are counted as well, since a bad part has to be reported without losing the rest.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "playerdata/goods/remote_reward_package.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/saves/player_model_serializer.h"
#include "playerdata/saves/serialization_utils.h"
#include "support/engine_test.h"

namespace {

using namespace Code;
using testing::HasSubstr;

class SaveFormatTest : public EngineTest {
protected:
    /// Loads a save, and checks what is then written at each of the JSON pointers.
    static void ExpectRewritten(std::string_view save, std::string_view expected) {
        const Ref<PlayerModel> model = PlayerModelSerializer::ParseJson(save, "local");
        // The model is copied before it is written, so a member that the copy loses fails here
        // too.
        const auto written = nlohmann::json::parse(SerializationUtils::Serialize(*SerializationUtils::GetCopy(*model)));
        const auto wanted = nlohmann::json::parse(expected);
        for (const auto& member : wanted.items()) {
            // Only the pointers listed are compared, and a pointer to a member that was not
            // written throws instead of passing.
            EXPECT_EQ(written.at(nlohmann::json::json_pointer(member.key())), member.value()) << member.key();
        }
    }
};

// Lists of boosters are brought to seven entries: nine amounts lose the last two, and a null list
// comes back filled, with false at index 6. Unknown members such as "Gone" are ignored. A hard
// cell needs two numbers, so "3 1" is kept and "3" becomes "0 0", while a level without such cells
// writes null.
TEST_F(SaveFormatTest, KeepsItsSpecialForms) {
    // Types are read by short or full name and written by full name. Coins accept "Amount" as well
    // as "_amount" and write both, but RewardType is worked out from the type, so the 3 in the
    // save comes back as 2. A SafeReward shows the amount of its main reward, here 4.
    ExpectRewritten(R"({"Version": 25, "BoostersAmount": [1,2,3,4,5,6,7,8,9], "BoostersAcquired": null, "Gone": 1,
        "RewardedPlacements": {"Coins": {"TimesWatched": 2}}, "EventsBeenPlayed": [6, 4],
        "LevelProgress": {"a": {"OpenedCells": [{"X":1,"Y":2}], "HardSecretCells": {"7": "3 1", "8": "3"}}, "b": {}},
        "PendingRemoteRewards": [{"Id": "gift", "Rewards": [{"$type": "SafeReward",
            "MainReward": {"$type": "Code.Rewards.EventPoints, torvane.core", "_eventDataType": 6, "_amount": 4},
            "FallbackReward": {"$type": "Coins", "Amount": 50, "Place": "x", "RewardType": 3}}]}]})",
                    R"({"/Version": 20, "/FirstLaunch": true, "/PlayerId": null, "/LavaEventProgress": null,
        "/BoostersAmount": [1,2,3,4,5,6,7], "/BoostersAcquired/6": false, "/Events": {}, "/EventsBeenPlayed": [6, 4],
        "/RewardedPlacements/Coins/TimesWatched": 2, "/LevelProgress/a/OpenedCells": [{"X":1,"Y":2}],
        "/LevelProgress/a/HardSecretCells": {"7": "3 1", "8": "0 0"}, "/LevelProgress/b/HardSecretCells": null,
        "/PendingRemoteRewards/0/Rewards/0/Amount": 4,
        "/PendingRemoteRewards/0/Rewards/0/MainReward/EventType": 6,
        "/PendingRemoteRewards/0/Rewards/0/FallbackReward": {"$type": "Code.Rewards.Coins, torvane.core",
            "_amount": 50, "Amount": 50, "Place": "x", "SpriteId": 1, "RewardType": 2}})");
}

TEST_F(SaveFormatTest, ABadMemberIsSkippedAndABadTextRefused) {
    // Coins with a text value fall back to 0 while the tickets beside them are kept. The two types
    // that are no rewards are dropped from the list, which moves the ticket to index 0. That makes
    // three errors, one for each bad part.
    ExpectRewritten(R"({"Version": 20, "Coins": "many", "Tickets": 3, "PendingRemoteRewards": [{"Rewards": [
        {"$type": "Code.PlayerModel, torvane.core"}, {"$type": "Code.ActiveDays, torvane.core", "Days": 2},
        {"$type": "Ticket", "_amount": 2}]}]})",
                    R"({"/Coins": 0, "/Tickets": 3, "/PendingRemoteRewards/0/Rewards/0/_amount": 2})");
    EXPECT_EQ(TakeErrors().Count(), 3);

    // An empty text, a null, an array, a cut-off object and bytes that are not UTF-8 each give no
    // model, and the error names the source passed in.
    for (const char* text : {"", "null", "[1]", R"({"Coins": 1)", "\xff\xfe"}) {
        EXPECT_FALSE(PlayerModelSerializer::ParseJson(text, "remote")) << text;
        EXPECT_THAT(TakeErrors().First(), HasSubstr("[Parsing save remote]"));
    }
}

// Game code takes every entry of these for a record, so that a null one stopped every server package from then on.
TEST_F(SaveFormatTest, ANullEntryReadsAsNoEntry) {
    const Ref<PlayerModel> model = PlayerModelSerializer::ParseJson(
        R"({"Version": 20, "PendingRemoteRewards": [null, {"Id": "gift"}], "Events": {"e": null, "f": {}},
        "CollectionsProgress": {"c": {"LevelsProgress": {"a": null, "b": {}}}, "d": null}, "DailyQuestProgress": [null],
        "LevelProgress": {"a": null}, "StoriesProgress": {"s": null}, "AchievementsProgress": {"q": null}})",
        "local");
    ASSERT_TRUE(model);
    // Must hold before index 0 is read. The null in front is removed rather than kept as a gap, so
    // "gift" moves up to the first place.
    ASSERT_EQ(model->PendingRemoteRewards.Count(), 1);
    EXPECT_EQ(model->PendingRemoteRewards[0]->Id, "gift");
    // An empty object is a real entry and stays, as "f" does here and "b" inside the collection.
    // Only nulls go.
    EXPECT_EQ(model->Events.Keys(), List<std::string>{"f"});
    EXPECT_EQ(model->CollectionsProgress.Keys(), List<std::string>{"c"});
    EXPECT_EQ(model->CollectionsProgress.At("c")->LevelsProgress.Keys(), List<std::string>{"b"});
    for (const int count : {model->DailyQuestProgress.Count(), model->LevelProgress.Count(),
                            model->StoriesProgress.Count(), model->AchievementsProgress.Count()}) {
        EXPECT_EQ(count, 0);
    }
}

// Without a version every step runs, and later steps build on the results of earlier ones. Group
// index 2 becomes three updates of 6 levels: 3 * 6 = 18 revealed and 2 * 6 = 12 seen. Calendar
// days are shifted by 19997, so 0, 5 and 6 become 19997, 20002 and 20003. The 70 energy turns into
// coins, and the energy is cleared.
TEST_F(SaveFormatTest, TheOldestRecordPassesEveryMigration) {
    // The old secret level record is split: its total goes to the state, and its fails go under
    // the level it names, "s". Single booster members move into the lists, 3 hammers to slot 1 and
    // the acquired start bomb to slot 3. Of the tags, 7 becomes 0 and 3 is dropped. A badge saved
    // without a time gets a fixed one. The event "uGeIsr2cAX" goes back to status 0 and leaves the
    // completed list.
    ExpectRewritten(R"({"Energy": 70, "CompletedTutorials": ["pNXYrbV"], "CompletedLevels": ["PybVmpV"],
        "NewGroupIndex": 2, "CompletedCalendarDays": [0, 5], "LastSeenCalendarDay": 6, "DailyQuestRefreshTime": 9,
        "SecretLevelProgress": {"TotalCompleted": 4, "CurrentLevel": "s", "LevelProgress": {"Fails": 2}},
        "CollectionCompletedLevels": ["vIaEhze", "unknown"], "CollectionsLevelProgress": {"RjeQdIa": {"Fails": 1}},
        "CompletedLevelsByTag": {"3": ["a"], "7": ["b"]}, "HammerBoosterAmount": 3, "AcquiredStartBombBooster": true,
        "GainedBadges": [{"BadgeID": "rwfRnqnUhF"}], "CompletedGameEventIds": {"IsYLblcCpD": 3, "vAIxxrqsOX": 1},
        "Events": {"uGeIsr2cAX": {"Status": 1}}, "CompletedEvents": ["other", "uGeIsr2cAX", "tpWj2jNdP8"],
        "BookEventsProgress": {"uGeIsr2cAX": {"CompletedLevels": ["p"]}}, "CommonEventProgress": {"tpWj2jNdP8": {}}})",
                    R"({"/Version": 20, "/RegAppVersion": "1.0.0", "/CurrentVersion": "0.13.1", "/Coins": 70,
        "/Energy": 0, "/StartTutorialCompleted": true, "/NewLevelHistory/LevelsRevealed": 18,
        "/NewLevelHistory/RevealsSeen": 12, "/NewLevelHistory/TimesUpdated": 3,
        "/NewLevelHistory/RevealData": [{"RevealAmount": 6, "PremiumStep": 6, "TimesUsed": 3}],
        "/CompletedCalendarDays": [19997, 20002], "/LastSeenCalendarDay": 20003, "/DailyQuestRefreshTime": 0,
        "/SecretLevelState/TotalCompleted": 4, "/SecretLevelProgress/s/Fails": 2,
        "/CollectionsProgress/GIBBRwS/CompletedLevels": ["vIaEhze"],
        "/CollectionsProgress/hEYxuNr/LevelsProgress/RjeQdIa/Fails": 1, "/CompletedLevelsByTag": {"0": ["b"]},
        "/BoostersAmount": [0,3,0,0,0,0,0], "/BoostersAcquired/3": true, "/GainedBadges/0/Timestamp": 1761955200,
        "/GainedBadges/1/BadgeID": "TKbjxvgtFf", "/Events/uGeIsr2cAX/Status": 0,
        "/CompletedEvents": ["other", "tpWj2jNdP8"], "/CompletedGameEventIds": {"IsYLblcCpD": 1, "QohDuqbFcg": 1},
        "/TutorialLevelsCompleted": true, "/CompletedAtLeastOneNormalLevel": true})");
}

TEST_F(SaveFormatTest, TheVersionDecidesWhichStepsRun) {
    // Members that a step would change serve as markers: "x" for the version text and 9 for the
    // refresh time survive only if their steps were skipped.
    const struct {
        const char* Save;
        const char* Expected;
    } cases[] = {
        // Newer than this build: nothing runs, and the version is brought back to the current one.
        {R"({"Version": 99, "CurrentVersion": "x", "DailyQuestRefreshTime": 9})",
         R"({"/Version": 20, "/CurrentVersion": "x", "/DailyQuestRefreshTime": 9})"},
        // No whole number, or a negative one: everything runs.
        {R"({"Version": "abc", "CurrentVersion": "x"})", R"({"/Version": 20, "/CurrentVersion": "0.13.1"})"},
        {R"({"Version": -5, "CompletedCalendarDays": [0], "LastSeenCalendarDay": 1})",
         R"({"/Version": 20, "/CompletedCalendarDays": [19997], "/LastSeenCalendarDay": 19998})"},
        // Only the tutorial checks are left: one tutorial level is enough at the last of them.
        {R"({"Version": 16, "CurrentVersion": "x", "DailyQuestRefreshTime": 9, "CompletedLevels": ["PybVmpV"],
            "SecretLevelState": {"TotalCompleted": 4}})",
         R"({"/CurrentVersion": "x", "/DailyQuestRefreshTime": 9, "/TutorialLevelsCompleted": true,
            "/CompletedAtLeastOneNormalLevel": true, "/SecretLevelState/TotalCompleted": 4})"},
        // Neither tutorial level: the secret level starts over.
        {R"({"Version": 19, "CompletedLevels": ["x"], "SecretLevelState": {"TotalCompleted": 4}})",
         R"({"/TutorialLevelsCompleted": false, "/CompletedAtLeastOneNormalLevel": true,
            "/SecretLevelState/TotalCompleted": 0})"},
        // A tutorial already marked as played is left alone.
        {R"({"Version": 19, "TutorialLevelsCompleted": true, "CompletedLevels": [],
            "SecretLevelState": {"TotalCompleted": 4}})",
         R"({"/TutorialLevelsCompleted": true, "/CompletedAtLeastOneNormalLevel": false,
            "/SecretLevelState/TotalCompleted": 4})"},
    };
    for (const auto& [save, expected] : cases) {
        // The checks sit in a shared helper, so the trace is what tells which save failed.
        SCOPED_TRACE(save);
        ExpectRewritten(save, expected);
    }
    // A version that is too new, negative or not a number is handled quietly and not reported as
    // an error.
    EXPECT_EQ(TakeErrors().Count(), 0);
}

TEST_F(SaveFormatTest, AFailingMigrationDoesNotStopTheRest) {
    // The group index is a list where a number is needed, so that one step fails. The calendar
    // step still runs, 1 + 19997 = 19998, and so does the last tutorial check: "x" is no tutorial
    // level, so the 4 secret levels go back to 0.
    ExpectRewritten(R"({"Version": 3, "NewGroupIndex": [], "CompletedCalendarDays": [1], "CompletedLevels": ["x"],
        "SecretLevelProgress": {"TotalCompleted": 4}})",
                    R"({"/Version": 20, "/CompletedCalendarDays": [19998], "/SecretLevelState/TotalCompleted": 0})");
    // Exactly one error is expected, and it names the failed step.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("NewLevelsCounterMigration Failed to migrate")));
}

}  // namespace
