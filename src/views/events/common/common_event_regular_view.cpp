#include "views/events/common/common_event_regular_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(CommonEventRegularView);

void CommonEventRegularView::Build() {
    ScrollView = Kit::ScrollArea(Kit::Place(this).Fill());
}

}  // namespace Code
