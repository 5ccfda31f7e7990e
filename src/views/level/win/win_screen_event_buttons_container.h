#pragma once

#include "foundation/pools/object_pool.h"
#include "views/level/win/widget_column_view.h"

namespace Code {

class BookEventWinButtonView;
class DiggingEventWinButtonView;
class PassEventWinButtonView;

/// The win screen's column of buttons that lead to running events. An event's presenter spawns its button into its
/// slot with `Spawn`, and at clean-up vacates the slot with `Vacate` and recycles the button.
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

    /// A new button of its kind in `slot`, under the column and in its row.
    template <class T>
    Handle<T> Spawn(Handle<T>& slot) {
        slot = ObjectPool::CreatePoolAndSpawn(Template<T>(NameOf<T>()), GroupRt());
        PlaceRows();
        return slot;
    }
    /// Empties `slot` if it holds `button`, and closes the column up; the button is the caller's to recycle.
    template <class T>
    void Vacate(Handle<T>& slot, const Handle<T>& button) {
        if (slot == button) slot = nullptr;
        OnRemoveButton();
    }

private:
    List<Handle<Node>> FilledSlots() const;
};

}  // namespace Code
