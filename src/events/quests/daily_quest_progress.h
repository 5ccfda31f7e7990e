#pragma once

#include "foundation/prelude.h"

namespace Code {

enum class BoosterType;
enum class DailyQuestType;
enum class LevelType;

/// One of today's quests, and how far the player is with it.
struct DailyQuestProgress {
    DailyQuestType Type{};
    int Current = 0;  // may pass the target
    int Target = 0;
    int LastSeenCurrent = 0;
    bool CompleteSend = false;
    bool StartSend = false;
    Code::LevelType LevelType{};
    Code::BoosterType BoosterType{};
    RECORD(Type, Current, Target, LastSeenCurrent, CompleteSend, StartSend, LevelType, BoosterType);
};

}  // namespace Code
