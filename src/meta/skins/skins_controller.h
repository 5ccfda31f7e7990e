#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class ConfigsProvider;
class PlayerDataController;
class ScriptableEventsFactory;
struct Skin;

/// Holds the selected skin and those the player owns.
class SkinsController : public Service {
public:
    void Init();
    /// The default skin's, unless the player has chosen one that still exists.
    std::string GetSelectedSkinId() const;
    Promise<Ref<Skin>> GetSelectedSkin(bool useDefaultSkin) const;
    void AddGiftedSkin(const std::string& skinId);

    /// Sold in the shop.
    bool IsInShop(const std::string& skinId) const;
    /// The default skin, or one that the player owns.
    bool IsSkinAvailable(const std::string& skinId) const;
    /// Sold, and its shop condition holds.
    bool IsOpened(const std::string& skinId) const;

private:
    PlayerDataController& _playerData = Inject();
    ConfigsProvider& _configs = Inject();
    AssetProvider& _assets = Inject();
    ScriptableEventsFactory& _scripted = Inject();
};

}  // namespace Code
