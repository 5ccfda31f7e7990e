#include "meta/gallery/gallery_row_animation_view.h"

#include "foundation/pools/object_pool.h"

namespace Code {

REGISTER_TEMPLATE(GalleryRowItem);
REGISTER_TEMPLATE(GalleryRowAnimationView);

Handle<GalleryRowItem> GalleryRowAnimationView::GetFlyItem() {
    return ObjectPool::CreatePoolAndSpawn<GalleryRowItem>(Self());
}

}  // namespace Code
