#pragma once

#include "events/common/common_event_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class MetaStateMachine;

/// Puts the common event's window on the menu and its figures on its card, as the event asks.
class CommonEventPresenter : public Service, public ICommonEventScreens {
public:
    void OpenWindow(Ref<CommonEvent> event, Ref<CommonEventProgress> progress, std::string enterType) override;
    void FillCard(EventCardView& card, int levels) override;

private:
    MetaStateMachine& _menu = Inject();
};

}  // namespace Code
