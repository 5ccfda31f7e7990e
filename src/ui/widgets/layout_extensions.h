#pragma once

#include "engine/ui/ui_behaviour.h"
#include "ui/view.h"

/// Immediate layout, for a view that reads sizes in the frame in which it changed its content. A missing group or
/// fitter is skipped.
namespace Code::LayoutExtensions {

void Rebuild(Handle<LayoutGroup> group);
void Rebuild(Handle<ContentSizeFitter> fitter);
/// Also gives `rect` the group's preferred length along the axis.
void Rebuild(Handle<LayoutGroup> group, Handle<Node> rect, Axis axis = Axis::Vertical);
/// Twice, so that whatever depends on the new length settles.
void RebuildForSure(Handle<LayoutGroup> group, Handle<Node> rect, Axis axis = Axis::Vertical);
/// Sizes `parent` so that `own`, which stretches inside it, gets the group's preferred size.
void RebuildWithSizeDelta(Handle<LayoutGroup> group, Handle<Node> own, Handle<Node> parent);
/// Lets groups and fitters work for one drawn frame, and then switches them off.
void RebuildForOneFrame(const List<Handle<Behaviour>>& layouts);

/// Scales the grid's present cells and spacing by `width / referenceSize`.
void RecalculateGridLayout(Handle<GridLayoutGroup> grid, float width, float referenceSize);

}  // namespace Code::LayoutExtensions
