#pragma once

#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
struct LevelData;

struct LevelHearts {
    int Total = 0;
    bool IsInfinite = false;
};

/// Knows how many hearts a level has, and gives them back after a loss.
// UNFINISHED: giving them back
class HeartRestorer : public Service {
public:
    LevelHearts GetLevelHearts(const LevelData& levelData) const;

private:
    ConfigsProvider& _configs = Inject();
};

}  // namespace Code
