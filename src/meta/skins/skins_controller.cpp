#include "meta/skins/skins_controller.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/skins_config.h"
#include "content/data/skin.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code {

REGISTER_SERVICE(SkinsController);

void SkinsController::Init() {
    // UNFINISHED: load the selected skin
}

std::string SkinsController::GetSelectedSkinId() const {
    const std::string& selected = _playerData.Model().SelectedSkin;
    return !selected.empty() && _assets.HasKey(selected) ? selected : _configs.SkinsConfig->DefaultSkin;
}

Promise<Ref<Skin>> SkinsController::GetSelectedSkin(bool useDefaultSkin) const {
    return _assets.Load<Skin>(useDefaultSkin ? _configs.SkinsConfig->DefaultSkin : GetSelectedSkinId());
}

void SkinsController::AddGiftedSkin(const std::string& skinId) {
    // UNFINISHED: a skin that is in the shop goes to PurchasedSkins instead
    _playerData.Model().GiftSkins.Add(skinId);
    _playerData.Save();
}

}  // namespace Code
