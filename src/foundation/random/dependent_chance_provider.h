#pragma once

#include "foundation/injection/service.h"

namespace Code {

struct IDependentChanceProvider {
    virtual ~IDependentChanceProvider() = default;
    /// The chance of a first roll. Growing by as much with every miss, it averages about the nominal `chance`.
    virtual float GetDependentChance(float chance) = 0;
};

class CachedDependentChanceProvider : public Service, public IDependentChanceProvider {
public:
    /// Nominal chances are rounded to this many percent.
    static constexpr float CacheStep = 0.5f;

    float GetDependentChance(float chance) override;

private:
    Dictionary<int, float> _deltaDataMap;
};

}  // namespace Code
