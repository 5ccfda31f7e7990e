/*
 * Sizes and places a node along one axis at a time, by rewriting its anchors, pivot and offsets or
 * by setting its layout behaviours. Root takes the size and place, while Content carries the row
 * or column its children follow. How a node fills or grows depends on whether its parent lays
 * children out along that axis, so a later call can replace what an earlier one set.
 */
#include "ui/kit/box.h"

#include "engine/text/label.h"

namespace Code::Kit {
namespace {

constexpr float NewNodeSize = 100;

bool Stretches(const Node& node, int axis) {
    return node.AnchorMin()[axis] != node.AnchorMax()[axis];
}

Vector2 Replaced(Vector2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

void SetAnchors(Node& node, int axis, float min, float max) {
    node.SetAnchors(Replaced(node.AnchorMin(), axis, min), Replaced(node.AnchorMax(), axis, max));
}

// Makes a stretched node keep the length it has.
void Unstretch(Node& node, int axis) {
    // The length is read before the anchors meet, since a stretched node's length comes from its
    // parent; once they meet, the size delta alone is the length.
    if (!Stretches(node, axis)) return;
    const float length = node.Size()[axis];
    SetAnchors(node, axis, 0.5f, 0.5f);
    node.SetSizeDelta(Replaced(node.SizeDelta(), axis, length));
    node.SetAnchoredPosition(Replaced(node.AnchoredPosition(), axis, 0));
}

void StopHugging(Node& node, Axis axis) {
    if (const auto fitter = node.Get<ContentSizeFitter>()) {
        (axis == Axis::Horizontal ? fitter->FitWidth : fitter->FitHeight) = false;
    }
}

}  // namespace

bool Box::Flows(Axis direction) const {
    const auto group = Content->Get<LinearLayoutGroup>();
    return group && group->Direction == direction;
}

bool Box::IsInFlow(Axis direction) const {
    if (!Root->Parent() || !Box(Root->Parent()).Flows(direction)) return false;
    const auto element = Root->Get<LayoutElement>();
    return !(element && element->IgnoreLayout);
}

void Box::SetLength(Axis axis, float length) const {
    Unstretch(*Root, IndexOf(axis));
    StopHugging(*Root, axis);
    // A fixed length along the flow gives up any share of the room left; across the flow, the
    // share stays.
    if (const auto element = Root->Get<LayoutElement>(); element && IsInFlow(axis)) element->Flexible = 0;
    Root->SetSizeDelta(Replaced(Root->SizeDelta(), IndexOf(axis), length));
}

void Box::SetMaxWidth(float width) const {
    Hug(Axis::Horizontal);
    With<ContentSizeFitter>()->MaxSize.x = width;
}

void Box::Hug(Axis axis) const {
    // This comes first because it also switches the fitter off for that axis.
    SetLength(axis, 0);
    const auto fitter = With<ContentSizeFitter>();
    (axis == Axis::Horizontal ? fitter->FitWidth : fitter->FitHeight) = true;
}

void Box::Stretch(Axis axis, float lowInset, float highInset) const {
    // In the flow the insets are dropped, and the node takes one share of the room instead.
    if (IsInFlow(axis)) return SetFlexible(1);
    const int index = IndexOf(axis);
    StopHugging(*Root, axis);
    SetAnchors(*Root, index, 0, 1);
    Root->SetOffsets(Replaced(Root->OffsetMin(), index, lowInset), Replaced(Root->OffsetMax(), index, -highInset));
}

void Box::Pin(Axis axis, float anchor, float position) const {
    const int index = IndexOf(axis);
    // Pinning on either axis leaves the flow on both.
    LeaveFlow();
    if (const auto label = Root->Get<Label>(); label && axis == Axis::Horizontal) {
        if (Stretches(*Root, index) && !label->Wraps) Hug(axis);
        label->Alignment = anchor == 0 ? TextAlign::Left : anchor == 1 ? TextAlign::Right : TextAlign::Center;
    }
    Unstretch(*Root, index);
    SetAnchors(*Root, index, anchor, anchor);
    // With pivot and anchor alike, the position is the gap between matching edges: anchor 1 and
    // position -20 leave 20 inside the far edge.
    Root->SetPivot(Replaced(Root->Pivot(), index, anchor));
    Root->SetAnchoredPosition(Replaced(Root->AnchoredPosition(), index, position));
}

void Box::MovePivot(Vector2 pivot) const {
    // Offsets are read first and written back, so the rectangle stays put as the pivot moves.
    const Vector2 min = Root->OffsetMin(), max = Root->OffsetMax();
    Root->SetPivot(pivot).SetOffsets(min, max);
}

void Box::LeaveFlow() const {
    With<LayoutElement>()->IgnoreLayout = true;
}

void Box::SetFlexible(float share) const {
    const Axis axis = IsInFlow(Axis::Vertical) ? Axis::Vertical : Axis::Horizontal;
    // Setting the length clears the share, so the share must follow it.
    SetLength(axis, 0);
    With<LayoutElement>()->Flexible = share;
    if (const auto label = Root->Get<Label>(); label && axis == Axis::Horizontal) label->Alignment = TextAlign::Left;
}

void Box::Flow(Axis direction, float spacing) const {
    // Padding and alignment go with the replaced group.
    if (const auto previous = Content->Get<LayoutGroup>(); previous && !Flows(direction)) previous->Destroy();
    if (direction == Axis::Horizontal) {
        Box(Content).With<HorizontalLayoutGroup>()->Spacing = spacing;
    } else {
        Box(Content).With<VerticalLayoutGroup>()->Spacing = spacing;
    }
}

// Needs a layout group on Content, so Flow comes first.
LayoutGroup& Box::OwnLayout() const {
    return *Content->Get<LayoutGroup>();
}

Item<> Group(Box parent, std::string_view name) {
    Node& node = parent.Content->AddChild(std::string(name)).SetSizeDelta(Vector2(NewNodeSize));
    return {node, node};
}

Item<> Place(Box box) {
    return {box.Root, box};
}

}  // namespace Code::Kit
