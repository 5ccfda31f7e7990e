#include "ui/kit/tab_strip.h"

#include <algorithm>

#include "engine/ui/scroll_rect.h"
#include "ui/kit/frames.h"
#include "ui/kit/theme.h"

namespace Code::Kit {

void TabStrip::Add(Handle<Node> tab, Handle<Label> caption) {
    tab->SetAnchors({0, 0.5f}, {0, 0.5f});
    tab->SetPivot({0, 0.5f});
    if (!tab->Get<SizedByItsText>()) tab->Add<SizedByItsText>();
    const Handle<PushButton> button = tab->GetInChildren<PushButton>();
    _tabs.Add({tab, caption, button && button->Face ? Handle<Node>(button->Face->Self()) : Handle<Node>()});
    _arrangedFor.Clear();
}

// What the layout depends on: the row's width and each tab's words. Which tab is open moves none of them.
List<float> TabStrip::Signature() const {
    List<float> signature{Self().Width()};
    for (const Tab& tab : _tabs) signature.Add(tab.Caption->PreferredWidth());
    return signature;
}

bool TabStrip::IsArrangedForNow() const {
    // Compared in place, so that a frame in which nothing changed allocates nothing.
    if (_arrangedFor.Count() != _tabs.Count() + 1 || _arrangedFor[0] != Self().Width()) return false;
    for (int i = 0; i < _tabs.Count(); ++i) {
        if (_arrangedFor[i + 1] != _tabs[i].Caption->PreferredWidth()) return false;
    }
    return true;
}

void TabStrip::LateUpdate() {
    if (!IsArrangedForNow()) Arrange();
}

void TabStrip::Arrange() {
    _arrangedFor = Signature();
    const int count = _tabs.Count();
    if (count == 0) return;
    const float gaps = static_cast<float>(count - 1);
    List<float> full, least;
    float fullSum = 0, leastSum = 0;
    for (const Tab& tab : _tabs) {
        const float words = tab.Caption->PreferredWidth();
        // A hair over the words at their least size, so that the label's fitting, which steps down by eighths of a
        // unit, lands on that size rather than the step below it.
        constexpr float FitSlack = 1;
        const float shrunk = std::min(words, words * LeastTextSize / tab.Caption->FontSize + FitSlack);
        full.Add(words + 2 * Inset);
        least.Add(shrunk + 2 * Inset);
        fullSum += full.Last();
        leastSum += least.Last();
    }
    // Where even the narrowest tabs need more, the gaps between them narrow too before the row has to scroll.
    const float narrowest = leastSum - 2 * static_cast<float>(count) * (Inset - LeastInset);
    const float over = narrowest - (Self().Width() - 2 * Side - Spacing * gaps);
    const float spacing =
        over > 0 && gaps > 0 ? std::max(std::min(LeastSpacing, Spacing), Spacing - over / gaps) : Spacing;
    const float room = Self().Width() - 2 * Side - spacing * gaps;
    // Crowded beyond what shrinking the words gives, the tabs give up some of the room beside their words, so that
    // the row still stands in full. Where even that is too little, the row scrolls, as close as it stands at its
    // most crowded, so that the least of it waits out of sight, rather than shrink the words any further.
    const float inset = std::max(LeastInset, Inset - std::max(0.f, leastSum - room) / (2 * static_cast<float>(count)));
    List<float> widths, captionInsets;
    for (int i = 0; i < count; ++i) {
        if (fullSum <= room) {
            // Room to spare is shared evenly, so that short words get as wide a tab as long ones do more of.
            widths.Add(full[i] + (room - fullSum) / static_cast<float>(count));
        } else if (leastSum <= room) {
            const float share = (room - leastSum) / (fullSum - leastSum);
            widths.Add(least[i] + share * (full[i] - least[i]));
        } else {
            widths.Add(least[i] - 2 * (Inset - inset));
        }
        captionInsets.Add(inset);
    }
    List<float> captionLefts = captionInsets, captionRights = captionInsets;
    // The words at the row's ends want more room beside them than the layout gave them, clear of its round ends by the
    // room asked for. Where the row holds the words at their size, the other sides give it of theirs, each as much as
    // it has over the least, so that no word runs into the row's end where a language's words fill the row. The open
    // pill's own room asks for none of theirs (see `WidenOpenPill`), so that no words move as another tab opens.
    const bool shrunk = fullSum > room && leastSum <= room;
    if (!shrunk) {
        const auto words = [&](int i) { return (fullSum <= room ? full[i] : least[i]) - 2 * Inset; };
        List<float> sides, wants;
        for (int i = 0; i < count; ++i) {
            sides.Add((widths[i] - words(i)) / 2);
            sides.Add(sides.Last());
            wants.Add(i == 0 ? EndInset : 0.f);
            wants.Add(i == count - 1 ? EndInset : 0.f);
        }
        float wanted = 0, spare = 0;
        for (int side = 0; side < sides.Count(); ++side) {
            wanted += std::max(0.f, wants[side] - sides[side]);
            spare += std::max(0.f, sides[side] - std::max(wants[side], LeastInset));
        }
        if (wanted > 0 && spare > 0) {
            const float taken = std::min(wanted, spare);
            for (int side = 0; side < sides.Count(); ++side) {
                const float lacking = std::max(0.f, wants[side] - sides[side]);
                const float over = std::max(0.f, sides[side] - std::max(wants[side], LeastInset));
                sides[side] += lacking * taken / wanted - over * taken / spare;
            }
            for (int i = 0; i < count; ++i) {
                const float left = sides[2 * i], right = sides[2 * i + 1];
                widths[i] = words(i) + left + right;
                // A hair of room over the words, so that the label's fitting keeps them at their size; the words
                // stand off the middle of their tab where one side has more room than the other.
                constexpr float Hair = 0.5f;
                const float nearer = std::min(left, right);
                const float off = nearer - std::min(captionInsets[i], nearer - Hair);
                captionLefts[i] = left - off;
                captionRights[i] = right - off;
            }
        }
    }
    float x = Side;
    for (int i = 0; i < count; ++i) {
        _tabs[i].Node->SetWidth(widths[i]);
        Place(_tabs[i].Caption->Self()).FillWidth(captionLefts[i], captionRights[i]);
        _tabs[i].Node->SetAnchoredPosition({x, 0});
        // The words stand in the middle of the room their caption leaves them.
        const float words = (fullSum <= room ? full[i] : least[i]) - 2 * Inset;
        const float left = captionLefts[i] + (widths[i] - captionLefts[i] - captionRights[i] - words) / 2;
        _tabs[i].Sides = {left, widths[i] - words - left};
        x += widths[i] + spacing;
    }
    Content->SetWidth(std::max(Self().Width(), x - spacing + Side));
    if (_revealed >= 0) Reveal(_revealed);
}

// Where the row is too crowded for every tab to keep the open pill's room beside its words, the open pill reaches into
// its neighbours' room instead, short of their words by the least a crowded tab keeps, and at the row's ends no
// further than the track: so its words, and all the others, stay where they stand.
void TabStrip::WidenOpenPill() {
    for (int i = 0; i < _tabs.Count(); ++i) {
        const Tab& tab = _tabs[i];
        if (!tab.Pill) continue;
        float left = 0, right = 0;
        if (i == _revealed && OpenInset > Inset) {
            const float leftRoom = i == 0 ? Side : _tabs[i - 1].Sides.y - LeastInset;
            const float rightRoom = i == _tabs.Count() - 1 ? Side : _tabs[i + 1].Sides.x - LeastInset;
            left = std::clamp(OpenInset - tab.Sides.x, 0.f, std::max(leftRoom, 0.f));
            right = std::clamp(OpenInset - tab.Sides.y, 0.f, std::max(rightRoom, 0.f));
        }
        Place(tab.Pill).FillWidth(-left, -right);
    }
}

void TabStrip::Reveal(int index) {
    _revealed = index;
    WidenOpenPill();
    if (index < 0 || index >= _tabs.Count()) return;
    const float view = Self().Width(), length = Content->Width();
    ScrollRect& scroll = *Self().Get<ScrollRect>();
    // A row that fits again, as after the language changed, stands at its start at once, not where it was scrolled.
    if (length <= view) return scroll.SetHorizontalNormalizedPosition(0);
    float offset = scroll.HorizontalNormalizedPosition() * (length - view);
    const Node& tab = *_tabs[index].Node;
    const float left = tab.AnchoredPosition().x - Side, right = tab.AnchoredPosition().x + tab.Width() + Side;
    if (left < offset) offset = left;
    if (right > offset + view) offset = right - view;
    scroll.SetHorizontalNormalizedPosition(std::clamp(offset / (length - view), 0.f, 1.f));
}

Item<TabStrip> TabRow(Box parent, Handle<Image> ground, float spacing) {
    constexpr float FadeWidth = 72;
    const Item<ScrollRect> scroll = ScrollArea(parent, Axis::Horizontal).FillWidth(Theme::Margin);
    // Over the tabs, at the clip's own sides.
    SideFades(scroll, Box(scroll.Root), ground, FadeWidth);
    const Handle<TabStrip> strip = scroll.With<TabStrip>();
    strip->Spacing = spacing;
    strip->Content = scroll->Content;
    return {strip, scroll};
}

Item<TabStrip> SegmentRow(Box parent, Handle<Image> ground) {
    const Item<TabStrip> row = TabRow(parent, ground, 0);
    // Behind the segments, as long as they run; a segment's words keep their room at its sides, so the segments need
    // no gaps between them.
    Rounded(row->Content, Theme::Line, Theme::FullyRound).Named("Track").Fill();
    row->LeastSpacing = 0;
    // With no gaps to give, a crowded row of segments takes the room beside its words instead, the closed ones' first:
    // the open pill keeps the kit's gap beside its word where they can spare it, their words no closer to the next
    // than a crowded row of tabs keeps its words to their pills' ends. Nor do its words shrink, so that they read at
    // one size on every screen and in every language. That room is a little narrower than a tab's, which the pill's
    // round ends leave clear at the words' height, so that five segments of long words still stand in one row.
    row->Inset = SegmentInset;
    row->OpenInset = Theme::Gap;
    // The words at the track's ends keep as clear of its round ends as the open pill's do of its own, where the row has
    // the room: the words of a full row no longer run up to the end of the track.
    row->EndInset = Theme::Gap;
    row->LeastTextSize = SegmentTextSize;
    row->Side = (SegmentTrackHeight - SegmentHeight) / 2;
    return row;
}

}  // namespace Code::Kit
