#include "views/events/common/common_event_regular_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(CommonEventRegularView);

namespace {

constexpr float GridFade = 50;

}  // namespace

void CommonEventRegularView::Build() {
    const auto scroll = Kit::ScrollArea(Kit::Place(this).Fill());
    ScrollView = scroll;
    // The grid runs on under the gifts and under the menu's bar: its rows fade out there instead of being cut.
    Kit::EdgeFades(scroll, Theme::Ground, GridFade, GridFade);
}

}  // namespace Code
