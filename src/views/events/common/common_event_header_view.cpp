#include "views/events/common/common_event_header_view.h"

#include "ui/kit/kit.h"
#include "ui/widgets/calendar_rewards_progress_view.h"

namespace Code {

REGISTER_TEMPLATE(CommonEventHeaderView);

namespace {

constexpr float FoundWidth = 250;
constexpr float FoundGap = 20;
/// The hint under the event's words stands a little apart, a line of its own rather than the words' last.
constexpr float HintGap = 12;

}  // namespace

void CommonEventHeaderView::Build() {
    const Kit::Box sheet = BuildEventWindow();
    const auto column = Kit::Group(sheet, "Column").Fill().AsColumn();
    const auto about = Kit::Group(column, "About").FillWidth().HugHeight().AsColumn(HintGap).Padding(Theme::Margin, 30);
    _about = about;
    _description = Kit::Paragraph(about, {}, Theme::Body.In(Theme::Ink)).TextAligned(TextAlign::Center);
    // A grid has no play button: the way on is a tap on one of its pictures, and the line under the words says so.
    _tapHint = Kit::Paragraph(about, "common_event.hint", Theme::Caption).TextAligned(TextAlign::Center);
    _tapHint->SetActive(false);
    // How many of the event's pictures are found stands at the start of the bar, against the counts of its gifts.
    const auto gifts = Kit::Group(column, "Gifts").Size(Theme::ContentWidth, CalendarRewardsProgressView::Height);
    _found = Kit::Pill(gifts, Sprite()).Width(FoundWidth).Left().AtY(CalendarRewardsProgressView::BarY);
    RewardsProgress =
        Kit::View<CalendarRewardsProgressView>(gifts, Theme::ContentWidth - FoundWidth - FoundGap).Right();
    ContentRt = Kit::Group(column, "Body").FillWidth().Grow();
}

void CommonEventHeaderView::SetFound(int found, int total) {
    _found->Icon->Sprite = Hero();
    _found->Caption->SetText(Format("{0}/{1}", found, total));
}

void CommonEventHeaderView::SetDescription(std::string_view term, bool tapToPlay) {
    _about->SetActive(!term.empty() || tapToPlay);
    _description->SetActive(!term.empty());
    _description->SetTerm(term);
    _tapHint->SetActive(tapToPlay);
    Layout::Refresh(Self());
}

}  // namespace Code
