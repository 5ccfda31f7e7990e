/*
 * Keeps track of which skins the player has, has selected and has newly unlocked, and applies the
 * selected one to the running level. The lists live in the player model, while the shop's entries,
 * prices and unlock conditions come from the config. Init must run first: it gathers the shop's
 * skin ids, which IsInShop and AddGiftedSkin depend on, and starts the check for new skins that is
 * repeated after completed levels. Selecting only saves the choice; ActivateSelectedSkin is the
 * separate step that changes the board.
 */
#include "meta/skins/skins_controller.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/skins_config.h"
#include "content/data/skin.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "levels/data/level_data.h"
#include "levels/level_utils_provider.h"
#include "playerdata/goods/goods.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/conditions/any_levels_completed.h"
#include "scripted/scriptable_events_extensions.h"
#include "sdks/analytics/analytics_facade.h"
#include "views/level/board/level_arrow_view.h"

namespace Code {

REGISTER_SERVICE(SkinsController);

void SkinsController::Init() {
    _levels.Resolve<LevelUtilsProvider>()->OnNotRestartComplete.Connect(this, &SkinsController::OnLevelComplete);
    for (const ShopSkinData& entry : _configs.SkinsConfig->ShopSkins) {
        if (!entry.Skin.empty()) _shopSkins.Add(entry.Skin);
    }
    // Catches skins whose condition already holds at start, without waiting for a level to be
    // completed.
    CheckForNewSkins();
}

void SkinsController::OnLevelComplete(LevelType) {
    CheckForNewSkins();
}

// Marks a skin as new when its condition holds and it is neither bought, viewed, the default nor
// excluded by its entry. A skin needing 20 levels is picked up on the 20th; once the shop has been
// opened, MarkSkinsViewed has moved it to ViewedSkins and it is passed over.
void SkinsController::CheckForNewSkins() {
    PlayerModel& model = _playerData.Model();
    for (const ShopSkinData& entry : _configs.SkinsConfig->ShopSkins) {
        if (model.PurchasedSkins.Contains(entry.Skin) || model.ViewedSkins.Contains(entry.Skin)) continue;
        if (entry.Skin == _configs.SkinsConfig->DefaultSkin || entry.DontShowInNewSkins) continue;
        if (!ScriptableEventsExtensions::CheckCondition(entry.Condition, _factory)) continue;
        model.NewSkins.Add(entry.Skin);
        if (!model.NewSkinsForWindow.Contains(entry.Skin)) model.NewSkinsForWindow.Add(entry.Skin);
    }
}

// Returns a pointer into the config's list, or null for a skin the shop does not sell, as with
// some gifts.
const ShopSkinData* SkinsController::FindShopEntry(const std::string& skinId) const {
    for (const ShopSkinData& entry : _configs.SkinsConfig->ShopSkins) {
        if (entry.Skin == skinId) return &entry;
    }
    return nullptr;
}

std::string SkinsController::GetSelectedSkinId() const {
    const std::string& selected = _playerData.Model().SelectedSkin;
    // Falls back to the default when nothing is selected or the saved skin has no asset. The saved
    // choice itself is left unchanged.
    return !selected.empty() && _assets.HasKey(selected) ? selected : _configs.SkinsConfig->DefaultSkin;
}

Promise<Ref<Skin>> SkinsController::GetSelectedSkin(bool useDefaultSkin) const {
    return _assets.Load<Skin>(useDefaultSkin ? _configs.SkinsConfig->DefaultSkin : GetSelectedSkinId());
}

bool SkinsController::IsInShop(const std::string& skinId) const {
    return !skinId.empty() && _shopSkins.Contains(skinId);
}

// Tells only whether the unlock condition is met, not whether the skin is owned. Skins outside the
// shop are never opened.
bool SkinsController::IsOpened(const std::string& skinId) const {
    if (skinId.empty()) return false;
    const ShopSkinData* entry = FindShopEntry(skinId);
    return entry && ScriptableEventsExtensions::CheckCondition(entry->Condition, _factory);
}

// Leaves out skins held in GiftSkins, which IsSkinAvailable counts as well; the default skin
// belongs to everyone in both.
bool SkinsController::IsSkinPurchased(const std::string& skinId) const {
    if (skinId.empty()) return false;
    return skinId == _configs.SkinsConfig->DefaultSkin || _playerData.Model().PurchasedSkins.Contains(skinId);
}

bool SkinsController::IsSkinAvailable(const std::string& skinId) const {
    if (skinId.empty()) return false;
    const PlayerModel& model = _playerData.Model();
    return skinId == _configs.SkinsConfig->DefaultSkin || model.PurchasedSkins.Contains(skinId) ||
           model.GiftSkins.Contains(skinId);
}

// Takes no payment; the caller has settled that. The skin is saved before the entry is looked up,
// so one without a shop entry is still kept and only its analytics event is skipped.
void SkinsController::Purchase(const std::string& skinId, const std::string& skinName, bool isShop) {
    _playerData.Model().PurchasedSkins.Add(skinId);
    _playerData.Save();
    const ShopSkinData* entry = FindShopEntry(skinId);
    if (!entry) return;
    const auto levels = entry->Condition.As<AnyLevelsCompleted>();
    // The coin flag follows the configured price, so an ad-priced skin paid for with a ticket
    // reports false. The level count is 0 when the condition is of another kind.
    AnalyticsFacade::SkinPurchase(skinName, isShop, static_cast<bool>(entry->Price.As<Coins>()),
                                  levels ? levels->LevelsCompleted : 0);
}

void SkinsController::SetSelected(const std::string& skinId) {
    _playerData.Model().SelectedSkin = skinId;
    _playerData.Save();
}

Promise<> SkinsController::ActivateSelectedSkin() {
    if (!_level.hasLevelData() || !_level.LevelData()) co_return;
    // A level with links is always shown in the default skin, whatever the player has selected.
    const bool keepsDefault = !_level.LevelData()->Links.IsEmpty();
    const Ref<Skin> skin = co_await GetSelectedSkin(keepsDefault);
    // The level may have been left while the skin was loading, so its data is checked again after
    // the wait.
    if (!skin || !_level.hasLevelData()) co_return;
    _level.ReplaceSelectedSkin(skin);

    using Cell = LevelImageMatcher;
    // Only arrows that are neither unlocked nor marked for cleanup are redrawn; the others keep
    // the look they have.
    Group<LevelImageEntity>& arrows =
        _cells.GetGroup(Cell::AllOf(Cell::GridPosition, Cell::UniqueId, Cell::ArrowDirection, Cell::LevelArrowView)
                            .NoneOf(Cell::UnlockedArrow, Cell::Cleanup));
    for (const auto& cell : arrows) {
        const Handle<LevelArrowView> view = cell->LevelArrowView();
        if (!view) continue;
        view->SetSkin(*skin, cell->ArrowDirection());
        view->UpdateView();
    }
}

// A gift that the shop also sells is stored as purchased, so its ordinary card shows as owned and
// it is not announced as new. Any other goes to GiftSkins, from which the shop makes an extra
// card.
void SkinsController::AddGiftedSkin(const std::string& skinId) {
    PlayerModel& model = _playerData.Model();
    if (IsInShop(skinId)) {
        model.PurchasedSkins.Add(skinId);
    } else {
        model.GiftSkins.Add(skinId);
    }
    _playerData.Save();
}

}  // namespace Code
