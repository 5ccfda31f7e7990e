#include "meta/gallery/gallery_row_animation_view.h"

#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(GalleryRowItem);
REGISTER_TEMPLATE(GalleryRowAnimationView);

void GalleryRowAnimationView::Build() {
    Kit::Layer(this, Layers::Bubbles).Fill();
}

Handle<GalleryRowItem> GalleryRowAnimationView::GetFlyItem() {
    return ObjectPool::CreatePoolAndSpawn<GalleryRowItem>(Self());
}

}  // namespace Code
