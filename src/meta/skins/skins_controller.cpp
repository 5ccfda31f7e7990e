#include "meta/skins/skins_controller.h"

#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code {

REGISTER_SERVICE(SkinsController);

void SkinsController::Init() {
    // UNFINISHED: load the selected skin
}

void SkinsController::AddGiftedSkin(const std::string& skinId) {
    // UNFINISHED: a skin that is in the shop goes to PurchasedSkins instead
    _playerData.Model().GiftSkins.Add(skinId);
    _playerData.Save();
}

}  // namespace Code
