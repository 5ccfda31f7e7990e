#pragma once

#include "foundation/injection/service.h"

namespace Code {

class EnergyAnimationMediator;
class EventPoints;
class EventsObserver;
class LevelContext;
class MetaVariables;
class TravelEvent;
enum class EventDataType;

/// Hands the goods of timed events to the running events, for `CurrencyProcessor`. With none running they are lost.
class EventGoodsProcessor : public Service {
public:
    bool TakesPoints(EventDataType eventType) const;
    bool TakesEnergy() const;

    void AddPoints(const EventPoints& points);
    void AddEnergy(int amount, const std::string& place);
    void AddInfiniteEnergy(int hours);

    void ReservePoints(EventDataType eventType, int amount);
    void ReserveEnergy();

private:
    Ref<TravelEvent> FindTravelEvent() const;

    EventsObserver& _eventsObserver = Inject();
    EnergyAnimationMediator& _energyAnimation = Inject();
    LevelContext& _level = Inject();
    MetaVariables& _metaVariables = Inject();
};

}  // namespace Code
