#pragma once

#include "ui/view.h"

namespace Code {

class EventCardView;
struct EventCardData;

/// Knows the live event cards: passes their clicks on, and the clock and the gallery's button term to them.
class EventCardsContainer : public Behaviour {
public:
    /// With the event's remote id.
    Event<std::string> OnEventClick;

    void Build();
    /// Where a card waits until the gallery takes it.
    Handle<Node> Content() const { return _content; }

    void AddEventCardView(Ref<EventCardData> data, Handle<EventCardView> view);
    /// Returns the card to its pool.
    void RemoveView(Handle<EventCardView> view);
    Handle<EventCardView> GetView(const std::string& id) const;
    void UpdateTimers(int currentTime);
    /// An empty term brings each card's own back.
    void SetCustomPlayButtonTerm(std::string_view term);

private:
    Handle<Node> _content;
    List<Handle<EventCardView>> _activeViews;
    std::string _customPlayButtonTerm;
};

}  // namespace Code
