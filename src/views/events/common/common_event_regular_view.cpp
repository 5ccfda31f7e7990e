#include "views/events/common/common_event_regular_view.h"

#include "ui/kit/kit.h"
#include "views/events/event_info_view.h"

namespace Code {

REGISTER_TEMPLATE(CommonEventRegularView);
REGISTER_TEMPLATE_AS(EventInfoView, "GridEventInfoView", [](EventInfoView& view) {
    view.Build("grid_event.title", {{"emoji/framed-picture", "grid_event.step1"},
                                    {"emoji/check-mark-button", "grid_event.step2"},
                                    {"emoji/wrapped-gift", "grid_event.step3"}});
});

namespace {

constexpr float GridFade = 50;
/// Under the gifts the rows slip away beneath a bar of the same ground, which a short shade leaves reading as a cut.
constexpr float GridTopFade = 120;

}  // namespace

void CommonEventRegularView::Build() {
    const auto scroll = Kit::ScrollArea(Kit::Place(this).Fill());
    ScrollView = scroll;
    // The grid runs on under the gifts and under the menu's bar: its rows fade out there instead of being cut.
    Kit::EdgeFades(scroll, Theme::Ground, GridTopFade, GridFade);
}

}  // namespace Code
