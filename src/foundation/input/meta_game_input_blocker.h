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
/// Whether nothing but `source` blocks the menu, as when nothing blocks it at all.
bool BlockedByNothingBut(MetaGameInputBlockSource source);
inline bool IsInputBlocked() {
    return StateTransitionBlocked();
}

}  // namespace MetaGameInputBlocker

}  // namespace Code
