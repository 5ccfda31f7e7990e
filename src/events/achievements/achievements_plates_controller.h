#pragma once

#include "foundation/injection/service.h"

namespace Code {

/// Announces completed achievements.
// UNFINISHED: the plates; the menu listens to this
class AchievementsPlatesController : public Service {
public:
    Event<> OnAchievementPlateClick;

    void ShowAchievementPlates() {}
    void DisposePlateViews() {}
};

}  // namespace Code
