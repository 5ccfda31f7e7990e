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
};

}  // namespace Code
