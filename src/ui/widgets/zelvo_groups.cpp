/*
 * Lays out a node's active children one after another along one axis, with a gap between them.
 * Each rebuild gathers those children afresh, picks a starting edge and a direction, and hands
 * both to one stacking routine. Sizes are read at that moment, so a later change of size or
 * activity shows only after another rebuild.
 */
#include "ui/widgets/zelvo_groups.h"

namespace Code {
namespace {

List<Node*> ActiveChildren(const Node& group) {
    return group.Children().Where([](const Node* child) { return child->ActiveSelf(); });
}

/// A gap follows every active child but the group's very last.
float TotalLength(const Node& group, Axis axis, float gap) {
    float total = 0;
    for (const Node* child : ActiveChildren(group)) {
        total += child->Size()[IndexOf(axis)] + (child == group.Children().Last() ? 0 : gap);
    }
    return total;
}

/// `direction` is 1 or -1.
void Stack(const List<Node*>& children, Axis axis, float start, float direction, float gap) {
    for (Node* child : children) {
        const float length = child->Size()[IndexOf(axis)];
        Vector2 position{0, 0};
        position[IndexOf(axis)] = start + direction * length / 2;
        child->SetAnchoredPosition(position);
        start += direction * (length + gap);
    }
}

}  // namespace

void ZelvoHorizontalGroup::Rebuild() const {
    Stack(ActiveChildren(Self()), Axis::Horizontal, -TotalLength(Self(), Axis::Horizontal, Padding) / 2, 1, Padding);
}

void ZelvoVerticalGroup::Rebuild() const {
    List<Node*> children = ActiveChildren(Self());
    if (Alignment == VerticalGroupAlignment::Center) {
        return Stack(children, Axis::Vertical, -TotalLength(Self(), Axis::Vertical, Spacing) / 2, 1, Spacing);
    }
    // Reverses only the local list, so the node's own child order stays as it was.
    if (IsReverse) std::ranges::reverse(children);
    const float direction = Alignment == VerticalGroupAlignment::Top ? -1 : 1;
    // Top starts at plus half the height and goes down; bottom starts at minus half and goes up.
    Stack(children, Axis::Vertical, -direction * Self().Height() / 2, direction, Spacing);
}

}  // namespace Code
