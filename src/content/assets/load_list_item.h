#pragma once

#include <string>

namespace Code {

/// A bundle that the player needs, and how badly.
struct LoadListItem {
    std::string DebugLabel;
    bool MustBeDownloadedBeforeStartingGame = false;
    bool MustBeDownloadedInOfflineMode = false;
    std::string BundleId;
    bool Downloaded = false;
};

}  // namespace Code
