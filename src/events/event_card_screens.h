#pragma once

#include "foundation/prelude.h"

namespace Code {

class EventCardView;
struct ThemedEventData;

/// The timed events' gallery cards, as the events' base asks for them; each kind shows its own figures through its
/// own screens. The views implement it.
struct IEventCardScreens {
    virtual ~IEventCardScreens() = default;

    /// A card of the template `key` among the event cards, in the event's look and counting down to `endsAt`; null
    /// without the gallery. While `owner` lives, a tap on it goes to `onClick`. It joins the gallery with `ShowCard`.
    virtual Handle<EventCardView> AddCard(const std::string& key, const std::string& id, const ThemedEventData& look,
                                          Function<int()> endsAt, const Owner& owner, Action<> onClick) = 0;
    /// Marks the card completed with `completedTerm`, if there is one, and lets `fill` show the kind's figures; the
    /// gallery sorts its cards again if that changed the card's place.
    virtual void RefreshCard(EventCardView& card, const std::optional<std::string>& completedTerm,
                             const Action<EventCardView&>& fill) = 0;
    /// Sets its timer, and puts it at the top of the gallery.
    virtual void ShowCard(Handle<EventCardView> card) = 0;
    /// Takes it out of the gallery and back to its pool.
    virtual void RemoveCard(Handle<EventCardView> card) = 0;
};

}  // namespace Code
