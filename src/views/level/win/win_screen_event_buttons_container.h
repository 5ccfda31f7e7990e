#pragma once

#include "views/level/win/widget_column_view.h"

namespace Code {

class BookEventWinButtonView;
class DiggingEventWinButtonView;
class PassEventWinButtonView;

/// The win screen's column of buttons that lead to running events. An event spawns its button under `GroupRt()` and
/// fills its slot; at clean-up it empties the slot and calls `OnRemoveButton`.
class WinScreenEventButtonsContainer : public WidgetColumnView {
public:
    Handle<Code::BookEventWinButtonView> BookEventWinButtonView;
    Handle<Code::PassEventWinButtonView> PassEventWinButtonView;
    Handle<Code::DiggingEventWinButtonView> DiggingEventWinButtonView;

    void Build();

    Handle<Node> GroupRt() const { return Self(); }
    int ViewsCount() const { return FilledSlots().Count(); }
    List<Handle<Node>> Refresh() override;
    void PlaceRows() override;
    /// The buttons below close up on an emptied slot, also once the column has appeared.
    void OnRemoveButton() override;

private:
    List<Handle<Node>> FilledSlots() const;
};

}  // namespace Code
