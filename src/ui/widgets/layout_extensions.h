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

/// The preferred width of the label's term in the language that writes it widest, so that a place sized by it keeps
/// one shape whatever language the game speaks. The label follows its term again afterwards.
float WidestInAnyLanguage(Label& label);

/// Shares a row's `room` by what its items `need`: each that needs more than an equal share of what is left takes its
/// need, and the others share the rest equally. Gives each item's width, for `Grow`: a row whose needs alone are too
/// wide scales them all down together.
std::vector<float> ShareByNeed(const std::vector<float>& needs, float room);

/// Scales the grid's present cells and spacing by `width / referenceSize`.
void RecalculateGridLayout(Handle<GridLayoutGroup> grid, float width, float referenceSize);

}  // namespace Code::LayoutExtensions
