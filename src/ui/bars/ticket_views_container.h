#pragma once

#include "ui/view.h"

namespace Code {

class TicketsBarView;

/// Lists every tickets bar of the scene.
class TicketViewsContainer : public Behaviour {
public:
    void Build() {}
    List<Handle<TicketsBarView>> Views() const;
};

}  // namespace Code
