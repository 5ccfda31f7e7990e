#pragma once

#include "events/common/common_event_data.h"
#include "events/common/common_event_progress.h"
#include "events/event_premium_levels.h"
#include "events/timed_event.h"

namespace Code {

struct ICommonEventScreens;

/// A themed set of levels with three gifts. Gifts go by tier: 0 small, 1 medium, 2 big.
class CommonEvent : public EventKind<CommonEventData, CommonEventProgress, &PlayerModel::CommonEventProgress> {
public:
    static constexpr int TierCount = 3;

    int GetLevelCount() const { return std::clamp(Data->LevelsUsed, 0, Data->EventLevels.Count()); }
    List<std::string> LevelIds() const override;
    int GetTotalLevels() const override { return Data->EventLevels.Count(); }
    int CompletedLevelCount() const override;
    bool IsCompleted() const { return CompletedLevelCount() >= GetLevelCount(); }

    /// The gift that stands for a tier wherever it is shown.
    static GiftSize TierGift(int tier) { return std::array{GiftSize::Small, GiftSize::Medium, GiftSize::Big}.at(tier); }
    /// The completed levels that a tier takes.
    int Threshold(int tier) const;
    const List<Ref<ICurrency>>& Rewards(int tier) const;
    bool IsClaimed(int tier) const;
    /// Reached, and not claimed.
    bool IsDue(int tier) const;
    bool HasUnclaimedRewards() const override;

    /// Pays a tier that is due, and shows it.
    Promise<> ClaimGift(int tier, Vector2 position);
    /// Pays every tier that is due, completes the event, and shows them as one.
    Promise<> ShowFullCompleteEvent(Vector2 position);
    /// Completes the event and ends its run before its time.
    void Finish();

private:
    void OnStarted() override;
    void OnStopped() override { _premiumLevels.Unregister(); }
    void OpenWindow(const std::string& enterType) override;
    List<Ref<ICurrency>> ClaimDueRewards() override;
    List<Ref<ICurrency>> DueRewards() const override;
    /// The biggest tier's gift, when several are paid together.
    Sprite DueGiftPicture() const override;
    std::string CardTemplate() const override { return "CommonEventCardView"; }
    void FillCard(EventCardView& card) override;

    List<std::string> ListedLevelIds() const override;

    void ClaimTier(int tier);

    ICommonEventScreens& _screens = Inject();
    PremiumLevelsHelper& _premiumHelper = Inject();
    EventPremiumLevels _premiumLevels{_premiumHelper};
};

}  // namespace Code
