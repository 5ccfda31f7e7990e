/*
 * Keeps the list of cards in use and fans calls out to them. Clicks travel the other way: each
 * card's click is raised again as one shared event carrying the event's id.
 */
#include "views/events/event_cards_container.h"

#include "foundation/scenes/scene_view.h"
#include "ui/kit/kit.h"
#include "views/events/event_card_view.h"

namespace Code {

REGISTER_SCENE_VIEW(EventCardsContainer, SceneRoot::Master, Layers::Menu);

void EventCardsContainer::Build() {
    _content = Kit::Group(this, "Content").Hidden();
}

void EventCardsContainer::AddEventCardView(Ref<EventCardData> data, Handle<EventCardView> view) {
    // The id is copied into the handler here, because the data is moved into the card on the next
    // line.
    view->OnClick.Connect(this, "click", [this, id = data->Id] { OnEventClick.Raise(id); });
    view->SetData(std::move(data));
    // A card added after the gallery's term was set must still pick it up.
    view->SetCustomButtonTerm(_customPlayButtonTerm);
    _activeViews.Add(view);
}

void EventCardsContainer::RemoveView(Handle<EventCardView> view) {
    if (view) view->ClearView();
    _activeViews.Remove(view);
}

// An empty id finds nothing, and cards without data are passed over.
Handle<EventCardView> EventCardsContainer::GetView(const std::string& id) const {
    if (id.empty()) return nullptr;
    return _activeViews.FindOr([&](const auto& view) { return view->Data && view->Data->Id == id; });
}

void EventCardsContainer::UpdateTimers(int currentTime) {
    for (const auto& view : _activeViews) view->UpdateTimer(currentTime);
}

void EventCardsContainer::SetCustomPlayButtonTerm(std::string_view term) {
    _customPlayButtonTerm = term;
    for (const auto& view : _activeViews) view->SetCustomButtonTerm(_customPlayButtonTerm);
}

}  // namespace Code
