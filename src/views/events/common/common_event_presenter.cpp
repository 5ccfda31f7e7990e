/*
 * Opens the common event's window on the menu and writes the level count on its card. A request
 * made while the window's state is active is dropped, along with its event and progress. FillCard
 * needs a CommonEventCardView, or the cast throws.
 */
#include "views/events/common/common_event_presenter.h"

#include "events/common/common_event.h"
#include "meta/meta_state_machine.h"
#include "views/events/common/common_event_card_view.h"
#include "views/events/common/common_event_main_state.h"

namespace Code {

REGISTER_SERVICE(CommonEventPresenter, ICommonEventScreens);

void CommonEventPresenter::OpenWindow(Ref<CommonEvent> event, Ref<CommonEventProgress> progress,
                                      std::string enterType) {
    if (_menu.IsIn<CommonEventMainState>()) return;
    _menu.Enter<CommonEventMainState>(CommonEventPayload{
        .Event = std::move(event), .Progress = std::move(progress), .EnterType = std::move(enterType)});
}

void CommonEventPresenter::FillCard(EventCardView& card, int levels) {
    dynamic_cast<CommonEventCardView&>(card).SetLevelsCount(levels);
}

}  // namespace Code
