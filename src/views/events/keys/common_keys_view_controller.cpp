/*
 * Loads the keys panel's template and spawns it in the container of the level's hearts, keeping
 * the handle that others reach the panel by.
 */
#include "views/events/keys/common_keys_view_controller.h"

#include "content/assets/asset_provider.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "views/events/keys/common_keys_keys_panel_view.h"
#include "views/level/hud/gameplay_bars_view.h"

namespace Code {

REGISTER_SERVICE(CommonKeysViewController);

void CommonKeysViewController::SetKeys(int current, int total) {
    Dispose();
    _assets.LoadTemplate<CommonKeysKeysPanelView>().Then(_load, [this, current, total](const auto& original) {
        const auto bars = _scene.TryGetObject<GameplayBarsView>();
        if (!bars) return;
        KeysPanel = ObjectPool::CreatePoolAndSpawn(original, bars->HeartsPanelContainer);
        KeysPanel->SpawnKeys(current, total);
    });
}

void CommonKeysViewController::Dispose() {
    // Renewing the lifetime drops a load still under way, so an earlier SetKeys cannot spawn its
    // panel after a later one or after disposal.
    _load.Renew();
    if (KeysPanel) ObjectPool::Recycle(std::exchange(KeysPanel, nullptr)->Self());
}

}  // namespace Code
