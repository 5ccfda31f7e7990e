#pragma once

#include "foundation/injection/service.h"

namespace Code {

enum class BoosterType;
struct BoosterCurrency;

/// Runs the booster bar.
class BoostersController : public Service {
public:
    void SetActiveBoosters();
    void InitStartBoosters();
    // UNFINISHED: these two
    bool IsBoosterUnlockedAndHasAmount(BoosterType) const { return false; }
    float GetMagnetZoomOutDuration() const { return 0; }
    Promise<> AnimateBooster(Ref<BoosterCurrency> reward, Vector2 start, bool isMainMenu);
};

}  // namespace Code
