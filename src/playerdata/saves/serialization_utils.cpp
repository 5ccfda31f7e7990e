/*
 * Turns the player record into JSON text and back. Reading fills a fresh record first, then drops
 * null entries and brings the lists of fixed length to size, so that the rest of the game gets a
 * record in the shape it expects. Copying a record takes the same route through text, repairs
 * included.
 */
#include "playerdata/saves/serialization_utils.h"

#include "content/configs/ad_placements.h"
#include "content/configs/booster_type.h"
#include "content/configs/daily_quest_type.h"
#include "content/configs/game_lost_offer_type.h"
#include "ecs/components/bomb_cell_type.h"
#include "ecs/components/magnet_side.h"
#include "engine/core/serialize.h"
#include "events/achievements/achievement_progress.h"
#include "events/book/book_event_progress.h"
#include "events/common/common_event_progress.h"
#include "events/digging/digging_event_progress.h"
#include "events/event_data_type.h"
#include "events/event_info.h"
#include "events/keys/common_keys_event_progress.h"
#include "events/lava/lava_event_progress.h"
#include "events/leagues/leagues_event_progress.h"
#include "events/lines/lines_event_progress.h"
#include "events/pass/pass_event_progress.h"
#include "events/quests/daily_quest_progress.h"
#include "events/tournament/tournament_event_progress.h"
#include "events/travel/travel_event_progress.h"
#include "levels/level_type.h"
#include "levels/lines/lines_level_progress.h"
#include "playerdata/goods/currency.h"
#include "playerdata/goods/remote_reward_package.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "shop/offers/chained_offer_progress.h"

namespace Code::SerializationUtils {
namespace {

/// Game code indexes these without looking at their length.
void ResizeFixedArrays(PlayerModel& model) {
    // The reward list of each common event is brought to this length, whatever length the save
    // gave it.
    constexpr int GiftTiers = 3;
    model.BoostersAmount.Resize(PlayerModel::BoosterCount);
    model.BoostersAcquired.Resize(PlayerModel::BoosterCount);
    model.PlatformAchievementProgress.Resize(PlayerModel::PlatformAchievementCount);
    for (const auto& [id, progress] : model.CommonEventProgress) {
        if (progress) progress->ClaimedRewards.Resize(GiftTiers);
    }
}

/// A null entry in a save stands for nothing, but game code takes every entry for a record: it reads as no entry.
template <class V>
void DropNulls(Dictionary<std::string, Ref<V>>& records) {
    // Walks the keys, not the entries, because the loop removes entries as it goes.
    for (const std::string& key : records.Keys()) {
        if (!records.At(key)) records.Remove(key);
    }
}

// Covers the record's lists and dictionaries one by one. A new collection of references has to be
// added here, or its null entries reach game code.
void DropNullRecords(PlayerModel& model) {
    model.PendingRemoteRewards.RemoveAll([](const auto& package) { return !package; });
    model.DailyQuestProgress.RemoveAll([](const auto& quest) { return !quest; });
    // These three can share a loop because their dictionaries have the same type, which the braced
    // list of pointers requires.
    for (auto* records : {&model.LevelProgress, &model.SecretLevelProgress, &model.CalendarLevelProgress}) {
        DropNulls(*records);
    }
    DropNulls(model.StoriesProgress);
    DropNulls(model.CommonEventProgress);
    DropNulls(model.CommonKeysEventProgress);
    DropNulls(model.BookEventsProgress);
    DropNulls(model.PassEventsProgress);
    DropNulls(model.ChainedOffersProgress);
    DropNulls(model.TravelEventsProgress);
    DropNulls(model.LinesEventsProgress);
    DropNulls(model.TournamentEventsProgress);
    DropNulls(model.LeaguesEventsProgress);
    DropNulls(model.DiggingEventsProgress);
    DropNulls(model.CollectionsProgress);
    // Has to follow the line that drops null collections, since each collection is dereferenced
    // here without a check.
    for (const auto& [id, collection] : model.CollectionsProgress) DropNulls(collection->LevelsProgress);
    DropNulls(model.Events);
    DropNulls(model.AchievementsProgress);
}

}  // namespace

std::string Serialize(const PlayerModel& model) {
    return ToJson(model);
}

Ref<PlayerModel> Deserialize(const Json& save) {
    // With this handler a read error is logged, and the rest of the save is still read into the
    // record.
    const ReadOptions options{
        .OnError = [](const std::string& error) { Log::Exception(Error(" Deserialization error " + error)); }};
    const auto model = New<PlayerModel>();
    Read(JsonReader(save, options), *model);
    // The repairs come after the read, because the save itself can bring in null entries and lists
    // of another length.
    DropNullRecords(*model);
    ResizeFixedArrays(*model);
    return model;
}

// The copy shares no nested record with the original, but carries only what the JSON holds. It can
// also differ from its source: a null entry there is missing here. The temporary document lives
// until the end of the whole expression, so its value stays valid while Deserialize reads it.
Ref<PlayerModel> GetCopy(const PlayerModel& model) {
    return Deserialize(JsonDocument(Serialize(model)).Value());
}

}  // namespace Code::SerializationUtils
