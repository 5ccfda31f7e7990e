#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Behaviour;
}

namespace Code {

struct LevelData;

// A level with the views that show it in the gallery and in the calendar.
struct LevelInfo {
    Ref<Code::LevelData> LevelData;
    Handle<Behaviour> ItemView;
    Handle<Behaviour> CellView;
};

}  // namespace Code
