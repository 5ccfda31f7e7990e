#pragma once

#include "engine/ui/image.h"
#include "engine/ui/ui_behaviour.h"
#include "ui/kit/box.h"
#include "ui/kit/buttons.h"

namespace Code::Kit {

/// A row of tabs that always stands on one line. Each tab takes the width that its words need, and the tabs share
/// what the row has to spare. Where they need more than the row has, their words shrink, by a hair at most, and then
/// the room beside the words narrows, and then the gaps between the tabs; where even that is too wide, the row runs
/// on past its sides, and scrolls sideways.
class TabStrip : public UiBehaviour {
public:
    TabStrip() { PauseWhileHidden(); }

    float Spacing = 16;
    /// As narrow as the gaps between tabs get where the row is crowded, before the row would have to scroll.
    float LeastSpacing = 5;
    /// The room each tab keeps on either side of its words.
    float Inset = 20;
    /// As little of that room as a tab keeps where the row is crowded, before the row would have to scroll: enough
    /// that the words stay clear of the pill's round ends.
    float LeastInset = 12;
    /// Where more than `Inset`, the room that the open tab, the one last revealed, keeps on either side of its words,
    /// as a segment's pill round them. Any tab may open, and no words move as one does: every tab asks it, and where
    /// the row falls short, the open pill reaches into its neighbours' room, down to their `LeastInset`.
    float OpenInset = 0;
    /// Where more than the room beside a tab's words, what the words of the first and the last tab keep from the
    /// row's ends: where the row falls short of it, the others give it of theirs, down to `LeastInset`.
    float EndInset = 0;
    /// As small as the words get before the row would have to scroll.
    float LeastTextSize = LeastTabTextSize;
    /// The room at the row's ends, within which the tabs stand while they fit, and which a scrolled row keeps too.
    float Side = 0;
    /// The moving part, which the tabs stand in.
    Handle<Node> Content;

    /// A tab, from the left, and the words it shows.
    void Add(Handle<Node> tab, Handle<Label> caption);
    /// Places the tabs now, rather than at the end of the frame.
    void Arrange();
    /// Scrolls the row, if it must, until that tab is in full view; with an `OpenInset`, it is the open one.
    void Reveal(int index);

protected:
    void LateUpdate() override;

private:
    struct Tab {
        Handle<Node> Node;
        Handle<Label> Caption;
        /// A segment's pill, which the open one may widen past its tab.
        Handle<Engine::Node> Pill;
        /// The room beside its words, left and right.
        Vector2 Sides{};
    };
    List<Tab> _tabs;
    List<float> _arrangedFor;
    int _revealed = -1;

    List<float> Signature() const;
    bool IsArrangedForNow() const;
    void WidenOpenPill();
};

/// A strip of tabs across its parent within the column's margins: put the tabs into its `Content`, and `Add` each.
/// Where the tabs run on past the margins, the strip's ends fade into `ground`, the picture behind it, so that what
/// goes on reads as more rather than as cut.
Item<TabStrip> TabRow(Box parent, Handle<Image> ground, float spacing = 16);
/// The same for a screen's sub-tabs, `Segment`s: they stand on one track that runs the row's length, as the sub-tabs of
/// a row that fits do on their `Theme::Line` pill.
Item<TabStrip> SegmentRow(Box parent, Handle<Image> ground);

}  // namespace Code::Kit
