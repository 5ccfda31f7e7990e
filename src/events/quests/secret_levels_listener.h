#pragma once

#include "engine/tween/tween.h"
#include "events/quests/daily_quests_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class AnalyticsFacade;
class ConfigsProvider;
class CurrencyProcessor;
class DailyQuest;
class IDailyQuest;
class LevelUtilsProvider;
class PlayerDataController;
class ScriptableEventsFactory;
class TimeProvider;
struct PlayerModel;

enum class SecretLevelStatus { Locked, Open, Completed };

/// Runs the daily quests: rolls them at the day's turn, opens the secret level once they are all reached, counts the
/// days whose secret level was played as well towards the streak, and fills the quests card of the gallery and of the
/// win screen through `IDailyQuestsScreens`. Every time here is on the local clock.
class SecretLevelsListener : public Service {
public:
    static constexpr int TotalStreakProgress = 7;

    /// The player asked to play the open secret level.
    Event<> OnSecretLevelStart;
    /// Once a day, when every quest of the day has been reached.
    Event<> OnAllQuestsCompleted;

    /// At start, and again after a cloud save has replaced the local one.
    void Initialize();

    void SetMainScreenVisible(bool isVisible);
    void SetQuestsInMainScreen();
    /// Marks what the cards show now, so that the next win card animates only what changed after it.
    void RefreshLastSeenValues();

    SecretLevelStatus GetSecretLevelState() const;
    void SetupInWinScreen();
    void SetWinScreenVisible(bool isVisible);
    /// Whether the streak has just been completed; true once for each completion.
    bool TryConsumeDailyStreakReward();

    /// Seconds to the next reset; negative while a due one has not run yet.
    int GetRemainingSeconds() const;
    std::string GetTimer() const;
    /// The gallery's card, while it shows one.
    Handle<DailyQuestsView> MainScreenCard() const { return _screens.GalleryCard(); }

private:
    void LoadQuests();
    void CheckQuests();
    void WriteTimers();
    void CheckProgress();
    void CheckDailyStreak();
    void CheckReset();
    void RefreshQuests();
    void RollQuests(const List<Ref<DailyQuestProgress>>& rolled);
    Ref<DailyQuest> GetQuest(const Ref<DailyQuestProgress>& progress) const;
    void DisposeQuests();
    void SetQuestsInWinScreen();
    /// What both cards show of the day.
    DailyQuestsCardFace CardFace() const;
    /// What the secret level's row shows at once, once the day's quests are reached.
    void SetSecretInstant(DailyQuestsCardFace& face) const;
    std::string WinMenuTimer() const;
    void UpdateWinMenuTimer();
    Tween AnimateWinCard();
    Tween AnimateWinQuestUpdate();
    Tween AnimateSecretLevelOpen();
    void OnSecretLevelClick();
    PlayerModel& Model() const;

    PlayerDataController& _playerData = Inject();
    TimeProvider& _timeProvider = Inject();
    LevelUtilsProvider& _levelUtils = Inject();
    ConfigsProvider& _configs = Inject();
    CurrencyProcessor& _currency = Inject();
    ScriptableEventsFactory& _scriptable = Inject();
    IFactory<IDailyQuest>& _questFactory = Inject();
    IDailyQuestsScreens& _screens = Inject();
    AnalyticsFacade& _analytics = Inject();

    List<Ref<DailyQuest>> _currentQuests;
    bool _dailyStreakRewardPending = false;
    int _dailyStreakPreviousProgress = 0;
    bool _dailyStreakProgressChanged = false;
};

}  // namespace Code
