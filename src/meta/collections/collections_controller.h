#pragma once

#include "foundation/injection/service.h"

namespace Code {

enum class MetaStateType;
struct LevelCollection;

/// Keeps the level collections that are on offer.
// UNFINISHED: loading, unlocking and buying collections
class CollectionsController : public Service {
public:
    void Initialize() {}

    List<Ref<LevelCollection>> ActiveCollections;
    /// Tells the menu that another tab has been opened.
    Event<MetaStateType> OnBadgesEnter;

    bool HasUnseenCollections() const { return false; }

    /// The scheduled collections that ended after `from` and not after `to`, the latest first.
    // UNFINISHED: read the schedule; the return bonus hands these back
    List<std::string> GetEndedScheduledCollections(int /*from*/, int /*to*/) const { return {}; }
};

}  // namespace Code
