#pragma once

namespace Code {

/// One running daily quest. The container builds each anew.
class IDailyQuest {
public:
    virtual ~IDailyQuest() = default;

    // UNFINISHED: the quest's operations
};

}  // namespace Code
