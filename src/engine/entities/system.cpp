#include "engine/entities/system.h"

#include <cstddef>

namespace Engine {

namespace {

/// The systems lie all over the heap: each is asked for a few turns ahead, so that the memory brings several at once.
constexpr std::size_t LookAhead = 4;

}  // namespace

// A system that turns out to take no part in a step leaves that step's list after its first call.
void Feature::Execute() {
    bool anyLeaves = false;
    for (std::size_t index = 0; index < _executed.size(); ++index) {
        if (index + LookAhead < _executed.size() && !_executed[index + LookAhead].Due)
            __builtin_prefetch(_executed[index + LookAhead].Rule);
        const Executed& executed = _executed[index];
        if (executed.Due && !*executed.Due) continue;
        executed.Rule->Execute();
        anyLeaves |= (executed.Rule->_skips & SkipsExecute) != 0;
    }
    if (anyLeaves)
        std::erase_if(_executed, [](const Executed& executed) { return executed.Rule->_skips & SkipsExecute; });
}

void Feature::Cleanup() {
    bool anyLeaves = false;
    for (System* system : _cleaned) {
        system->Cleanup();
        anyLeaves |= (system->_skips & SkipsCleanup) != 0;
    }
    if (anyLeaves) std::erase_if(_cleaned, [](const System* system) { return system->_skips & SkipsCleanup; });
}

}  // namespace Engine
