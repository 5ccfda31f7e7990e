/*
 * Builds a window with a clear backdrop, one layer below the ads.
 */
#include "ui/widgets/purchase_progress_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_SCENE_VIEW(PurchaseProgressView, SceneRoot::Master, Layers::Ads - 1);

void PurchaseProgressView::Build() {
    Kit::Window(this);
    Kit::Backdrop(this, Theme::Clear);
}

}  // namespace Code
