#pragma once

#include "foundation/injection/service.h"
#include "sdks/ads/ad_types.h"

namespace Code {

class ConfigsProvider;
class FatArrowsContextContainer;
class LevelContext;
class LevelUtilsProvider;

/// Describes the running level, of either mode, for the ad analytics.
class AdLevelDataProvider : public Service {
public:
    /// Not `Initialized` outside a level.
    AdLevelData Get() const;

private:
    AdLevelData LinesLevel() const;
    AdLevelData ArrowLevel() const;

    LevelContext& _level = Inject();
    LevelUtilsProvider& _levelUtils = Inject();
    ConfigsProvider& _configs = Inject();
    FatArrowsContextContainer& _lines = Inject();
};

}  // namespace Code
