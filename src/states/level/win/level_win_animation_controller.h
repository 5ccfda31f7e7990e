#pragma once

#include "foundation/injection/service.h"

namespace Code {

struct RowData;

/// Flies a won picture to its place in the menu.
// UNFINISHED: the flight
class LevelWinAnimationController : public Service {
public:
    Promise<> ShowGalleryAnimation(const List<RowData>& rows) { return Promise<>::Resolved(); }
};

}  // namespace Code
