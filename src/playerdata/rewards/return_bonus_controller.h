#pragma once

#include <optional>

#include "content/configs/return_bonus_config.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class ClaimRewardViewController;
class CollectionsController;
class ConfigsProvider;
class CurrencyProcessor;
class PlayerDataController;
class PopupShower;
class SceneObjectContainer;
class ScriptableEventsFactory;
class TimeProvider;
enum class PopupShowResult;
enum class WindowShowPosition;
struct LevelCollection;

/// Welcomes back a player who was away for days, with the best tier that the absence reaches and with collections
/// that ended meanwhile. The bonus waits in the save until the gallery has shown it.
class ReturnBonusController : public Service {
public:
    static constexpr int SecondsInDay = 86400;
    static constexpr const char* RewardPlace = "return_bonus";

    /// Must run before the clock starts to overwrite the time of the last save.
    void CheckAbsence();
    void Initialize();

    static std::optional<ReturnBonusTier> FindTier(const ReturnBonusConfig& config, int absenceDays);

private:
    using Collections = List<Ref<LevelCollection>>;

    bool IsEnabled() const;
    List<std::string> ChooseMissedCollections(int limit) const;
    void ClearPending();

    void OnPositionTriggered(WindowShowPosition position);
    Promise<PopupShowResult> ShowPopup();
    Promise<Collections> LoadCollections(int limit);
    void Grant(const ReturnBonusTier& tier, const Collections& collections);
    Promise<> ShowWindow(ReturnBonusTier tier, Collections collections);

    SceneObjectContainer& _sceneObjects = Inject();
    ConfigsProvider& _configs = Inject();
    AssetProvider& _assets = Inject();
    PlayerDataController& _playerData = Inject();
    TimeProvider& _time = Inject();
    CurrencyProcessor& _currency = Inject();
    CollectionsController& _collections = Inject();
    ScriptableEventsFactory& _conditions = Inject();
    PopupShower& _popups = Inject();
    ClaimRewardViewController& _claimWindow = Inject();

    std::optional<ReturnBonusTier> _tier;
    int _absenceDays = 0;
};

}  // namespace Code
