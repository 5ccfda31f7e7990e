#include "views/events/common/common_event_header_view.h"

#include "ui/kit/kit.h"
#include "ui/widgets/calendar_rewards_progress_view.h"

namespace Code {

REGISTER_TEMPLATE(CommonEventHeaderView);

void CommonEventHeaderView::Build() {
    const Kit::Box sheet = BuildEventWindow();
    const auto column = Kit::Group(sheet, "Column").Fill().AsColumn();
    const auto about = Kit::Group(column, "About").FillWidth().HugHeight().AsColumn().Padding(Theme::Margin, 30);
    _about = about;
    _description = Kit::Paragraph(about, {}, Theme::Body.In(Theme::Ink)).TextAligned(TextAlign::Center);
    RewardsProgress = Kit::View<CalendarRewardsProgressView>(column);
    ContentRt = Kit::Group(column, "Body").FillWidth().Grow();
}

void CommonEventHeaderView::ToggleInfoButton(bool isVisible) {
    _infoButton->SetActive(isVisible);
}

void CommonEventHeaderView::SetDescription(std::string_view term) {
    _about->SetActive(!term.empty());
    _description->SetTerm(term);
    Layout::Refresh(Self());
}

}  // namespace Code
