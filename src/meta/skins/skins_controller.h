#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class ConfigsProvider;
class PlayerDataController;
struct Skin;

/// Holds the selected skin and those the player owns.
class SkinsController : public Service {
public:
    void Init();
    /// The default skin's, unless the player has chosen one that still exists.
    std::string GetSelectedSkinId() const;
    Promise<Ref<Skin>> GetSelectedSkin(bool useDefaultSkin) const;
    void AddGiftedSkin(const std::string& skinId);

private:
    PlayerDataController& _playerData = Inject();
    ConfigsProvider& _configs = Inject();
    AssetProvider& _assets = Inject();
};

}  // namespace Code
