#pragma once

#include "events/event_data_model.h"
#include "events/scheduled_event.h"
#include "scripted/condition.h"

namespace Code {

class Coins;
class GalleryItemView;
class ScriptableEventsFactory;
struct IPremiumPriceScreens;
struct PremiumPriceFace;

/// Players whose coins lie in this range, both ends included, pay the base price this many times.
struct PremiumPriceBracket {
    int Min = 0;
    int Max = 0;
    int Coefficient = 0;

    RECORD(Min, Max, Coefficient);
};

struct PremiumPricedEventData : EventDataModel {
    List<Ref<IConditionData>> StartupConditions;
    int BasePrice = 100;
    List<PremiumPriceBracket> Brackets;

    DERIVED_RECORD(EventDataModel, StartupConditions, BasePrice, Brackets);

    EventDataType Type() const override { return EventDataType::PremiumPricedEvent; }
    /// The last for a balance above it, and the first for any other that none holds.
    int BracketOf(int coins) const;
};

/// While it runs, premium levels that have not been started cost coins instead of an ad. The price is fixed once a
/// run, from the player's balance.
class PremiumPricedEvent : public ScheduledEvent {
public:
    Ref<PremiumPricedEventData> Data;

    Ref<EventDataModel> Model() const override { return Data; }

private:
    void OnStarted() override;
    void OnStopped() override;
    void OnEverySecond() override;
    void WriteCountdowns() override;

    void CheckConditionsAndTryToInit();
    void InitFeature();
    int GetBracketIndex();
    void AddPanel(Handle<GalleryItemView> item);
    /// Counts to the run's end, or to the end of the list that holds the card when that comes first.
    std::string GetTimer(int listEnd) const;
    /// The price greys while the player holds too few coins for it.
    bool IsPayable() const;
    PremiumPriceFace Face(const GalleryItemView& card) const;

    ScriptableEventsFactory& _factory = Inject();
    IPremiumPriceScreens& _screens = Inject();

    /// The panel has loaded, and the conditions have not held yet.
    bool _isWaiting = false;
    Ref<Coins> _price;
    List<Handle<GalleryItemView>> _pricedItems;
};

}  // namespace Code
