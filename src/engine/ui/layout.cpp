/*
 * Gathers the layout groups and size fitters below a node, children before parents, and runs them
 * in rounds until one changes nothing or the limit of rounds is reached. In its turn a fitter sets
 * its node's size from what the parts on it prefer, and then the group on the same node places the
 * children. Each group keeps a hash of what its last arrangement rested on, so an unchanged one
 * leaves its children alone. Groups report a preferred length of their own, which is how a size
 * travels up through nested layouts.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/text/label.h"
#include "engine/ui/canvas_walk.h"

namespace Engine {
namespace {

// Smaller differences count as no change, so that rounding alone can't keep the rounds going.
constexpr float SizeTolerance = 0.01f;
// Stops layouts that keep changing each other's sizes from looping for ever.
constexpr int MaxRounds = 12;

bool Stretches(const Node& node, int axis) {
    return node.AnchorMin()[axis] != node.AnchorMax()[axis];
}

// Takes the largest wish among the node's UI parts, and 0 when there are none or they ask for
// less.
float PreferredOf(const Node& node, Axis axis) {
    float length = 0;
    for (const Behaviour* behaviour : node.Behaviours()) {
        if (behaviour->IsUiPart())
            length = std::max(length, static_cast<const UiBehaviour*>(behaviour)->Preferred(axis));
    }
    return length;
}

// Says whether the length changed.
bool SetLength(Node& node, int axis, float length) {
    // The size delta is moved by the difference rather than set to the length, since under
    // stretched anchors it isn't the size itself. A node 100 wide with a delta of -20 gets a delta
    // of 10 to become 130 wide.
    const float growth = length - node.Size()[axis];
    if (std::abs(growth) < SizeTolerance) return false;
    Vector2 size = node.SizeDelta();
    size[axis] += growth;
    node.SetSizeDelta(size);
    return true;
}

// Gives a child a length, `inset` from its parent's left or top edge.
void Place(Node& child, int axis, float inset, float length) {
    Vector2 min = child.AnchorMin(), max = child.AnchorMax();
    Vector2 size = child.SizeDelta(), position = child.AnchoredPosition();
    const float pivot = child.Pivot()[axis];
    // Both anchors go to the left or top edge, so the length no longer follows the parent's.
    // Vertical positions grow upward, hence the negative ones below: an inset of 10, a length of
    // 40 and a pivot of 0.25 give 20 across, but -40 down.
    min[axis] = max[axis] = axis == 0 ? 0 : 1;
    size[axis] = length;
    position[axis] = axis == 0 ? inset + length * pivot : -inset - length * (1 - pivot);
    child.SetAnchors(min, max).SetSizeDelta(size).SetAnchoredPosition(position);
}

float PaddingBefore(const Padding& padding, int axis) {
    return axis == 0 ? padding.Left : padding.Top;
}

float PaddingAlong(const Padding& padding, int axis) {
    return axis == 0 ? padding.Left + padding.Right : padding.Top + padding.Bottom;
}

// The inset at which a group's alignment puts something of a length.
float AlignedInset(const LayoutGroup& group, int axis, float length) {
    // With a width of 300, padding of 10 on both sides and a length of 200, 80 is spare, and
    // centred alignment gives an inset of 50. Something too long makes the spare room negative and
    // sticks out by the same shares.
    const float spare = group.Self().Size()[axis] - PaddingAlong(group.Padding, axis) - length;
    // Vertical alignment counts from the bottom but insets from the top, so it is turned round.
    const float share = axis == 0 ? group.ChildAlignment.x : 1 - group.ChildAlignment.y;
    return PaddingBefore(group.Padding, axis) + spare * share;
}

// Calls `visit` with each child that a group places, and its flexible share.
template <class Visit>
void ForEachMember(const LayoutGroup& group, Visit visit) {
    for (Node* child : group.Self().Children()) {
        if (!child->ActiveSelf()) continue;
        const LayoutElement* element = CanvasWalk::FirstEnabled<LayoutElement>(*child);
        // A child without an element still takes part, with no flexible share.
        if (!element || !element->IgnoreLayout) visit(*child, element ? element->Flexible : 0.f);
    }
}

int MemberCount(const LayoutGroup& group) {
    int count = 0;
    ForEachMember(group, [&](Node&, float) { ++count; });
    return count;
}

// The length of some equal items with gaps between them but none after the last. With a length of
// 0 it gives the gaps alone: three items spaced by 10 make 20.
float Span(int count, float length, float spacing) {
    return count == 0 ? 0 : static_cast<float>(count) * (length + spacing) - spacing;
}

// The rotation makes the order of the values count, so children that swap places change the hash.
uint64_t Mix(uint64_t hash, uint64_t value) {
    return (std::rotl(hash, 23) ^ value) * 0x9E3779B97F4A7C15;
}

uint64_t Mix(uint64_t hash, std::initializer_list<float> values) {
    // Values are rounded to sixteenths, so tiny drifts mostly go unseen: 10.01 hashes like 10, but
    // 10.05 doesn't.
    for (const float value : values) hash = Mix(hash, static_cast<uint64_t>(std::llround(value * 16)));
    return hash;
}

bool IsHiddenByCanvas(const Node& node) {
    const Handle<Canvas> canvas = node.Get<Canvas>();
    return canvas && !canvas->Enabled();
}

// Children come before their parent.
void Collect(Node& node, bool shownOnly, std::vector<ShownLayouts::Entry>& entries) {
    for (Node* child : node.Children()) {
        if (child->ActiveSelf() && !(shownOnly && IsHiddenByCanvas(*child))) Collect(*child, shownOnly, entries);
    }
    const ShownLayouts::Entry entry{CanvasWalk::FirstEnabled<ContentSizeFitter>(node),
                                    CanvasWalk::FirstEnabled<LayoutGroup>(node)};
    if (entry.Fitter || entry.Group) entries.push_back(entry);
}

// The layouts lie apart on the heap, and a round would wait on the memory at each: each is asked for a few entries
// before its turn, and its node once its own address has come.
constexpr std::size_t LayoutLookAhead = 8;

void PrefetchLayout(const Behaviour* layout) {
    if (layout) __builtin_prefetch(layout);
}

void PrefetchLayoutNode(const Behaviour* layout) {
    if (layout) layout->Self().Prefetch();
}

// Sizes flow up from the children in one round, but widths flow down to them one level a round.
void SettleAll(const std::vector<ShownLayouts::Entry>& entries) {
    bool changed = true;
    for (int round = 0; changed && round < MaxRounds; ++round) {
        changed = false;
        for (std::size_t index = 0; index < entries.size(); ++index) {
            if (index + LayoutLookAhead < entries.size()) {
                PrefetchLayout(entries[index + LayoutLookAhead].Fitter);
                PrefetchLayout(entries[index + LayoutLookAhead].Group);
            }
            if (index + LayoutLookAhead / 2 < entries.size()) {
                PrefetchLayoutNode(entries[index + LayoutLookAhead / 2].Fitter);
                PrefetchLayoutNode(entries[index + LayoutLookAhead / 2].Group);
            }
            const auto [fitter, group] = entries[index];
            // The fitter goes first so that the group arranges within the new size. `|=` doesn't
            // short-circuit, so the group gets its turn even when the fitter has already changed
            // something.
            changed |= fitter && fitter->Fit();
            changed |= group && group->ArrangeIfChanged();
        }
    }
}

const ContentSizeFitter* HuggingFitter(const Node& node, int axis) {
    const ContentSizeFitter* fitter = CanvasWalk::FirstEnabled<ContentSizeFitter>(node);
    return fitter && (axis == 0 ? fitter->FitWidth : fitter->FitHeight) ? fitter : nullptr;
}

float HuggedLength(const Node& node, const ContentSizeFitter& fitter, int axis) {
    return Clamp(PreferredOf(node, static_cast<Axis>(axis)), fitter.MinSize[axis], fitter.MaxSize[axis]);
}

// A label that hugs its text in a row or column of a fixed length shares the room that its fixed siblings leave with
// the other such labels, in proportion to what each would take, so that none pushes the row past its ends: it
// shrinks its text instead. In a row that hugs its children, or with room enough, it takes all it wants.
float RoomInFlow(const Node& node, int axis, float wanted) {
    const Handle<Node> parent = node.Parent();
    // A parent that hugs its children gets its length from them, so it has no fixed room to share
    // out.
    if (!parent || !CanvasWalk::FirstPart<const Label>(node) || HuggingFitter(*parent, axis)) return wanted;
    const auto* group = CanvasWalk::FirstEnabled<const LinearLayoutGroup>(*parent);
    if (!group || IndexOf(group->Direction) != axis) return wanted;
    const LayoutElement* own = CanvasWalk::FirstEnabled<LayoutElement>(node);
    if (own && (own->IgnoreLayout || own->Flexible > 0)) return wanted;

    // Say a row of 300 with gaps of 10 holds a fixed child of 80 and labels that want 150 and 100.
    // The room is 300 - 20 - 80 = 200 and the labels want 250, so they get 120 and 80, which fills
    // the row exactly.
    float room =
        parent->Size()[axis] - PaddingAlong(group->Padding, axis) - Span(MemberCount(*group), 0, group->Spacing);
    float shared = 0;
    ForEachMember(*group, [&](Node& member, float flexible) {
        if (flexible > 0) return;
        // Fitted siblings count with the length they want, not their present one. Each label thus
        // finds the same total, whichever was fitted first and however far they have already
        // shrunk.
        const ContentSizeFitter* fitter = HuggingFitter(member, axis);
        if (fitter && CanvasWalk::FirstPart<const Label>(member)) {
            shared += HuggedLength(member, *fitter, axis);
        } else {
            room -= fitter ? HuggedLength(member, *fitter, axis) : member.Size()[axis];
        }
    });
    // The test for a shared length of 0 also guards the division. When the fixed siblings alone
    // overfill the row, the labels get 0 rather than a negative length.
    return shared <= room || shared <= 0 ? wanted : wanted * std::max(0.f, room) / shared;
}

}  // namespace

void ShownLayouts::Settle(Node& root) {
    // The entries are plain pointers, so keeping them relies on the branch version changing
    // whenever a layout below the root comes, goes or is hidden.
    if (std::exchange(_branchVersion, root.BranchVersion()) != root.BranchVersion()) {
        _entries.clear();
        Collect(root, true, _entries);
    }
    SettleAll(_entries);
}

void Layout::Refresh(Node& node) {
    std::vector<ShownLayouts::Entry> entries;
    // Branches under a disabled canvas are settled too, so that they can be measured before they
    // show.
    Collect(node, false, entries);
    SettleAll(entries);
}

// The first pass settles the children's sizes, which the arrangement reads. The second lets
// layouts further in respond to the sizes that the arrangement gave them.
void LayoutGroup::Rebuild() {
    Layout::Refresh(Self());
    Arrange();
    _arranged = Signature();
    Layout::Refresh(Self());
}

bool LayoutGroup::ArrangeIfChanged() {
    if (Signature() == _arranged) return false;
    Arrange();
    // Hashed again after arranging, because that may resize children. The earlier hash would make
    // the group see its own work as a change.
    _arranged = Signature();
    return true;
}

// Covers whatever should cause a new arrangement: the group's size and settings, and its members
// with their order, sizes and shares. Positions are left out, so moving a child doesn't make the
// group pull it back.
uint64_t LayoutGroup::Signature() const {
    const Vector2 own = Self().Size();
    uint64_t hash = Mix(SettingsHash(), {own.x, own.y, Padding.Left, Padding.Right, Padding.Top, Padding.Bottom,
                                         ChildAlignment.x, ChildAlignment.y});
    ForEachMember(*this, [&](Node& child, float flexible) {
        const Vector2 size = child.Size();
        // A pooled child that has been away and come back counts as a new one.
        const LifeId use = child.CurrentUse().Life();
        hash = Mix(Mix(hash, uint64_t{use.Generation} << 32 | use.Slot), {size.x, size.y, flexible});
    });
    return hash;
}

float LinearLayoutGroup::Preferred(Axis axis) const {
    const int index = IndexOf(axis);
    float total = 0, largest = 0;
    ForEachMember(*this, [&](Node& child, float flexible) {
        // A flexible child adds only its gap along the direction, since its length comes from what
        // is left over. Across it, a stretched child counts by what its parts prefer, as its
        // present size follows from the group's own.
        if (flexible == 0) total += child.Size()[index];
        largest = std::max(largest, Stretches(child, index) ? PreferredOf(child, axis) : child.Size()[index]);
    });
    return PaddingAlong(Padding, index) + (axis == Direction ? total + Span(MemberCount(*this), 0, Spacing) : largest);
}

void LinearLayoutGroup::Arrange() {
    // Comes first, as it sets the flexible lengths that the total below adds up.
    ShareSpareRoom();
    const int axis = IndexOf(Direction);
    float total = Span(MemberCount(*this), 0, Spacing);
    ForEachMember(*this, [&](Node& child, float) { total += child.Size()[axis]; });

    const float start = AlignedInset(*this, axis, total);
    float used = 0;
    ForEachMember(*this, [&](Node& child, float) {
        const float length = child.Size()[axis];
        // Reversed, the first child goes to the far end. Lengths of 50 and 70 with a gap of 10
        // total 130, so they start at 80 and 0.
        Place(child, axis, start + (ReverseArrangement ? total - used - length : used), length);
        PlaceAcross(child);
        used += length + Spacing;
    });
}

void LinearLayoutGroup::ShareSpareRoom() {
    const int axis = IndexOf(Direction);
    // The preferred length leaves flexible children out, so this is all the room they have
    // together. If 260 is spare, shares of 1 and 3 get 65 and 195; if nothing is, they shrink to
    // 0.
    const float spare = std::max(0.f, Self().Size()[axis] - Preferred(Direction));
    float shares = 0;
    ForEachMember(*this, [&](Node&, float flexible) { shares += flexible; });
    ForEachMember(*this, [&](Node& child, float flexible) {
        if (flexible > 0) SetLength(child, axis, spare * flexible / shares);
    });
}

void LinearLayoutGroup::PlaceAcross(Node& child) const {
    const int axis = 1 - IndexOf(Direction);
    if (!Stretches(child, axis)) {
        const float length = child.Size()[axis];
        Place(child, axis, AlignedInset(*this, axis, length), length);
        return;
    }
    Vector2 size = child.SizeDelta(), position = child.AnchoredPosition();
    // For anchors on the group's opposite edges, a negative delta cuts the padding off. With 10 on
    // the left, 20 on the right and a centred pivot, the delta is -30 and the position 10 - 15 =
    // -5.
    size[axis] = -PaddingAlong(Padding, axis);
    position[axis] = (axis == 0 ? Padding.Left : Padding.Bottom) + size[axis] * child.Pivot()[axis];
    child.SetSizeDelta(size);
    child.SetAnchoredPosition(position);
}

// The direction is constant and the base class hashes padding and alignment, so only these two are
// left. A new setting that affects the arrangement must be added here.
uint64_t LinearLayoutGroup::SettingsHash() const {
    return Mix(ReverseArrangement ? 2 : 1, {Spacing});
}

float GridLayoutGroup::Preferred(Axis axis) const {
    const int index = IndexOf(axis);
    const int columns = std::max(1, ConstraintCount);
    // Rows are rounded up, so 7 members in 3 columns need 3. The width counts every column, even
    // with too few members to fill one row.
    const int cells = axis == Axis::Horizontal ? columns : (MemberCount(*this) + columns - 1) / columns;
    return PaddingAlong(Padding, index) + Span(cells, CellSize[index], Spacing[index]);
}

void GridLayoutGroup::Arrange() {
    const int columns = std::max(1, ConstraintCount);
    const int count = MemberCount(*this);
    // The padding is taken off because `AlignedInset` subtracts it itself.
    const float top = AlignedInset(*this, 1, PreferredHeight() - PaddingAlong(Padding, 1));
    const Vector2 step = CellSize + Spacing;
    int index = 0;
    ForEachMember(*this, [&](Node& child, float) {
        const int row = index / columns, column = index % columns;
        // With 7 members in 3 columns, the last row holds 1. If cells are 100 wide with gaps of 10
        // in a width of 320, it starts at 110 when centred, where full rows start at 0.
        const int inRow = AlignLastRow ? std::min(columns, count - row * columns) : columns;
        const float left = AlignedInset(*this, 0, Span(inRow, CellSize.x, Spacing.x));
        Place(child, 0, left + static_cast<float>(column) * step.x, CellSize.x);
        Place(child, 1, top + static_cast<float>(row) * step.y, CellSize.y);
        ++index;
    });
}

uint64_t GridLayoutGroup::SettingsHash() const {
    // Doubling the count leaves the lowest bit for the flag, so no two settings share a number.
    return Mix(2 * ConstraintCount + AlignLastRow, {CellSize.x, CellSize.y, Spacing.x, Spacing.y});
}

bool ContentSizeFitter::Fit() {
    const auto fit = [this](Axis axis) {
        const int index = IndexOf(axis);
        return SetLength(Self(), index, RoomInFlow(Self(), index, HuggedLength(Self(), *this, index)));
    };
    // The width is set first, so that a preferred height that depends on it sees the new one. Two
    // separate results make sure that a changed width doesn't skip the height.
    const bool widthChanged = FitWidth && fit(Axis::Horizontal);
    const bool heightChanged = FitHeight && fit(Axis::Vertical);
    return widthChanged || heightChanged;
}

}  // namespace Engine
