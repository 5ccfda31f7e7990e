#pragma once

#include "foundation/injection/service.h"

namespace Code {

struct BoosterCurrency;

/// Runs the booster bar.
class BoostersController : public Service {
public:
    void SetActiveBoosters();
    void InitStartBoosters();
    Promise<> AnimateBooster(Ref<BoosterCurrency> reward, Vector2 start, bool isMainMenu);
};

}  // namespace Code
