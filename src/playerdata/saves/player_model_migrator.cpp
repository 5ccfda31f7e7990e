/*
 * Upgrades a saved player model in place by running an ordered table of small steps. The save's
 * version is the index of the first step still to run, so the runner goes from there to the end of
 * the table and then stores the table's length as the new version. Later steps may build on what
 * earlier ones left, as with NewLevelHistory, which one step creates and two others extend. The
 * steps read through helpers that turn a missing member into null, zero or empty text, and one
 * that throws leaves its partial changes for the steps after it.
 */
#include "playerdata/saves/player_model_migrator.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "foundation/prelude.h"
#include "platform/build_settings.h"
#include "playerdata/saves/legacy_content.h"
#include "playerdata/saves/save_errors.h"

namespace Code::PlayerModelMigrator {

namespace {

// Adding a member moves its siblings, so no step holds a reference into the save while it adds one.

/// Null when the member is missing or `object` is not an object.
const Json& Member(const Json& object, std::string_view key) {
    // One shared null lets a reference be returned in either case. Since a null has no members
    // either, calls can be nested without a check in between.
    static const Json missing;
    const auto found = object.find(key);
    return found == object.end() ? missing : *found;
}

// A missing or null member gives 0, but a text, list or object throws, which ends the calling step
// and is logged by MigrateIfNeeded.
int IntOf(const Json& object, std::string_view key) {
    const Json& value = Member(object, key);
    return value.is_null() ? 0 : value.get<int>();
}

/// Empty for anything but a text.
std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

// An entry that is not a text compares as empty, so it is passed over instead of throwing.
bool Holds(const Json& array, std::string_view text) {
    return array.is_array() && std::ranges::any_of(array, [&](const Json& item) { return TextOf(item) == text; });
}

/// Arithmetic on a save's numbers is done wide; a result that no longer fits is refused when the record is read.
using Wide = std::int64_t;

// One step multiplies by this and a later one divides by it, so the two agree: group index 2 gives
// 18 levels, and 18 levels give 3 updates.
constexpr int LevelsPerReveal = 6;
constexpr std::array TutorialLevelIds = {"PybVmpV", "oQmzJjL"};

// TryRead registers a model whose RegAppVersion is empty as a first launch, so an old save without
// one gets the running version here.
void RegAppMigration(Json& save) {
    if (TextOf(Member(save, "RegAppVersion")).empty()) save["RegAppVersion"] = Platform::BuildSettings::Get("version");
}

// Given a list of tutorials, either the one listed id or at least two completed levels is proof
// enough. The flag is only ever set, never cleared.
void TutorialCompletedMigration(Json& save) {
    const Json& tutorials = Member(save, "CompletedTutorials");
    const Json& levels = Member(save, "CompletedLevels");
    if (tutorials.is_array() && (Holds(tutorials, "pNXYrbV") || (levels.is_array() && levels.size() > 1)))
        save["StartTutorialCompleted"] = true;
}

void EnergyToCoinsMigration(Json& save) {
    // A save that already has Coins keeps them, and its Energy stays untouched.
    if (save.contains("Coins") || !save.contains("Energy")) return;
    // The value is copied out before Coins is added, because adding a member can move Energy.
    save["Coins"] = Json(save["Energy"]);
    save.erase("Energy");
}

// Turns the old group index, counted from 0, into a history. Index 2 gives LevelsRevealed 18,
// PrevLevelsRevealed 12 and one reveal step used 3 times; index 0 gives 6, 0 and 1. The old
// counters stay in the save.
void NewLevelsCounterMigration(Json& save) {
    if (!save.contains("NewGroupIndex")) return;
    const Wide group = IntOf(save, "NewGroupIndex");
    const Json step = {{"RevealAmount", LevelsPerReveal}, {"PremiumStep", LevelsPerReveal}, {"TimesUsed", group + 1}};
    save["NewLevelHistory"] = {{"LevelsRevealed", (group + 1) * LevelsPerReveal},
                               {"PrevLevelsRevealed", std::max<Wide>(0, group * LevelsPerReveal)},
                               {"CheckTimestamp", IntOf(save, "NewGroupCheckTimestamp")},
                               {"RevealData", Json::array({step})}};
}

// Day numbers used to count from 2024-10-01 and now count from 1970-01-01: day 5 becomes 20002,
// which is 2024-10-06. A second run would shift them again, so this depends on the version count.
void CalendarCompletedDaysMigration(Json& save) {
    constexpr Wide oldFirstDay = 19997;  // 2024-10-01, counted from 1970-01-01
    if (!save.contains("CompletedCalendarDays")) return;
    // Only values are replaced here and no member is added to the save, so the reference to each
    // day stays valid.
    for (Json& day : save["CompletedCalendarDays"])
        if (day.is_number()) day = day.get<int>() + oldFirstDay;
    if (Member(save, "LastSeenCalendarDay").is_number())
        save["LastSeenCalendarDay"] = IntOf(save, "LastSeenCalendarDay") + oldFirstDay;
}

void TimesLevelsUpdatedMigration(Json& save) {
    // Checked first, because the operator[] below would otherwise add an empty history to a save
    // that has none.
    if (!Member(save, "NewLevelHistory").is_object()) return;
    Json& history = save["NewLevelHistory"];
    // Rounds down: 18 revealed levels give 3, and so do 20.
    history["TimesUpdated"] = std::max(0, IntOf(history, "LevelsRevealed") / LevelsPerReveal);
}

// The whole old object becomes SecretLevelState, while SecretLevelProgress becomes a map from
// level id to progress, holding at most the current level.
void MoveSecretLevelsProgressOutsideMigration(Json& save) {
    // A copy, because SecretLevelProgress is overwritten below while the level and its progress
    // are still read from the old value.
    const Json old = Member(save, "SecretLevelProgress");
    const std::string level = TextOf(Member(old, "CurrentLevel"));
    const Json& progress = Member(old, "LevelProgress");

    if (!old.empty()) save["SecretLevelState"] = old;
    save["SecretLevelProgress"] = Json::object();
    if (!level.empty() && !progress.empty()) save["SecretLevelProgress"][level] = progress;
}

// Splits two flat members into one object per collection: a completed "cWGhpmF" ends up in the
// CompletedLevels of "loBTYbL". Levels without a known collection are left out.
// CollectionsProgress is replaced in every case, by an empty object when either old member is
// missing.
void CollectionsProgressMigration(Json& save) {
    Json collections = Json::object();
    if (save.contains("CollectionCompletedLevels") && save.contains("CollectionsLevelProgress")) {
        for (const Json& level : save["CollectionCompletedLevels"])
            if (const auto collection = LegacyContent::CollectionOfLevel(TextOf(level)))
                collections[*collection]["CompletedLevels"].push_back(level);
        for (const auto& level : save["CollectionsLevelProgress"].items())
            if (const auto collection = LegacyContent::CollectionOfLevel(level.key());
                collection && level.value().is_object())
                collections[*collection]["LevelsProgress"][level.key()] = level.value();
    }
    save["CollectionsProgress"] = std::move(collections);
}

void CatTagCompletedLevelsMigration(Json& save) {
    const Json& old = Member(save, "CompletedLevelsByTag");
    // The JSON type keeps insertion order, so back() is the value of the last tag in the file:
    // {"a": [1], "b": [2]} becomes {"0": [2]}. It is copied before the member is overwritten.
    const Json catLevels = old.is_object() && !old.empty() ? old.back() : Json::array();
    save["CompletedLevelsByTag"] = Json::object({{"0", catLevels}});
}

// A booster's place in the list of names is its index in both new arrays, so the names must not be
// reordered. The arrays have seven slots for six names; the last slot stays 0 and false.
void BoostersToArrayMigrator(Json& save) {
    constexpr std::array names = {"Hint", "Hammer", "Magnet", "Bomb", "GlobalHint", "LifeDefense"};
    // Only the first five names have an amount to read; LifeDefense, at index 5, carries over just
    // its acquired flag.
    constexpr std::size_t boostersWithStock = 5;

    std::array<int, 7> amounts{};
    std::array<bool, 7> acquired{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Comparing with true instead of converting makes a missing or non-boolean member count as
        // not acquired, without throwing.
        acquired[i] = Member(save, Format("AcquiredStart{0}Booster", names[i])) == true;
        if (i < boostersWithStock) amounts[i] = IntOf(save, Format("{0}BoosterAmount", names[i]));
    }
    save["BoostersAmount"] = amounts;
    save["BoostersAcquired"] = acquired;
}

void FromVersionMigration(Json& save) {
    save["CurrentVersion"] = "0.13.1";
}

void NewLevelRevealMigration(Json& save) {
    if (!Member(save, "NewLevelHistory").is_object()) return;
    Json& history = save["NewLevelHistory"];
    // The value counts levels, not reveals: it is 12 for a save that came from group index 2.
    history["RevealsSeen"] = IntOf(history, "PrevLevelsRevealed");
}

void ResetDailyQuestsMigration(Json& save) {
    save["DailyQuestRefreshTime"] = 0;
}

void UpdateBadgesDateMigration(Json& save) {
    if (!Member(save, "GainedBadges").is_array()) return;
    // A badge without a row in the legacy table keeps its own timestamp.
    for (Json& badge : save["GainedBadges"])
        if (const auto timestamp = LegacyContent::BadgeTimestamp(TextOf(Member(badge, "BadgeID"))))
            badge["Timestamp"] = *timestamp;
}

/// An event that version 0.19 marked as completed when it had only been switched off.
struct DisabledEvent {
    // Matched against the entries of CompletedEvents, and also the key of the event's progress
    // under ProgressKey.
    const char* RemoteId;
    // The key under which a confirmed completion is counted in CompletedGameEventIds.
    const char* GameEventId;
    const char* ProgressKey;
    // With fewer completed levels than this, the completion mark is dropped.
    std::size_t LevelCount;
};

constexpr std::array DisabledEvents = {DisabledEvent{"uGeIsr2cAX", "vAIxxrqsOX", "BookEventsProgress", 10},
                                       DisabledEvent{"tpWj2jNdP8", "QohDuqbFcg", "CommonEventProgress", 50}};

/// Whether a completion mark stands. An event whose progress bears the mark out is counted in `completions`.
bool ConfirmCompletion(const Json& save, const std::string& remoteId, Json& completions) {
    const auto event = std::ranges::find(DisabledEvents, remoteId, &DisabledEvent::RemoteId);
    if (event == DisabledEvents.end()) return true;
    const Json& progress = Member(Member(save, event->ProgressKey), remoteId);
    // Without a progress object the mark can be neither proved nor refuted, so it stays but is not
    // counted.
    if (!progress.is_object()) return true;
    const Json& levels = Member(progress, "CompletedLevels");
    // For "uGeIsr2cAX" 9 completed levels drop the mark, and 10 keep and count it. Progress
    // without a list of levels counts as complete.
    if (levels.is_array() && levels.size() < event->LevelCount) return false;
    completions[event->GameEventId] = 1;
    return true;
}

void Fix019DisabledEventsMigration(Json& save) {
    if (!Member(save, "Events").is_object()) return;
    // The third id has no row in DisabledEvents: its status is reset like the others, but its
    // completion mark is always kept.
    for (const char* remoteId : {"uGeIsr2cAX", "tpWj2jNdP8", "v21PLTh1yl"})
        if (Member(save["Events"], remoteId).is_object()) save["Events"][remoteId]["Status"] = 0;
    if (!Member(save, "CompletedEvents").is_array()) return;

    // The counts are rebuilt: each id already present gets 1, the two disabled events are taken
    // out, and only ConfirmCompletion puts them back.
    Json completions = Json::object();
    if (const Json& old = Member(save, "CompletedGameEventIds"); old.is_object())
        for (const auto& entry : old.items()) completions[entry.key()] = 1;
    for (const DisabledEvent& event : DisabledEvents) completions.erase(event.GameEventId);

    // Gathered in a separate list, since the old one is being walked and ConfirmCompletion reads
    // the save meanwhile.
    Json completed = Json::array();
    for (const Json& remoteId : save["CompletedEvents"])
        if (ConfirmCompletion(save, TextOf(remoteId), completions)) completed.push_back(remoteId);
    save["CompletedEvents"] = std::move(completed);
    save["CompletedGameEventIds"] = std::move(completions);
}

// Adds the second badge only to a player who has the first, lacks the second and completed the
// event. The check for the second keeps it from being added twice.
void RoyalBallBadgeMigration(Json& save) {
    const Json& badges = Member(save, "GainedBadges");
    const auto hasBadge = [&](std::string_view id) {
        return std::ranges::any_of(badges, [&](const Json& badge) { return TextOf(Member(badge, "BadgeID")) == id; });
    };
    if (badges.is_array() && hasBadge("rwfRnqnUhF") && !hasBadge("TKbjxvgtFf") &&
        Member(save, "CompletedGameEventIds").contains("IsYLblcCpD"))
        save["GainedBadges"].push_back({{"BadgeID", "TKbjxvgtFf"},
                                        {"Timestamp", 1770372000},
                                        {"BadgeName", "royalball_2026_badge_migration"},
                                        {"Tier", 0},
                                        {"IsLeaguesBadge", false}});
}

/// The tutorial counts as played once `required` of its levels are completed. False when the save lists no levels.
bool DeriveTutorialFlags(Json& save, int required) {
    // A copy, because setting the first flag may add a member and move the list.
    const Json levels = Member(save, "CompletedLevels");
    if (!levels.is_array()) return false;
    // With only "PybVmpV" completed the flag is true when one level is required and false when two
    // are.
    save["TutorialLevelsCompleted"] =
        std::ranges::count_if(TutorialLevelIds, [&](const char* id) { return Holds(levels, id); }) >= required;
    save["CompletedAtLeastOneNormalLevel"] = !levels.empty();
    return true;
}

// Stands in the table twice; each run derives the flags afresh from the completed levels.
void RequireBothTutorialLevels(Json& save) {
    DeriveTutorialFlags(save, 2);
}

void AcceptEitherTutorialLevel(Json& save) {
    // A save that already passed the stricter check needs no second look.
    if (Member(save, "TutorialLevelsCompleted") == true) return;
    // The flags are read only if they were just set, so a save without a list of levels gains no
    // member here. When neither tutorial level is completed, the secret level state is emptied.
    if (DeriveTutorialFlags(save, 1) && save["TutorialLevelsCompleted"] == false)
        save["SecretLevelState"] = Json::object();
}

struct Migration {
    // Used only in the log, so it may differ from the function's name.
    std::string_view Name;
    void (*Migrate)(Json& save);
};

/// A save only records how many of these have run: append new steps, and never remove or reorder one.
constexpr Migration Migrations[] = {
    {"RegAppMigration", RegAppMigration},
    {"TutorialCompletedMigration", TutorialCompletedMigration},
    {"EnergyToCoinsMigration", EnergyToCoinsMigration},
    {"NewLevelsCounterMigration", NewLevelsCounterMigration},
    {"CalendarCompletedDaysMigration", CalendarCompletedDaysMigration},
    {"TimesLevelsUpdatedMigration", TimesLevelsUpdatedMigration},
    {"MoveSecretLevelsProgressOutsideMigration", MoveSecretLevelsProgressOutsideMigration},
    {"CollectionsProgressMigration", CollectionsProgressMigration},
    {"CatTagCompletedLevelsMigration", CatTagCompletedLevelsMigration},
    {"BoostersToArrayMigrator", BoostersToArrayMigrator},
    {"FromVersionMigration", FromVersionMigration},
    {"NewLevelRevealMigration", NewLevelRevealMigration},
    {"ResetDailyQuestsMigration", ResetDailyQuestsMigration},
    {"UpdateBadgesDateMigration", UpdateBadgesDateMigration},
    {"Fix019DisabledEventsMigration", Fix019DisabledEventsMigration},
    {"RoyalBallBadgeMigration", RoyalBallBadgeMigration},
    {"CheckTutorMigration025", RequireBothTutorialLevels},
    {"EmptyMigration", [](Json&) {}},
    {"CheckTutorMigration026", RequireBothTutorialLevels},
    {"CheckTutorMigration0275", AcceptEitherTutorialLevel},
};

/// A version that is no whole number counts as 0.
int VersionOf(const Json& save) {
    const Json& value = Member(save, VersionPropertyName);
    // Both 7 and "7" are read as 7; a missing or negative version becomes 0, so every step runs.
    return std::max(0, ParseInt(value.is_number() ? value.dump() : TextOf(value)).value_or(0));
}

}  // namespace

// Also the version given to new models, which already have today's shape.
int LastVersion() {
    return static_cast<int>(std::size(Migrations));
}

// The save must be an object, as ParseJson ensures: storing the version would throw on a list or a
// plain value.
void MigrateIfNeeded(Json& playerModel, std::string_view errorHeader) {
    // With 20 rows, a save at version 18 gets the last two steps, and one at 20 gets none.
    for (int index = VersionOf(playerModel); index < LastVersion(); ++index) {
        const Migration& migration = Migrations[index];
        try {
            migration.Migrate(playerModel);
        } catch (const std::exception&) {
            LogParseError(errorHeader,
                          Format("{0} Failed to migrate player model{1}", migration.Name, DescribeCurrentError()));
        }
    }
    playerModel[VersionPropertyName] = LastVersion();
}

}  // namespace Code::PlayerModelMigrator
