/*
 * Finds the cover under the world's root and lets its override decide.
 */
#include "ui/windows/loading_cover.h"

namespace Code {

Promise<bool> LoadingCover::LastWindowMayGo() {
    const Handle<LoadingCover> cover = Node::World().GetInChildren<LoadingCover>();
    // A cover that is switched off counts as none, so nobody waits on it.
    if (!cover || !cover->Self().ActiveInHierarchy()) return Promise<bool>::Resolved(false);
    return cover->WhenLastWindowMayGo();
}

}  // namespace Code
