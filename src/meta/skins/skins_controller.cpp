#include "meta/skins/skins_controller.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/skins_config.h"
#include "content/data/skin.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_factory.h"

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

bool SkinsController::IsInShop(const std::string& skinId) const {
    if (skinId.empty()) return false;
    return _configs.SkinsConfig->ShopSkins.Any([&](const ShopSkinData& entry) { return entry.Skin == skinId; });
}

bool SkinsController::IsSkinAvailable(const std::string& skinId) const {
    if (skinId.empty()) return false;
    const PlayerModel& model = _playerData.Model();
    return skinId == _configs.SkinsConfig->DefaultSkin || model.PurchasedSkins.Contains(skinId) ||
           model.GiftSkins.Contains(skinId);
}

bool SkinsController::IsOpened(const std::string& skinId) const {
    if (skinId.empty()) return false;
    for (const ShopSkinData& entry : _configs.SkinsConfig->ShopSkins) {
        if (entry.Skin != skinId) continue;
        return !entry.Condition || _scripted.Create(entry.Condition)->Check();
    }
    return false;
}

}  // namespace Code
