/*
 * Makes layout groups and fitters measure at once and copies the lengths they prefer onto nodes,
 * and works out widths for labels and rows. The rebuilding functions act on what the group holds
 * at the moment of the call, so content has to be changed first.
 */
#include "ui/widgets/layout_extensions.h"

#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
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
    // A negative preference counts as zero, so the node never gets a negative length.
    const float length = std::max(0.f, group->Preferred(axis));
    axis == Axis::Vertical ? rect->SetHeight(length) : rect->SetWidth(length);
}

void RebuildForSure(Handle<LayoutGroup> group, Handle<Node> rect, Axis axis) {
    Rebuild(group, rect, axis);
    Rebuild(group, rect, axis);
}

float WidestInAnyLanguage(Label& label) {
    const std::string term = label.Term();
    float widest = 0;
    for (const std::string& language : Localization::Languages()) {
        // The measuring is done on the label itself, so its text changes with each language until
        // the term is set again below.
        label.SetText(Localization::TranslateInto(term, language));
        widest = std::max(widest, label.PreferredWidth());
    }
    label.SetTerm(term);
    return widest;
}

std::vector<float> ShareByNeed(const std::vector<float>& needs, float room) {
    std::vector<bool> takesItsNeed(needs.size(), false);
    int sharing = static_cast<int>(needs.size());
    // Each taking changes the equal share, so the passes repeat until one takes nothing. With
    // needs 30, 60, 5 and room 100, the share is 33.3 and 60 is taken; 40 is left for two, so the
    // next pass takes 30; the last item gets the remaining 10.
    for (bool taken = true; taken && sharing > 0;) {
        taken = false;
        for (std::size_t i = 0; i < needs.size(); ++i) {
            // When nobody is left to share, every item is marked, and the first test keeps the
            // division by zero from being reached.
            if (takesItsNeed[i] || needs[i] <= room / sharing) continue;
            takesItsNeed[i] = taken = true;
            room -= needs[i];
            --sharing;
        }
    }
    std::vector<float> shares(needs.size());
    for (std::size_t i = 0; i < needs.size(); ++i) shares[i] = takesItsNeed[i] ? needs[i] : room / sharing;
    return shares;
}

void RebuildWithSizeDelta(Handle<LayoutGroup> group, Handle<Node> own, Handle<Node> parent) {
    if (!group) return;
    group->Rebuild();
    // A stretched node's size is its parent's plus its size delta. For a preferred height of 300
    // and a delta of -40 the parent gets 340.
    parent->SetHeight(std::max(0.f, group->PreferredHeight() - own->SizeDelta().y));
    parent->SetWidth(std::max(0.f, group->PreferredWidth() - own->SizeDelta().x));
}

void RebuildForOneFrame(const List<Handle<Behaviour>>& layouts) {
    for (const Handle<Behaviour>& layout : layouts) {
        if (!layout) continue;
        layout->SetEnabled(true);
        // The handle is captured by value, as the caller's list may be gone when the delay ends.
        DelayFrames(2).Then(layout, [layout] { layout->SetEnabled(false); });
    }
}

void RecalculateGridLayout(Handle<GridLayoutGroup> grid, float width, float referenceSize) {
    if (!grid) return;
    // The present values are multiplied, so calls add up: a width of half the reference halves the
    // grid each time.
    grid->Spacing *= width / referenceSize;
    grid->CellSize *= width / referenceSize;
}

}  // namespace Code::LayoutExtensions
