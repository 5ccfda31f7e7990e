#include "states/level/golden_tile_skin_controller.h"

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"

namespace Code {

REGISTER_SERVICE(GoldenTileSkinController);

void GoldenTileSkinController::Initialize() {
    _defaultSkin = _configs.GameConfig->DefaultGoldenTileSkinID;
    // Events start earlier, and one of them may have chosen a skin already.
    if (_remoteId.empty()) ActiveSkin = _defaultSkin;
}

void GoldenTileSkinController::SetSkin(const std::string& newSkin, const std::string& remoteId) {
    if (newSkin.empty()) return;
    ActiveSkin = newSkin;
    _remoteId = remoteId;
}

void GoldenTileSkinController::ResetSkin(const std::string& remoteId) {
    if (remoteId != _remoteId) return;
    ActiveSkin = _defaultSkin;
    _remoteId.clear();
}

}  // namespace Code
