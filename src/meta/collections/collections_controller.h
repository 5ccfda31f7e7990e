#pragma once

#include "foundation/injection/service.h"

namespace Code {

struct LevelCollection;

/// Keeps the level collections that are on offer.
// UNFINISHED: loading, unlocking and buying collections
class CollectionsController : public Service {
public:
    void Initialize() {}

    List<Ref<LevelCollection>> ActiveCollections;
};

}  // namespace Code
