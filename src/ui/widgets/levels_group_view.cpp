/*
 * Builds a heading over a grid of three columns and fills the grid with pooled item views. `Build`
 * has to run first, since the other methods use the nodes it makes.
 */
#include "ui/widgets/levels_group_view.h"

#include "foundation/pools/object_pool.h"
#include "meta/gallery/gallery_item_view.h"
#include "ui/kit/kit.h"

namespace Code {

void LevelsGroupView::Build() {
    Kit::Place(this).Width(Theme::ContentWidth).HugHeight().AsColumn(Theme::Gap);
    _headerText = Kit::Text(this, {}, Theme::Heading);
    _levelsRectTransform = Kit::Grid(this, 3, {330, 340});
}

// The spawned item is not entered in `ItemViews`; keeping that list is left to the caller.
Handle<GalleryItemView> LevelsGroupView::GetItemView() {
    return ObjectPool::CreatePoolAndSpawn<GalleryItemView>(_levelsRectTransform);
}

void LevelsGroupView::SetTitle(std::string_view term) {
    _headerText->SetTerm(term);
}

void LevelsGroupView::Rebuild() {
    Layout::Refresh(Self());
}

}  // namespace Code
