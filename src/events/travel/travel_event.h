#pragma once

#include "events/timed_event.h"
#include "events/travel/travel_event_data.h"
#include "events/travel/travel_event_progress.h"

namespace Code {

struct ITravelEventScreens;
struct TravelEnergyConfig;

/// A journey through stages of levels. It may run on an energy of its own, which a wrong move spends and time brings
/// back, and which can be bought, taken free every few hours, or made infinite for a while.
class TravelEvent : public EventKind<TravelEventData, TravelEventProgress, &PlayerModel::TravelEventsProgress> {
public:
    TravelEvent() { _restore.End(); }

    /// Every second while energy comes back.
    Event<> OnEnergyRestore;
    Event<> OnInfinitePurchase;

    void Initialize() override;
    void Dispose(bool removeProgress) override;

    List<std::string> LevelIds() const override;
    int CompletedLevelCount() const override;
    /// The level that the journey has reached; empty without progress and past its end.
    std::string CurrentLevelId() const;
    /// After a win of the current level: on to the next one, or to the next stage.
    void CompleteLevel();
    /// Whether completed stages wait for their rewards, and what those are, in stage order.
    bool HasUnclaimedRewards(List<Ref<ICurrency>>& rewards) const;
    bool HasUnclaimedRewards() const override;
    /// Grants the goods under the event's place, and holds them back for their flight.
    void ClaimRewards(const List<Ref<ICurrency>>& rewards);
    /// Grants the rewards of the stages finished and not yet paid, which it gives, and marks them paid; a journey paid
    /// to its end is recorded done with them. The caller saves. False when nothing was owed.
    bool ClaimFinishedStages(List<Ref<ICurrency>>& rewards);
    /// After the last stage: pays what is left and lets the event go.
    void CompleteEvent() override;

    bool IsEventEnergyEnabled() const { return Data->IsEventEnergyEnabled; }
    /// The energy held, and its maximum; (0, 0) without progress.
    std::pair<int, int> GetEnergy() const;
    bool HasInfiniteEnergy() const;
    /// A wrong move in one of the event's levels.
    void LoseEnergy();
    void RestoreEnergy(int amount, const std::string& place);
    void ActivateInfiniteEnergy(int hours);
    int GetEnergyRestoreTimeRemaining() const;
    int GetInfiniteEnergyTimeRemaining() const;
    /// The time left of infinite energy, or to the next unit.
    std::string GetEnergyTimer() const;
    int GetFreeEnergyTimeRemaining() const;
    bool IsFreeEnergyReady() const;
    bool CanClaimFreeEnergy() const;
    void ClaimFreeEnergy();
    /// Starts the wait for the first free energy, if it has not started.
    void InitFreeEnergyTimer();

private:
    void OpenWindow(const std::string& enterType) override;
    std::string CardTemplate() const override { return "TravelEventCardView"; }
    void FillCard(EventCardView& card) override;
    void OnPopupPosition(WindowShowPosition position) override;

    /// A journey sailed to its end and paid for is recorded done, once.
    void RecordIfDone();

    const TravelEnergyConfig& EnergyConfig() const;
    int Now() const;
    void StartRestore();
    void StopRestore();
    void EnergyRestore();

    ConfigsProvider& _configs = Inject();
    ITravelEventScreens& _screens = Inject();
    Lifetime _restore;
};

}  // namespace Code
