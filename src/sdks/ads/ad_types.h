#pragma once

#include <string>

namespace Code {

enum class LevelType;

enum class AdShowResult { Watched, Failed, Clicked };
enum class AdType { Rewarded, Banner, Interstitial };

/// The level an ad was asked for in, as the ad analytics report it.
struct AdLevelData {
    bool Initialized = false;
    int LevelNumber = 0;
    std::string LevelName;
    std::string LevelID;
    bool IsNewGroupLevel = false;
    Code::LevelType LevelType{};
    std::string LevelTypeName;  ///< When set, it is reported in place of the type's own name.
    std::string Difficulty;
};

}  // namespace Code
