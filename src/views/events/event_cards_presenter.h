#pragma once

#include "events/event_card_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class PopupShower;
class SceneObjectContainer;
class TimeProvider;

/// Puts the timed events' cards in the gallery as the events ask, and keeps their countdowns running.
class EventCardsPresenter : public Service, public IEventCardScreens {
public:
    /// The countdowns move on every second from now on.
    void Initialize();
    void RefreshTimers();

    Handle<EventCardView> AddCard(const std::string& key, const std::string& id, const ThemedEventData& look,
                                  Function<int()> endsAt, const Owner& owner, Action<> onClick) override;
    void RefreshCard(EventCardView& card, const std::optional<std::string>& completedTerm,
                     const Action<EventCardView&>& fill) override;
    void ShowCard(Handle<EventCardView> card) override;
    void RemoveCard(Handle<EventCardView> card) override;

private:
    SceneObjectContainer& _scene = Inject();
    TimeProvider& _timeProvider = Inject();
    PopupShower& _popups = Inject();
};

}  // namespace Code
