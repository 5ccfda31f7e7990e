#pragma once

#include "foundation/injection/service.h"
#include "playerdata/goods/goods.h"

namespace Code {

class AssetProvider;
class ConfigsProvider;
class LevelUtilsProvider;
class PlayerDataController;
struct BadgeRewardData;

/// Grants, for `CurrencyProcessor`, the goods that are the player's history: badges and completed levels.
class ProgressGoodsProcessor : public Service {
public:
    /// A badge that the player has is only ever raised to a higher tier.
    void AddBadge(const BadgeReward& reward);
    void AddBadge(const RemoteBadgeReward& reward);
    /// Throws `std::out_of_range` for a kind of level that cannot be marked.
    void MarkLevelsComplete(const MarkLevelsCompleteReward& reward);

private:
    Promise<> AddBadgeReward(BadgeRewardData badge);
    BadgeRewardData* FindBadge(const std::string& id) const;

    void MarkMainLevels(const MarkLevelsCompleteReward& reward);
    int MarkFromList(const MarkLevelsCompleteReward& reward, List<std::string> levels, HashSet<std::string>& completed);
    void MarkCalendarDays(const List<LevelDate>& dates);

    PlayerDataController& _playerData = Inject();
    AssetProvider& _assets = Inject();
    LevelUtilsProvider& _levelUtils = Inject();
    ConfigsProvider& _configs = Inject();
};

}  // namespace Code
