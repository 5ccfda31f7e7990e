#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class ConfigsProvider;
class LevelContext;
class LevelImageContext;
class LevelUtilsProvider;
class PlayerDataController;
class ScriptableEventsFactory;
enum class LevelType;
struct ShopSkinData;
struct Skin;

/// Holds the selected skin and those the player owns, and tells which skins of the shop are new.
class SkinsController : public Service {
public:
    /// Again after a cloud save has replaced the player data.
    void Init();
    void CheckForNewSkins();

    /// The default skin's, unless the player has chosen one that still exists.
    std::string GetSelectedSkinId() const;
    Promise<Ref<Skin>> GetSelectedSkin(bool useDefaultSkin) const;

    bool IsInShop(const std::string& skinId) const;
    /// Whether the condition of its shop entry holds.
    bool IsOpened(const std::string& skinId) const;
    bool IsSkinPurchased(const std::string& skinId) const;
    bool IsSkinAvailable(const std::string& skinId) const;

    void Purchase(const std::string& skinId, const std::string& skinName, bool isShop);
    void SetSelected(const std::string& skinId);
    /// Re-skins the arrows of the running level.
    Promise<> ActivateSelectedSkin();
    void AddGiftedSkin(const std::string& skinId);

private:
    void OnLevelComplete(LevelType levelType);
    const ShopSkinData* FindShopEntry(const std::string& skinId) const;

    PlayerDataController& _playerData = Inject();
    ConfigsProvider& _configs = Inject();
    AssetProvider& _assets = Inject();
    ScriptableEventsFactory& _factory = Inject();
    IFactory<LevelUtilsProvider>& _levels = Inject();
    LevelImageContext& _cells = Inject();
    LevelContext& _level = Inject();

    HashSet<std::string> _shopSkins;
};

}  // namespace Code
