#pragma once

#include "events/lines/lines_event_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class MetaStateMachine;

/// Puts the Lines event's map on the menu, as the event asks.
class LinesEventPresenter : public Service, public ILinesEventScreens {
public:
    bool OpenWindow(Ref<LinesEvent> event, Ref<LinesEventProgress> progress) override;

private:
    MetaStateMachine& _menu = Inject();
};

}  // namespace Code
