/*
 * Keeps one list entry per block, so input stays blocked until the list is empty.
 */
#include "foundation/input/meta_game_input_blocker.h"

namespace Code::MetaGameInputBlocker {
namespace {

Static<List<MetaGameInputBlockSource>> BlockList;

}  // namespace

void SetTransitionBlocked(bool shouldBlock, MetaGameInputBlockSource source) {
    if (source == MetaGameInputBlockSource::None) {
        Log::Error("[Meta input block] Tried to modify meta transition block with no source");
    } else if (shouldBlock) {
        BlockList->Add(source);
    } else if (BlockList->IsEmpty()) {
        Log::Error("[Meta input block] Tried to unblock meta input without blocking it");
    } else {
        // Takes out one entry: after EventHint blocks twice, one release leaves one entry and
        // StateTransitionBlocked() still returns true.
        BlockList->Remove(source);
    }
}

bool StateTransitionBlocked() {
    return !BlockList->IsEmpty();
}

}  // namespace Code::MetaGameInputBlocker
