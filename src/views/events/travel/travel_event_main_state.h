#pragma once

#include "views/events/event_main_state.h"
#include "views/events/travel/travel_event_main_view.h"

namespace Code {

class BankController;
class CalendarGiftInfoView;
class ClaimRewardViewController;
class ConfigsProvider;
class CurrencyProcessor;
class EnergyAnimationMediator;
class EventEnergyMainView;
class ICurrency;
class InfiniteEnergyOfferPopupView;
class LevelStartController;
class MetaVariables;
class PopupShower;
class TravelEvent;
class TravelLevelView;
struct LevelStartData;
struct TravelEventProgress;

struct TravelEventPayload {
    Ref<TravelEvent> Event;
    Ref<TravelEventProgress> Progress;
    std::string EnterType;
};

/// The main window of a travel event: its map, the level and stage completions on the way back from a level, the
/// stage gifts, and the event's energy with its refill popup.
class TravelEventMainState : public EventWindowState<TravelEventPayload, TravelEventMainView> {
public:
    TravelEventMainState() : EventWindowState(MetaGameInputBlockSource::TravelEventEnter) {}

    void Exit() override;

private:
    // The window and its map: travel_event_main_state.cpp
    Promise<> OnEnter() override;
    Promise<> OnWindowLoaded() override;
    void OnWindowClosing() override;
    void OnInfoClick() override { ShowInfo(); }
    void OnSecondTick() override;
    bool IsOver() const;
    void ShowEndIfOver(bool smoothly = false);

    Promise<> ShowInfo();
    /// Gives the current item, if any.
    Handle<TravelEventMainItemView> BuildMap(int shownStage);
    Promise<> LoadData(Handle<TravelEventMainItemView> item);
    Promise<> PlayEntrySequence(Handle<TravelEventMainItemView> current, bool hasNextStage);
    Promise<> ShowStageCompletion(Handle<TravelEventMainItemView> currentView, bool spawnClouds);
    void OnPlayClick();
    void OnLevelClick(Handle<TravelLevelView> levelView);
    void OnGiftClick(Handle<TravelLevelView> levelView);
    /// Empty for a stage without levels.
    Ref<LevelStartData> StartDataOf(int stage, int level) const;
    Ref<LevelStartData> CurrentStart() const;
    int PlayCost() const override;

    // The energy: travel_event_energy.cpp
    Promise<> SpawnEnergyView();
    void UpdateEnergyUI();
    Promise<> PlusClicked();
    void OnFreeEnergyClicked();
    void BuyEnergy(bool isFull);
    void CloseEnergyPopup();
    void UpdatePopupFreeEnergy();
    void ShowEnergyPrices();
    void OnReserveBefore();
    void OnReserveAfter();
    void OnEnergyRewardAnimate(int amount, Vector2 start, Promise<> promise);

    ConfigsProvider& _configs = Inject();
    CurrencyProcessor& _currency = Inject();
    ClaimRewardViewController& _claimRewardView = Inject();
    LevelStartController& _levelStart = Inject();
    PopupShower& _popupShower = Inject();
    MetaVariables& _metaVariables = Inject();
    EnergyAnimationMediator& _energyAnimation = Inject();
    BankController& _bank = Inject();

    Handle<EventEnergyMainView> _energyView;
    Handle<InfiniteEnergyOfferPopupView> _energyPopupView;
    Handle<CalendarGiftInfoView> _giftInfoView;
    /// The energy shown while granted energy is still to fly in; -1 when none is.
    int _reserved = -1;
    /// The level to play on the map, if any.
    Handle<TravelEventMainItemView> _current;
    /// The map is at rest: the window's entry has played out, or paid the gift of an ended journey.
    bool _settled = false;
};

}  // namespace Code
