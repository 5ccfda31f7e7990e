#pragma once

#include "events/event_premium_levels.h"
#include "events/keys/common_keys_event_data.h"
#include "events/keys/common_keys_event_progress.h"
#include "events/timed_event.h"

namespace Code {

struct ICommonKeysEventScreens;

/// Stages of levels whose hearts are keys. The keys left at each win are spent on the locks between the stages.
class CommonKeysEvent
    : public EventKind<CommonKeysEventData, CommonKeysEventProgress, &PlayerModel::CommonKeysEventProgress> {
public:
    List<std::string> LevelIds() const override { return LevelsUpTo(Data->Stages.Count() - 1); }
    int GetLevelCount() const { return GetTotalLevels(); }
    int CompletedLevelCount() const override;

    /// The stage whose lock is opened next; the number of stages once the chest is open.
    int NextStage() const { return HasProgress() ? Progress()->LastClaimedStage + 1 : 0; }
    int GetLastOpenedStage() const { return std::min(NextStage(), Data->Stages.Count() - 1); }
    List<std::string> OpenedLevelIds() const { return LevelsUpTo(GetLastOpenedStage()); }
    /// What the gallery's play button can still offer.
    int IncompleteOpenedLevelsAmount() const;

    /// Only a better result raises a level's keys.
    void SetLevelKeys(const std::string& levelId, int hearts);
    int GetRemainKeys() const;
    /// Whether the keys are enough for the next lock.
    bool HasUnclaimedRewards() const override;
    /// Spends the keys on the next lock and grants its rewards, if they are enough.
    List<Ref<ICurrency>> ClaimDueRewards() override;
    /// The gift of the next lock, or the chest.
    Sprite DueGiftPicture() const override;

private:
    void OnStarted() override;
    void OnStopped() override { _premiumLevels.Unregister(); }
    void OpenWindow(const std::string& enterType) override;
    std::string CardTemplate() const override { return "CommonKeysEventCardView"; }
    void FillCard(EventCardView& card) override;

    List<std::string> LevelsUpTo(int lastStage) const;
    int EarnedKeys() const;

    ICommonKeysEventScreens& _screens = Inject();
    PremiumLevelsHelper& _premiumHelper = Inject();
    EventPremiumLevels _premiumLevels{_premiumHelper};
};

}  // namespace Code
