/*
 * Carries an event's card through its life in the gallery: spawned from a pool, filled, shown,
 * re-sorted and recycled. AddCard leaves the new card waiting under the container's content, and
 * ShowCard hands it to the gallery. The container and the gallery are looked up in the scene at
 * each call, since either may be absent. A countdown signal from the time provider refreshes the
 * cards' timers.
 */
#include "views/events/event_cards_presenter.h"

#include "events/event_theme.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/time_provider.h"
#include "meta/gallery/gallery_view.h"
#include "ui/popups/popup_shower.h"
#include "views/events/event_card_view.h"
#include "views/events/event_cards_container.h"

namespace Code {

REGISTER_SERVICE(EventCardsPresenter, IEventCardScreens);

void EventCardsPresenter::Initialize() {
    _timeProvider.OnCountdowns.Connect(this, &EventCardsPresenter::RefreshTimers);
    RefreshTimers();
}

void EventCardsPresenter::RefreshTimers() {
    if (const auto cards = _scene.TryGetObject<EventCardsContainer>())
        cards->UpdateTimers(_timeProvider.GetTimeStamp());
}

// Gives null when the container or the gallery is absent, and then neither a card nor a click
// handler is made.
Handle<EventCardView> EventCardsPresenter::AddCard(const std::string& key, const std::string& id,
                                                   const ThemedEventData& look, Function<int()> endsAt,
                                                   const Owner& owner, Action<> onClick) {
    const auto container = _scene.TryGetObject<EventCardsContainer>();
    if (!container || !_scene.TryGetObject<GalleryView>()) return nullptr;

    const EventCardData data{.Id = id,
                             .Term = look.TitleTerm,
                             .DescriptionTerm = look.DescriptionTerm,
                             .EndTimestampFunction = std::move(endsAt),
                             .Theme = look.Theme,
                             .PositionSettings = look.BannerPositions};
    const Handle<EventCardView> card =
        ObjectPool::CreatePoolAndSpawn(Template<EventCardView>(key), container->Content());
    container->AddEventCardView(New<EventCardData>(data), card);
    // An event's card opens its window or its popup, which waits, as the grid's cards do, until the menu is let go.
    container->OnEventClick.Connect(owner, [this, id, onClick = std::move(onClick)](const std::string& clicked) {
        // The container raises one event for all its cards, so each handler has to pick out its
        // own id. The popups are asked at the moment of the click, not when the card is added.
        if (clicked == id && !_popups.HoldsMenu()) onClick();
    });
    return card;
}

// Type is compared before and after, so the gallery sorts only when the card's group changes, as
// when a card in focus becomes completed. Completion is set before `fill` runs, so `fill` already
// sees it and may override the button's term.
void EventCardsPresenter::RefreshCard(EventCardView& card, const std::optional<std::string>& completedTerm,
                                      const Action<EventCardView&>& fill) {
    const CardViewType place = card.Type();
    if (completedTerm) card.SetCompleted(*completedTerm);
    fill(card);
    if (card.Type() != place) _scene.TryGetObject<GalleryView>()->SortTopViews();
}

// The timers are written first, so the card enters the gallery with its time left instead of
// waiting for the next countdown.
void EventCardsPresenter::ShowCard(Handle<EventCardView> card) {
    RefreshTimers();
    if (const auto gallery = _scene.TryGetObject<GalleryView>()) gallery->AddTopScrollView(card);
}

// The gallery lets go of the card before the container recycles it, so that it does not hold a
// card already back in the pool.
void EventCardsPresenter::RemoveCard(Handle<EventCardView> card) {
    const auto container = _scene.TryGetObject<EventCardsContainer>();
    const auto gallery = _scene.TryGetObject<GalleryView>();
    if (!card || !container || !gallery) return;
    gallery->RemoveTopScrollView(card);
    container->RemoveView(card);
}

}  // namespace Code
