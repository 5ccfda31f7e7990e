/*
 * Runs an event whose stages of levels are paid for with keys, which levels earn by the hearts
 * they are finished with. No balance is stored: the progress keeps each level's best result,
 * EarnedKeys sums these, and GetRemainKeys takes off the cost of the opened stages. Claiming a
 * stage's reward moves the progress on by one stage.
 */
#include "events/keys/common_keys_event.h"

#include "engine/core/serialize.h"
#include "events/event_kinds.h"
#include "events/keys/common_keys_event_screens.h"
#include "playerdata/goods/currency.h"
#include "ui/rewards/claim_reward_view_controller.h"

namespace Code {

REGISTER_SUBTYPE(EventDataModel, CommonKeysEventData);
REGISTER_EVENT_KIND(CommonKeysEvent);

// The last stage is included and must exist; -1 gives an empty list.
List<std::string> CommonKeysEvent::LevelsUpTo(int lastStage) const {
    List<std::string> levels;
    for (int stage = 0; stage <= lastStage; ++stage) levels.AddRange(Data->Stages[stage].Levels);
    return levels;
}

int CommonKeysEvent::CompletedLevelCount() const {
    return HasProgress() ? Progress()->CompletedLevelsKeys.Count() : 0;
}

int CommonKeysEvent::IncompleteOpenedLevelsAmount() const {
    if (!HasProgress()) return 0;
    const int left = OpenedLevelIds().Count() - CompletedLevelCount();
    // With 10 opened and 7 completed levels this gives 3, and never less than 0. Only when the two
    // are equal does the next stage come into play.
    if (left != 0) return std::max(left, 0);

    const int following = GetLastOpenedStage() + 1;
    if (!Data->Stages.HasIndex(following)) return 0;
    const CommonKeyStage& stage = Data->Stages[following];
    return EarnedKeys() >= stage.KeysToComplete ? stage.Levels.Count() : 0;
}

void CommonKeysEvent::SetLevelKeys(const std::string& levelId, int hearts) {
    const Ref<CommonKeysEventProgress> progress = Progress();
    if (!progress) return;
    // A first visit inserts the level with 0, so a level finished without hearts still counts as
    // completed.
    int& best = progress->CompletedLevelsKeys[levelId];
    // The gain must be taken before the best is raised. With a best of 1, finishing with 3 hearts
    // gains 2; a later 2 gains 0 and leaves the best at 3.
    progress->LastLevelKeys = std::max(0, hearts - best);
    best = std::max(best, hearts);
    RefreshCard();
}

int CommonKeysEvent::EarnedKeys() const {
    int keys = 0;
    if (!HasProgress()) return keys;
    for (const int levelKeys : Progress()->CompletedLevelsKeys.Values()) keys += levelKeys;
    return keys;
}

int CommonKeysEvent::GetRemainKeys() const {
    int keys = EarnedKeys();
    // Capped, because the next stage lies past the list once the last one is claimed. With 15 keys
    // earned and two opened stages costing 5 and 8, 2 remain.
    const int opened = std::min(NextStage(), Data->Stages.Count());
    for (int stage = 0; stage < opened; ++stage) keys -= Data->Stages[stage].KeysToComplete;
    return keys;
}

bool CommonKeysEvent::HasUnclaimedRewards() const {
    return HasProgress() && Data->Stages.HasIndex(NextStage()) &&
           GetRemainKeys() >= Data->Stages[NextStage()].KeysToComplete;
}

List<Ref<ICurrency>> CommonKeysEvent::ClaimDueRewards() {
    if (!HasUnclaimedRewards()) return {};
    // One call claims one stage; if enough keys remain, HasUnclaimedRewards stays true for another
    // call. The counter rises before the card is refreshed, so that the card shows the keys left
    // after the claim.
    const int stage = ++Progress()->LastClaimedStage;
    ClaimRewards(Data->Stages[stage].Rewards, stage);
    RefreshCard();
    return Data->Stages[stage].Rewards;
}

Sprite CommonKeysEvent::DueGiftPicture() const {
    // Once every stage is claimed there is no gift type to look up, so the base class supplies the
    // picture.
    if (!Data->Stages.HasIndex(NextStage())) return EventKind::DueGiftPicture();
    return _claimRewardView.GiftIcon(Data->Stages[NextStage()].GiftType);
}

void CommonKeysEvent::OnStarted() {
    if (Data->HasPremiumLevels) _premiumLevels.Register(LevelIds(), Data->PremiumLevelsStep);
}

void CommonKeysEvent::OpenWindow(const std::string& enterType) {
    _screens.OpenWindow(RefTo(this), Progress(), enterType);
}

void CommonKeysEvent::FillCard(EventCardView& card) {
    _screens.FillCard(card, GetLevelCount(), GetRemainKeys());
}

}  // namespace Code
