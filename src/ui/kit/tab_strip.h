#pragma once

#include "engine/ui/ui_behaviour.h"
#include "ui/kit/box.h"

namespace Code::Kit {

/// A row of tabs that always stands on one line. Each tab takes the width that its words need, and the tabs share
/// what the row has to spare. Where they need more than the row has, their words shrink, down to the look's smallest
/// text; where even that is too wide, the row runs on past its sides, and scrolls sideways.
class TabStrip : public UiBehaviour {
public:
    float Spacing = 16;
    /// The room each tab keeps on either side of its words.
    float Inset = 20;
    /// The room at the row's ends, within which the tabs stand while they fit. Tabs that run on past it run to the
    /// row's edges, so that the cut says that there is more.
    float Side = 0;
    /// The moving part, which the tabs stand in.
    Handle<Node> Content;

    /// A tab, from the left, and the words it shows.
    void Add(Handle<Node> tab, Handle<Label> caption);
    /// Places the tabs now, rather than at the end of the frame.
    void Arrange();
    /// Scrolls the row, if it must, until that tab is in full view.
    void Reveal(int index);

protected:
    void LateUpdate() override;

private:
    struct Tab {
        Handle<Node> Node;
        Handle<Label> Caption;
    };
    List<Tab> _tabs;
    List<float> _arrangedFor;
    int _revealed = -1;

    List<float> Signature() const;
    bool IsArrangedForNow() const;
};

/// A strip of tabs that fills its parent: put the tabs into its `Content`, and `Add` each.
Item<TabStrip> TabRow(Box parent, float spacing = 16);

}  // namespace Code::Kit
