#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Announces newly unlocked collections.
class CollectionsUnlockedController : public Service {
public:
    void Init();

    // UNFINISHED: the menu and level completion call these members
    void ProcessUnseenCollections() {}
    void ProcessUnlockedCollections() {}
    void ProcessSeenCollectionsLockedOnLevel() {}

    /// Asks the menu for the collections, at the one with this id.
    Event<std::string> OnBadgesEnter;
};

}  // namespace Code
