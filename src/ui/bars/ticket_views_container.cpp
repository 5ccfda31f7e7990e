/*
 * Gathers the ticket bars by searching the world's nodes on every call, so no list is kept.
 */
#include "ui/bars/ticket_views_container.h"

#include "foundation/scenes/scene_view.h"
#include "ui/bars/tickets_bar_view.h"

namespace Code {

REGISTER_SCENE_VIEW(TicketViewsContainer, SceneRoot::World, 0);

List<Handle<TicketsBarView>> TicketViewsContainer::Views() const {
    return Node::World().GetAllInChildren<TicketsBarView>();
}

}  // namespace Code
