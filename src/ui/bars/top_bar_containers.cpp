/*
 * Registers both containers under the master root, the skin shop's 50 above the popups' layer.
 */
#include "ui/bars/top_bar_containers.h"

#include "foundation/scenes/scene_view.h"
#include "ui/kit/layers.h"

namespace Code {

REGISTER_SCENE_VIEW(MainMenuTopBarContainer, SceneRoot::Master, Layers::Bars);
REGISTER_SCENE_VIEW(SkinShopOverlayContainer, SceneRoot::Master, Layers::Popups + 50);

}  // namespace Code
