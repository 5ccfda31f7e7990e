/*
 * Measures the completed levels against three tiers and pays each tier once. `IsDue` is the test
 * that every payment goes through, and the flags in the progress's `ClaimedRewards` are what it
 * shares with `ClaimTier`, which sets them. `ClaimGift` pays one tier and `ClaimDueRewards` all
 * that are due. Saving is left to the methods that also show the rewards.
 */
#include "events/common/common_event.h"

#include "engine/core/serialize.h"
#include "events/common/common_event_screens.h"
#include "events/event_kinds.h"
#include "events/events_utils.h"
#include "playerdata/goods/currency.h"
#include "ui/rewards/claim_reward_view_controller.h"

namespace Code {

REGISTER_SUBTYPE(EventDataModel, CommonEventData);
REGISTER_EVENT_KIND(CommonEvent);

List<std::string> CommonEvent::ListedLevelIds() const {
    return Data->EventLevels.Select([](const CommonEventLevelData& level) { return level.Level; });
}

List<std::string> CommonEvent::LevelIds() const {
    List<std::string> ids = ListedLevelIds();
    // Cuts the list to its used front part: with 12 listed levels and `LevelsUsed` at 10, the
    // first 10 ids remain. The count is clamped to the list, so this never lengthens it.
    ids.Resize(GetLevelCount());
    return ids;
}

int CommonEvent::CompletedLevelCount() const {
    return HasProgress() ? Progress()->CompletedLevels.Count() : 0;
}

int CommonEvent::Threshold(int tier) const {
    // The biggest tier takes every used level: with 5 and 10 configured and 20 levels used, the
    // tiers need 5, 10 and 20. The tier must be 0 to 2.
    return List<int>{Data->SmallCompleteLevels, Data->MediumCompleteLevels, GetLevelCount()}[tier];
}

const List<Ref<ICurrency>>& CommonEvent::Rewards(int tier) const {
    return *std::array{&Data->SmallRewards, &Data->MediumRewards, &Data->BigRewards}.at(tier);
}

bool CommonEvent::IsClaimed(int tier) const {
    // A saved list too short to hold the tier counts as not claimed.
    return HasProgress() && Progress()->ClaimedRewards.GetOr(tier);
}

bool CommonEvent::IsDue(int tier) const {
    return HasProgress() && CompletedLevelCount() >= Threshold(tier) && !IsClaimed(tier);
}

bool CommonEvent::HasUnclaimedRewards() const {
    return IsDue(0) || IsDue(1) || IsDue(2);
}

void CommonEvent::ClaimTier(int tier) {
    // Makes room for the flag when the saved list is shorter than the tiers.
    Progress()->ClaimedRewards.Resize(TierCount);
    // Set before the payment, so the tier is no longer due while `ClaimRewards` runs.
    Progress()->ClaimedRewards[tier] = true;
    ClaimRewards(Rewards(tier), tier);
}

List<Ref<ICurrency>> CommonEvent::ClaimDueRewards() {
    // Gathered before the loop, because a claimed tier is not due any more and would be missing
    // from the list.
    List<Ref<ICurrency>> rewards = DueRewards();
    for (int tier = 0; tier < TierCount; ++tier) {
        if (IsDue(tier)) ClaimTier(tier);
    }
    return rewards;
}

List<Ref<ICurrency>> CommonEvent::DueRewards() const {
    List<Ref<ICurrency>> rewards;
    int tiers = 0;
    for (int tier = 0; tier < TierCount; ++tier) {
        if (!IsDue(tier)) continue;
        rewards.AddRange(Rewards(tier));
        ++tiers;
    }
    // A single tier keeps its list as configured; only two or more are combined.
    if (tiers <= 1) return rewards;

    List<Ref<ICurrency>> merged;
    EventsUtils::CombineRewards(merged, rewards, _currency);
    return merged;
}

Promise<> CommonEvent::ClaimGift(int tier, Vector2 position) {
    // A repeated call for the same tier ends here, as the first has already marked it claimed.
    if (!IsDue(tier)) return Promise<>::Resolved();
    ClaimTier(tier);
    // Saved before the rewards are shown, so a game closed during the showing keeps the payment.
    _playerData.Save(true);
    return ShowRewards(Rewards(tier), position, TierGift(tier));
}

Sprite CommonEvent::DueGiftPicture() const {
    // Searches from the biggest tier down: with tiers 0 and 1 due, the medium gift is pictured.
    for (int tier = TierCount - 1; tier >= 0; --tier) {
        if (IsDue(tier)) return _claimRewardView.GiftIcon(TierGift(tier));
    }
    return EventKind::DueGiftPicture();
}

Promise<> CommonEvent::ShowFullCompleteEvent(Vector2 position) {
    const List<Ref<ICurrency>> rewards = ClaimDueRewards();
    CompleteEvent();
    _playerData.Save(true);
    // The biggest gift is shown whichever tiers were still due.
    return ShowRewards(rewards, position, TierGift(TierCount - 1), Data->FinalRewardTerm);
}

// The progress stays until the scheduler ends the run: a restart before that must not find a fresh event.
void CommonEvent::Finish() {
    CompleteEvent();
    AskedToBeDisabled = true;
    Dispose(false);
}

void CommonEvent::OnStarted() {
    // Registers all listed levels, including those beyond `LevelsUsed`.
    if (Data->HasPremiumLevels) _premiumLevels.Register(ListedLevelIds(), Data->PremiumLevelsStep);
}

void CommonEvent::OpenWindow(const std::string& enterType) {
    _screens.OpenWindow(RefTo(this), Progress(), enterType);
}

void CommonEvent::FillCard(EventCardView& card) {
    _screens.FillCard(card, GetLevelCount());
}

}  // namespace Code
