#include "views/events/common/common_event_header_view.h"

#include "meta/calendar/calendar_rewards_progress_view.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(CommonEventHeaderView);

void CommonEventHeaderView::Build() {
    const Kit::Box sheet = BuildEventWindow();
    ContentRt = Kit::Group(sheet, "Body").Fill().FillHeight(CalendarRewardsProgressView::Height, 0);
    RewardsProgress = Kit::View<CalendarRewardsProgressView>(sheet).Top();
}

void CommonEventHeaderView::ToggleInfoButton(bool isVisible) {
    _infoButton->SetActive(isVisible);
}

}  // namespace Code
