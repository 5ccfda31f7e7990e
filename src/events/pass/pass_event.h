#pragma once

#include "events/game_event.h"

namespace Code {

struct PassEventData;

/// A track of stages, opened by points.
// UNFINISHED: the event itself; EventGoodsProcessor calls these members
class PassEvent : public IGameEvent {
public:
    Ref<PassEventData> Data;

    void AddPoints(int amount, const std::string& place) {}
};

}  // namespace Code
