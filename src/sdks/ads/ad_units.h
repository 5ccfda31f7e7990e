#pragma once

#include <string>

namespace Code {

enum class AdTierToLoad { HIGH, MED, MAIN };

/// The identifiers under which the mediation knows the game's ads. They are settings of the build.
namespace AdUnits {

std::string Interstitial();
std::string Interstitial(AdTierToLoad tier);
std::string Rewarded();
std::string Banner();

}  // namespace AdUnits
}  // namespace Code
