#pragma once

#include "views/level/win/widget_column_view.h"

namespace Code {

/// A column of the icons of running offers.
// UNFINISHED: the icons, AddOfferView and RemoveOfferView
class OffersContainerView : public WidgetColumnView {
public:
    void Build() { Self().SetSize({WidgetSize, WidgetSize}); }
    int ViewsCount() const { return 0; }

private:
    List<Handle<Node>> Refresh() override { return {}; }
};

}  // namespace Code
