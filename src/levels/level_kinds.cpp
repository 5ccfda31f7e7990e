/*
 * Looks up who answers for a kind of level, and passes calls on to the level sources and the win
 * followers in their order of adding.
 */
#include "levels/level_kinds.h"

#include "levels/level_utils_provider.h"

namespace Code {

REGISTER_SERVICE(LevelKinds);

// Finding a registered kind also builds its owner, if nothing has yet.
ILevelKind* LevelKinds::Find(LevelType type) const {
    const Lazy<ILevelKind>* kind = _kinds.Find(type);
    return kind ? &kind->Get() : nullptr;
}

void LevelKinds::AddIncompleteLevels(int amount, List<GetFirstLevelResult>& results) const {
    for (const Lazy<ILevelSource>& source : _sources) source.Get().AddIncompleteLevels(amount, results);
}

void LevelKinds::FollowLevelWin() const {
    for (const Lazy<ILevelWinFollower>& follower : _winFollowers) follower.Get().FollowLevelWin();
}

}  // namespace Code
