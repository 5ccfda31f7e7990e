/*
 * Pays a bonus to a player who returns after a long absence. CheckAbsence stores the absence and
 * the missed collections in the record, and must run while LastSavedTimestamp still tells of the
 * previous visit. Initialize then picks a tier, an entry to the gallery queues the popup, and the
 * popup grants everything before its window opens. A stored absence above zero marks a bonus as
 * owed, so it outlives a restart until the grant clears it.
 */
#include "playerdata/rewards/return_bonus_controller.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/data/level_collection.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/time/time_provider.h"
#include "meta/collections/collections_controller.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"
#include "sdks/analytics/economy_events.h"
#include "ui/popups/popup_shower.h"
#include "ui/rewards/claim_reward_view_controller.h"
#include "ui/windows/containers.h"

namespace Code {
namespace {

// Each call makes a new reward, so the one granted and the one shown in the window are separate
// objects.
Ref<ICurrency> RewardOf(const LevelCollection& collection) {
    const auto reward = New<CollectionReward>(collection.ID());
    reward->SetPlace(ReturnBonusController::RewardPlace);
    return reward;
}

}  // namespace

REGISTER_SERVICE(ReturnBonusController);

bool ReturnBonusController::IsEnabled() const {
    return _configs.ReturnBonusConfig && _configs.ReturnBonusConfig->Enabled;
}

void ReturnBonusController::CheckAbsence() {
    PlayerModel& model = _playerData.Model();
    // Without a time of the last save there is no absence to measure.
    if (!IsEnabled() || model.LastSavedTimestamp <= 0) return;
    const int absence = _time.GetTimeStamp() - model.LastSavedTimestamp;
    if (model.ReturnBonusPendingAbsenceSeconds > 0) {
        // A bonus still owed keeps the longer absence and its chosen collections: 10 days pending
        // and a new gap of 2 days stays at 10.
        model.ReturnBonusPendingAbsenceSeconds = std::max(model.ReturnBonusPendingAbsenceSeconds, absence);
        return _playerData.Save();
    }

    // The division drops part days, so 6 days and 23 hours count as 6 and do not reach a tier of
    // 7.
    const auto reached = _configs.ReturnBonusConfig->Tiers.Where(
        [&](const ReturnBonusTier& tier) { return tier.MinAbsenceDays <= absence / SecondsInDay; });
    if (reached.IsEmpty()) return;
    int maxMissed = 0;
    // The paying tier is picked only in Initialize, so enough ids are stored for any tier reached.
    // With tiers asking for 1 and 3 collections, up to 3 are kept, and LoadCollections cuts them
    // to the final tier's count.
    for (const ReturnBonusTier& tier : reached) maxMissed = std::max(maxMissed, tier.MissedCollectionsCount);

    model.ReturnBonusPendingCollections = ChooseMissedCollections(maxMissed);
    model.ReturnBonusPendingAbsenceSeconds = absence;
    _playerData.Save();
}

List<std::string> ReturnBonusController::ChooseMissedCollections(int limit) const {
    const PlayerModel& model = _playerData.Model();
    List<std::string> chosen;
    for (const auto& id : _collections.GetEndedScheduledCollections(model.LastSavedTimestamp, _time.GetTimeStamp())) {
        const bool isOwned = model.CollectionsFromEvents.Contains(id) || model.AcquiredCollections.Contains(id);
        // Owned collections and those without an asset are passed over and take up no place within
        // the limit.
        if (chosen.Count() < limit && !isOwned && _assets.HasKey(id)) chosen.Add(id);
    }
    return chosen;
}

void ReturnBonusController::Initialize() {
    _tier.reset();
    const int absence = _playerData.Model().ReturnBonusPendingAbsenceSeconds;
    if (!IsEnabled() || absence <= 0) return;
    _absenceDays = absence / SecondsInDay;
    // The tier is looked up afresh from the stored absence, since the config may differ from the
    // one CheckAbsence saw.
    _tier = FindTier(*_configs.ReturnBonusConfig, _absenceDays);
    if (_tier) {
        _popups.OnPositionTriggered.Connect(this, &ReturnBonusController::OnPositionTriggered);
    } else {
        // No tier fits any more, so the stored absence is dropped instead of being examined at
        // each start.
        ClearPending();
        _playerData.Save();
    }
}

std::optional<ReturnBonusTier> ReturnBonusController::FindTier(const ReturnBonusConfig& config, int absenceDays) {
    std::optional<ReturnBonusTier> best;
    for (const ReturnBonusTier& tier : config.Tiers) {
        // The longest absence reached wins: with tiers of 3, 7 and 14 days, 10 days away gives the
        // 7-day tier. Of two tiers with equal days, the first in the list stays.
        if (tier.MinAbsenceDays <= absenceDays && (!best || tier.MinAbsenceDays > best->MinAbsenceDays)) best = tier;
    }
    return best;
}

void ReturnBonusController::ClearPending() {
    _playerData.Model().ReturnBonusPendingAbsenceSeconds = 0;
    _playerData.Model().ReturnBonusPendingCollections.Clear();
}

void ReturnBonusController::OnPositionTriggered(WindowShowPosition position) {
    if (position != WindowShowPosition::GalleryEntered || !_tier) return;
    _popups.Enqueue({.Position = position,
                     .Function = [this](WindowShowPosition) { return ShowPopup(); },
                     .Type = PopupViewType::ReturnBonus,
                     .Priority = _configs.ReturnBonusConfig->PopupPriority,
                     .StringID = "ReturnBonus"});
}

Promise<PopupShowResult> ReturnBonusController::ShowPopup() {
    // Disconnecting before the first await keeps another gallery entry from queuing the popup
    // while the collections load.
    _popups.OnPositionTriggered.Disconnect(this);
    // Taking the tier out of the member means that a popup queued twice pays only once.
    if (const std::optional<ReturnBonusTier> tier = std::exchange(_tier, std::nullopt)) {
        const Collections collections = co_await LoadCollections(tier->MissedCollectionsCount);
        // The grant precedes the window, so an error while showing it is merely logged and the
        // player keeps the bonus.
        Grant(*tier, collections);
        co_await ShowWindow(*tier, collections).Catch(this, [](const Error& error) { Log::Exception(error); });
    }
    co_return PopupShowResult::Continue;
}

auto ReturnBonusController::LoadCollections(int limit) -> Promise<Collections> {
    List<Promise<Ref<LevelCollection>>> loads;
    for (const std::string& id : _playerData.Model().ReturnBonusPendingCollections) {
        // The limit counts the loads started, so the list may end up shorter once failed loads and
        // unmet conditions are filtered out.
        if (loads.Count() >= limit) break;
        // A failed load turns into a null entry, which the filter below removes, and the other
        // collections still arrive.
        loads.Add(_assets.Load<LevelCollection>(id).Catch(this, [](const Error& error) {
            Log::Exception(error);
            return Ref<LevelCollection>();
        }));
    }
    const Collections loaded = co_await Promises::Collect(loads);
    co_return loaded.Where([this](const Ref<LevelCollection>& collection) {
        return collection && ScriptableEventsExtensions::CheckCondition(collection->Condition, _conditions);
    });
}

void ReturnBonusController::Grant(const ReturnBonusTier& tier, const Collections& collections) {
    for (const Ref<ICurrency>& reward : tier.Rewards) {
        reward->SetPlace(RewardPlace);
        _currency.Add(reward);
        _currency.ReserveAdd(reward);
    }
    for (const Ref<LevelCollection>& collection : collections) _currency.Add(RewardOf(*collection));
    EconomyEvents::SendReturnBonusClaim(tier.MinAbsenceDays, _absenceDays);
    // Clearing before the instant save puts the goods and the settled debt into the same write, so
    // the next start finds nothing owed.
    ClearPending();
    _playerData.Save(true);
}

// Both arguments are taken by value, so the coroutine has its own copies while it waits for the
// window.
Promise<> ReturnBonusController::ShowWindow(ReturnBonusTier tier, Collections collections) {
    List<Ref<ICurrency>> shown = tier.Rewards;
    std::optional<CollectionsStackData> stack;
    if (!collections.IsEmpty()) {
        // Only the first collection joins the rewards, at the front; the stack carries the
        // pictures and level counts of all of them, in matching order.
        shown.Insert(0, RewardOf(*collections.First()));
        stack = {.Pictures = collections.Select([](const auto& one) { return one->MainImage; }),
                 .LevelCounts = collections.Select([](const auto& one) { return one->Levels.Count(); })};
    }
    constexpr bool BigCoins = false, IsAltState = true, IsCongratPanel = true;
    const Vector2 centre = _sceneObjects.TryGetObject<CanvasContainer>()->MasterRectTransform->Position();
    // This reference keeps the config alive for as long as the window is awaited.
    const Ref<ReturnBonusConfig> config = _configs.ReturnBonusConfig;
    co_await _claimWindow.ShowRewardView(shown, centre, GiftSize::Big, BigCoins, IsAltState, IsCongratPanel,
                                         config->DescriptionTerm, config->TitleTerm, stack);
}

}  // namespace Code
