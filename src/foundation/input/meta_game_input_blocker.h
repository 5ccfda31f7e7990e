#pragma once

#include "foundation/prelude.h"

namespace Code {

enum class MetaGameInputBlockSource {
    None,
    EventHint = 2,
    EventAnimation,
    GalleryPopups,
    TravelEventEnter = 6,
    BookEventEnter,
    CommonEventEnter,
    KeysEventEnter,
    PassEventEnter,
    TournamentEventComplete,
    LeaguesEventComplete,
    LavaEventEnter,
    LinesEventEnter,
};

/// Counts the reasons for which the menu must ignore input: a transition, an event's entrance, a hint.
namespace MetaGameInputBlocker {

/// A source that blocked twice has to release twice.
void SetTransitionBlocked(bool shouldBlock, MetaGameInputBlockSource source);
bool StateTransitionBlocked();
inline bool IsInputBlocked() {
    return StateTransitionBlocked();
}

}  // namespace MetaGameInputBlocker

}  // namespace Code
