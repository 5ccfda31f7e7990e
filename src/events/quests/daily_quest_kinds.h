#pragma once

#include "events/quests/daily_quest.h"

namespace Code {

class BoostersController;
class ConfigsProvider;
class LevelCompleteListener;
class LevelImageContext;
class RevealColorContext;
enum class BoosterType;
enum class LevelType;

/// Any won level of either mode, replays included.
class CompleteAnyLevelsQuest : public DailyQuest {
public:
    void Dispose() override;

private:
    void Subscribe() override;

    LevelCompleteListener& _levels = Inject();
};

/// Won arrow levels of the record's `LevelType`.
class CompleteTypedLevelsQuest : public DailyQuest {
public:
    void Dispose() override;

private:
    void Subscribe() override;
    void OnLevelComplete(LevelType type);

    LevelCompleteListener& _levels = Inject();
};

/// Arrows freed; a won Lines level counts its arrows, up to the target.
class UnlockArrowsDailyQuest : public DailyQuest {
public:
    void Dispose() override;

private:
    void Subscribe() override;
    void OnLinesLevelComplete(int arrowCount, bool isEventLevel);

    LevelImageContext& _cells = Inject();
    LevelCompleteListener& _levels = Inject();
};

/// Uses of the record's booster.
class UseBoosterQuest : public DailyQuest {
public:
    void Dispose() override;

private:
    void Subscribe() override;
    void OnBoosterUsed(BoosterType type);

    BoostersController& _boosters = Inject();
};

/// Won levels of the kinds that the config counts as event levels, and Lines levels of a Lines event.
class CompleteAnyEventLevels : public DailyQuest {
public:
    void Dispose() override;

private:
    void Subscribe() override;
    void OnLevelComplete(LevelType type);
    void OnLinesLevelComplete(int arrowCount, bool isEventLevel);

    LevelCompleteListener& _levels = Inject();
    ConfigsProvider& _configs = Inject();
};

/// Colours revealed by play. No quest type rolls it.
class OpenColorsDailyQuest : public DailyQuest {
public:
    void Dispose() override;

private:
    void Subscribe() override;

    RevealColorContext& _colors = Inject();
};

/// Cells painted by play. No quest type rolls it.
class PaintSquaresDailyQuest : public DailyQuest {
public:
    void Dispose() override;

private:
    void Subscribe() override;

    LevelImageContext& _cells = Inject();
};

}  // namespace Code
