#pragma once

#include "foundation/injection/service.h"

namespace Code {

enum class BoosterType;
enum class LevelGameplayType;
struct BoosterCurrency;

/// Runs the booster bar.
class BoostersController : public Service {
public:
    void SetActiveBoosters();
    void InitStartBoosters();
    // UNFINISHED: these two, which the claim window calls
    void CancelBoosterUse() {}
    void PunchViewAmount(BoosterType) {}
    // UNFINISHED: these two
    bool IsBoosterUnlockedAndHasAmount(BoosterType) const { return false; }
    float GetMagnetZoomOutDuration() const { return 0; }
    Promise<> AnimateBooster(Ref<BoosterCurrency> reward, Vector2 start, bool isMainMenu);

    // UNFINISHED: the level flow calls these
    void SpawnBoosterViews(LevelGameplayType gameplayType) {}
    void EnableDefaultViewsState() {}
    void InitViews() {}
    void InitBoostersPrice() {}
    void SubscribeTickets() {}
    void UnsubscribeTickets() {}
    void SetTutorialLocked() {}
    void Subscribe() {}
    void Unsubscribe() {}
    bool IsBoosterUseBlockedByOtherBooster() const { return false; }
    bool IsBoosterLocked(BoosterType type) const { return true; }
};

}  // namespace Code
