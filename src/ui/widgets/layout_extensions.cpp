#include "ui/widgets/layout_extensions.h"

#include "engine/core/time.h"
#include "engine/ui/layout.h"

namespace Code::LayoutExtensions {

void Rebuild(Handle<LayoutGroup> group) {
    if (group) group->Rebuild();
}

void Rebuild(Handle<ContentSizeFitter> fitter) {
    if (fitter) fitter->Fit();
}

void Rebuild(Handle<LayoutGroup> group, Handle<Node> rect, Axis axis) {
    if (!group) return;
    group->Rebuild();
    const float length = std::max(0.f, group->Preferred(axis));
    axis == Axis::Vertical ? rect->SetHeight(length) : rect->SetWidth(length);
}

void RebuildForSure(Handle<LayoutGroup> group, Handle<Node> rect, Axis axis) {
    Rebuild(group, rect, axis);
    Rebuild(group, rect, axis);
}

void RebuildWithSizeDelta(Handle<LayoutGroup> group, Handle<Node> own, Handle<Node> parent) {
    if (!group) return;
    group->Rebuild();
    parent->SetHeight(std::max(0.f, group->PreferredHeight() - own->SizeDelta().y));
    parent->SetWidth(std::max(0.f, group->PreferredWidth() - own->SizeDelta().x));
}

void RebuildForOneFrame(const List<Handle<Behaviour>>& layouts) {
    for (const Handle<Behaviour>& layout : layouts) {
        if (!layout) continue;
        layout->SetEnabled(true);
        DelayFrames(2).Then(layout, [layout] { layout->SetEnabled(false); });
    }
}

void RecalculateGridLayout(Handle<GridLayoutGroup> grid, float width, float referenceSize) {
    if (!grid) return;
    grid->Spacing *= width / referenceSize;
    grid->CellSize *= width / referenceSize;
}

}  // namespace Code::LayoutExtensions
