/*
 * Keeps the daily quests, the secret level and the streak in step with the clock by polling the
 * saved model every second. LoadQuests builds a quest object around each saved progress record;
 * CheckQuests then looks for reached quests, counts the day towards the streak and rolls a new day
 * when one is due. The state of the day lives in PlayerModel, while the quest objects and the
 * flags for a changed or rewarded streak live only in this object. Both cards are filled from the
 * model, and the win card's animations set seen flags there that decide what its next filling
 * shows.
 */
#include "events/quests/secret_levels_listener.h"

#include "content/configs/configs_provider.h"
#include "content/configs/daily_quest_config.h"
#include "content/configs/level_reward_config.h"
#include "content/configs/new_start_config.h"
#include "content/configs/win_screen_animation_config.h"
#include "engine/core/random.h"
#include "events/quests/daily_quest.h"
#include "events/quests/daily_quest_kinds.h"
#include "events/quests/daily_quest_progress.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/number_extensions.h"
#include "foundation/utils/time_utils.h"
#include "levels/level_utils_provider.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"
#include "sdks/analytics/analytics_facade.h"
#include "sdks/analytics/feature_events.h"
#include "ui/kit/text_sprite_ids.h"

namespace Code {

REGISTER_SERVICE(SecretLevelsListener);

void SecretLevelsListener::Initialize() {
    LoadQuests();
}

void SecretLevelsListener::LoadQuests() {
    _timeProvider.OnEverySecond.Connect(this, &SecretLevelsListener::CheckQuests);
    _timeProvider.OnCountdowns.Connect(this, &SecretLevelsListener::WriteTimers);
    SecretLevelState& secret = Model().SecretLevelState;
    // A completion found at load counts as seen, so the win card draws its checkmark at once
    // instead of waiting for the animation.
    if (secret.CurrentLevelCompleted) secret.CurrentLevelCompleteSeen = true;

    // Initialize can run more than once, so the quests of an earlier load are let go before the
    // list is rebuilt from the model.
    DisposeQuests();
    _currentQuests.Clear();
    for (const Ref<DailyQuestProgress>& progress : Model().DailyQuestProgress) {
        const Ref<DailyQuest> quest = GetQuest(progress);
        quest->Init(progress);
        _currentQuests.Add(quest);
    }
    // The check comes before the timers because a due reset moves the refresh time that they count
    // down to.
    CheckQuests();
    WriteTimers();
    _playerData.Save();
}

// Serves both saved and freshly rolled records. A new kind of quest needs its own case here, or
// loading and rolling will throw.
Ref<DailyQuest> SecretLevelsListener::GetQuest(const Ref<DailyQuestProgress>& progress) const {
    switch (progress->Type) {
        case DailyQuestType::CompleteAnyLevels: return _questFactory.Resolve<CompleteAnyLevelsQuest>();
        case DailyQuestType::CompleteTypeLevels: return _questFactory.Resolve<CompleteTypedLevelsQuest>();
        case DailyQuestType::UnlockArrows: return _questFactory.Resolve<UnlockArrowsDailyQuest>();
        case DailyQuestType::UseBooster: return _questFactory.Resolve<UseBoosterQuest>();
        case DailyQuestType::CompleteAnyEventLevels: return _questFactory.Resolve<CompleteAnyEventLevels>();
    }
    throw std::out_of_range(Format("{0} is no kind of daily quest", static_cast<int>(progress->Type)));
}

// Leaves the disposed quests in the list; both callers clear it before they add new ones.
void SecretLevelsListener::DisposeQuests() {
    for (const Ref<DailyQuest>& quest : _currentQuests) quest->Dispose();
}

// The order matters: CheckProgress sets AllDailyCompleted, CheckDailyStreak needs it, and
// CheckReset clears it. With the reset first, a day finished just before its end would be wiped
// before it could count. While the new start is enabled, nothing is checked or rolled until the
// tutorial levels are completed.
void SecretLevelsListener::CheckQuests() {
    if (_configs.NewStartConfig->Enabled && !Model().TutorialLevelsCompleted) return;
    CheckProgress();
    CheckDailyStreak();
    CheckReset();
}

void SecretLevelsListener::WriteTimers() {
    if (_configs.NewStartConfig->Enabled && !Model().TutorialLevelsCompleted) return;
    if (_screens.HasWinCard()) UpdateWinMenuTimer();
    if (_screens.GalleryCard()) _screens.SetGalleryCardTime(GetTimer(), Model().DailyStreakProgress);
}

void SecretLevelsListener::CheckProgress() {
    PlayerModel& model = Model();
    // An empty list must stop here, since the loop below would leave allReached true and complete
    // a day that has no quests.
    if (model.AllDailyCompleted || model.DailyQuestProgress.IsEmpty()) return;

    bool allReached = true;
    // The loop runs to the end even after an unreached quest, so that each reached one is
    // reported. CompleteSend keeps the checks of later seconds from reporting it again.
    for (const Ref<DailyQuestProgress>& quest : model.DailyQuestProgress) {
        const bool reached = quest->Current >= quest->Target;
        if (reached && !quest->CompleteSend) {
            _analytics.SendDailyQuestStatus("complete", quest->Type);
            quest->CompleteSend = true;
            _playerData.Save();
        }
        allReached = allReached && reached;
    }
    if (!allReached) return;

    FeatureEvents::SendDailyQuestsCompleted();
    // Set before the event is raised, so a listener that asks GetSecretLevelState no longer gets
    // Locked, and a nested check returns at the top.
    model.AllDailyCompleted = true;
    _playerData.Save();
    OnAllQuestsCompleted.Raise();
}

/// A day counts once its quests and its secret level are done, whether or not the days before it did.
void SecretLevelsListener::CheckDailyStreak() {
    // Cleared on each check, so it tells only whether the latest one moved the streak.
    _dailyStreakProgressChanged = false;
    PlayerModel& model = Model();
    if (!_configs.DailyQuestConfig->StreakEnabled || !model.AllDailyCompleted ||
        !model.SecretLevelState.CurrentLevelCompleted) {
        return;
    }
    // The refresh time stands for the day. Without this comparison the streak would grow with
    // every check, as the conditions above stay true until the reset.
    if (model.DailyStreakCompletedRefreshTime == model.DailyQuestRefreshTime) return;

    const int previous = model.DailyStreakProgress;
    model.DailyStreakCompletedRefreshTime = model.DailyQuestRefreshTime;
    _dailyStreakPreviousProgress = previous;
    model.DailyStreakProgress = std::min(previous + 1, TotalStreakProgress);
    _dailyStreakProgressChanged = model.DailyStreakProgress > previous;

    // Only the step from 6 to 7 pays. A streak already at 7 is held there by the min above and
    // gives nothing more until CheckReset sets it back to 0.
    if (previous == TotalStreakProgress - 1) {
        const Ref<ICurrency> reward = _configs.LevelRewardConfig->DailyStreakReward;
        reward->SetPlace("daily_streak");
        _currency.Add(reward);
        _dailyStreakRewardPending = true;
    }
    _playerData.Save();
}

void SecretLevelsListener::CheckReset() {
    PlayerModel& model = Model();
    // An empty roll table rolls nothing, and so leaves the day as it is.
    if (_configs.DailyQuestConfig->RollData.IsEmpty()) return;
    // The day stays while it has a level, quests and time left. Zero seconds still belong to the
    // old day; the turn comes at -1. A roll that produced no quests fails the last test, so the
    // next check rolls again.
    if (!model.SecretLevelState.CurrentLevel.empty() && GetRemainingSeconds() >= 0 && !_currentQuests.IsEmpty()) {
        return;
    }

    // Must run before the new refresh time is stored, because it measures from the old one how
    // long the player was away.
    RefreshQuests();
    model.DailyQuestRefreshTime =
        TimeUtils::GetNextDateTimestamp(_configs.DailyQuestConfig->RefreshHour, _timeProvider.GetLocalTimeStamp());
    model.AllDailyCompleted = false;
    // A full streak is emptied only at the day's turn, so the cards can show all 7 stages for the
    // rest of the day on which it was completed.
    if (model.DailyStreakProgress >= TotalStreakProgress) model.DailyStreakProgress = 0;
    _playerData.Save();

    // Held as a copy, since ResetDay works on the state that owns the name, and the removals below
    // still need the old one.
    const std::string oldLevel = model.SecretLevelState.CurrentLevel;
    model.SecretLevelState.ResetDay();
    model.LevelsBeingRestarted.Remove(oldLevel);
    _levelUtils.SetNewSecretLevel();
    if (!oldLevel.empty()) model.SecretLevelProgress.Remove(oldLevel);

    if (_screens.GalleryCard()) SetQuestsInMainScreen();
    if (_screens.HasWinCard()) SetQuestsInWinScreen();
}

void SecretLevelsListener::RefreshQuests() {
    PlayerModel& model = Model();
    DailyQuestConfig& config = *_configs.DailyQuestConfig;
    DisposeQuests();
    // After a long enough absence past the due reset, the table starts again from its first day.
    if (_timeProvider.GetLocalTimeStamp() - model.DailyQuestRefreshTime > config.RollRefreshSeconds) {
        model.DailyQuestIndex = 0;
    }
    _currentQuests.Clear();
    model.DailyQuestProgress.Clear();

    // Past the end of the table its last day repeats: with 3 entries, indexes 0, 1 and 2 pick
    // their own and 3 picks 2 again. The clamp needs a table that is not empty, which CheckReset
    // has made sure of.
    const DailyQuestConfigData& day =
        config.RollData[std::clamp(model.DailyQuestIndex, 0, config.RollData.Count() - 1)];
    ++model.DailyQuestIndex;
    // A stream of its own, keyed by the moment, so that rolling the quests moves no other chance of the run.
    RandomStream chance(static_cast<uint64_t>(_timeProvider.GetLocalTimeStamp()) * 31 +
                        static_cast<uint64_t>(model.DailyQuestIndex));
    // Takes the first variant that passes. Each candidate whose conditions hold draws a number of
    // its own, so the chances are not shares of one draw: if Value is even over 0 to 1, chances of
    // 30 and then 50 give the second variant about 35 rolls in 100. When none passes, the day has
    // no quests.
    const DailyQuestRollData* variant = day.RollVariants.Find([&](const DailyQuestRollData& candidate) {
        return ScriptableEventsExtensions::CheckConditions(candidate.Conditions, _scriptable) &&
               chance.Value() * 100 <= candidate.Chance;
    });
    if (variant) {
        for (const DailyQuestData& data : variant->Quests) {
            const int value = chance.Range(data.Min, data.Max + 1);
            // Rounds to the nearest multiple of BreakPoint: 13 with a BreakPoint of 5 gives 2.6,
            // then 3, then a target of 15. The result can therefore fall outside Min and Max.
            const int target = TruncateToInt(
                static_cast<float>(RoundToInt(static_cast<float>(value) / static_cast<float>(data.BreakPoint))) *
                static_cast<float>(data.BreakPoint));
            const auto progress = New<DailyQuestProgress>(DailyQuestProgress{
                .Type = data.Type, .Target = target, .LevelType = data.LevelType, .BoosterType = data.BoosterType});
            // The model and the quest object are given the same record, as in LoadQuests.
            model.DailyQuestProgress.Add(progress);
            const Ref<DailyQuest> quest = GetQuest(progress);
            quest->Init(progress);
            _currentQuests.Add(quest);
        }
    }
    for (const Ref<DailyQuestProgress>& quest : model.DailyQuestProgress) {
        if (quest->StartSend) continue;
        _analytics.SendDailyQuestStatus("get", quest->Type);
        quest->StartSend = true;
    }
    _playerData.Save();
}

int SecretLevelsListener::GetRemainingSeconds() const {
    return Model().DailyQuestRefreshTime - _timeProvider.GetLocalTimeStamp();
}

std::string SecretLevelsListener::GetTimer() const {
    return NumberExtensions::ToTimer(GetRemainingSeconds());
}

SecretLevelStatus SecretLevelsListener::GetSecretLevelState() const {
    const PlayerModel& model = Model();
    if (model.SecretLevelState.CurrentLevelCompleted) return SecretLevelStatus::Completed;
    return model.AllDailyCompleted ? SecretLevelStatus::Open : SecretLevelStatus::Locked;
}

// The state is asked at the click, so the handler can stay connected while the level is locked or
// already completed.
void SecretLevelsListener::OnSecretLevelClick() {
    if (GetSecretLevelState() == SecretLevelStatus::Open) OnSecretLevelStart.Raise();
}

// Reading clears the flag. The reward itself was handed to the currency processor in
// CheckDailyStreak, so this only tells that it happened.
bool SecretLevelsListener::TryConsumeDailyStreakReward() {
    return std::exchange(_dailyStreakRewardPending, false);
}

void SecretLevelsListener::RefreshLastSeenValues() {
    for (const Ref<DailyQuestProgress>& quest : Model().DailyQuestProgress) quest->LastSeenCurrent = quest->Current;
    CheckQuests();
    WriteTimers();
}

// The gallery's card

void SecretLevelsListener::SetMainScreenVisible(bool isVisible) {
    if (isVisible && !_currentQuests.IsEmpty()) {
        _screens.AddGalleryCard(_configs.DailyQuestConfig->StreakEnabled);
    } else {
        _screens.RemoveGalleryCard();
    }
}

// Leaves Time to the callers, as the two cards write it differently, and the secret's row to
// SetSecretInstant.
DailyQuestsCardFace SecretLevelsListener::CardFace() const {
    const PlayerModel& model = Model();
    return {.Quests = model.DailyQuestProgress,
            .Config = _configs.DailyQuestConfig,
            .QuestsCompleted = model.AllDailyCompleted,
            .LevelCompleted = model.SecretLevelState.CurrentLevelCompleted,
            .StreakStageCompleted = model.DailyStreakProgress > 0,
            .StreakCompleted = model.DailyStreakProgress > TotalStreakProgress - 1,
            .StreakProgress = model.DailyStreakProgress,
            .ExplainSecret = model.CompletedSecretLevels.IsEmpty()};
}

void SecretLevelsListener::SetQuestsInMainScreen() {
    if (_currentQuests.IsEmpty() || !_screens.GalleryCard()) return;
    DailyQuestsCardFace face = CardFace();
    face.Time = GetTimer();
    SetSecretInstant(face);
    _screens.OnSecretClick.Connect(this, &SecretLevelsListener::OnSecretLevelClick);
    _screens.FillGalleryCard(face);
}

void SecretLevelsListener::SetSecretInstant(DailyQuestsCardFace& face) const {
    const PlayerModel& model = Model();
    // Until all quests are reached, the row keeps the default of the face.
    if (!model.AllDailyCompleted) return;
    const bool levelCompleted = model.SecretLevelState.CurrentLevelCompleted;
    if (!levelCompleted || !_configs.DailyQuestConfig->StreakEnabled) {
        face.Secret = levelCompleted ? DailySecretView::Completed : DailySecretView::Open;
    } else {
        face.Secret = DailySecretView::StreakCompleted;
        // With 3 days counted, 4 are left; a full streak leaves 0.
        face.StreakGoalsLeft = TotalStreakProgress - model.DailyStreakProgress;
    }
}

// The win screen's card

void SecretLevelsListener::SetupInWinScreen() {
    SetWinScreenVisible(true);
    SetQuestsInWinScreen();
}

void SecretLevelsListener::SetWinScreenVisible(bool isVisible) {
    if (!isVisible || _currentQuests.IsEmpty()) RefreshLastSeenValues();
    // Emptiness has to be asked again: RefreshLastSeenValues runs CheckQuests, which may just have
    // rolled the first quests.
    if (isVisible && !_currentQuests.IsEmpty()) {
        _screens.AddWinCard(_configs.DailyQuestConfig->StreakEnabled);
    } else {
        _screens.RemoveWinCard();
    }
}

void SecretLevelsListener::SetQuestsInWinScreen() {
    if (_currentQuests.IsEmpty() || !_screens.HasWinCard()) return;
    const PlayerModel& model = Model();
    const SecretLevelState& secret = model.SecretLevelState;
    DailyQuestsCardFace face = CardFace();
    // The card starts from the old stage, and AnimateWinStreak then takes it to the current one,
    // such as from 3 to 4.
    if (_dailyStreakProgressChanged) face.StreakProgress = _dailyStreakPreviousProgress;
    face.Time = WinMenuTimer();
    // The quests are listed until the opening of the secret level has been shown, and again once
    // that level is completed. In between, only its open row is set, through SetSecretInstant.
    face.ListQuests = !secret.SecretOpenSeen || secret.CurrentLevelCompleted;
    if (face.ListQuests) {
        // A completion not yet seen gets no checkmark here, so that AnimateWinQuestUpdate can
        // bring it in.
        face.SecretCheckmark = secret.CurrentLevelCompleted && secret.CurrentLevelCompleteSeen;
    } else {
        SetSecretInstant(face);
    }
    _screens.FillWinCard(face, [this] { return AnimateWinCard(); });
}

std::string SecretLevelsListener::WinMenuTimer() const {
    return TextSpriteIds::GetSpriteText(TextSpriteID::Clock) + " " + GetTimer();
}

void SecretLevelsListener::UpdateWinMenuTimer() {
    _screens.SetWinCardTime(WinMenuTimer());
}

// Both parts are built at once, so the checks, seen flags and save inside them take effect when
// this is called, not when their turn in the sequence comes.
Tween SecretLevelsListener::AnimateWinCard() {
    return Tweens::Sequence(this).Append(AnimateWinQuestUpdate()).Append(AnimateSecretLevelOpen());
}

Tween SecretLevelsListener::AnimateWinQuestUpdate() {
    const Tween sequence = Tweens::Sequence(this);
    if (!_screens.HasWinCard()) return sequence;
    PlayerModel& model = Model();
    const float speed = _configs.WinScreenAnimationConfig->DailyGoalsSpeedMultiplier;
    // The index ties a record to its row, so the card must have been filled from this same list.
    // LastSeenCurrent is left alone here; RefreshLastSeenValues moves it on when the card is
    // hidden.
    for (int i = 0; i < model.DailyQuestProgress.Count(); ++i) {
        const DailyQuestProgress& quest = *model.DailyQuestProgress[i];
        if (quest.LastSeenCurrent != quest.Current) {
            sequence.Append(_screens.AnimateWinQuest(i, quest.LastSeenCurrent, quest.Current, quest.Target, speed));
        }
    }
    if (model.SecretLevelState.IsShowCompleteProgress()) {
        model.SecretLevelState.CurrentLevelCompleteSeen = true;
        sequence.Append(_screens.AnimateWinSecretLevel(speed));
    }
    sequence.Append(_screens.AnimateWinStreak(model.DailyStreakProgress, speed));
    return sequence;
}

Tween SecretLevelsListener::AnimateSecretLevelOpen() {
    // A quest may have been reached since the last tick, and the test below needs
    // AllDailyCompleted to be up to date.
    CheckProgress();
    PlayerModel& model = Model();
    SecretLevelState& secret = model.SecretLevelState;
    if (secret.CurrentLevelCompleted || !model.AllDailyCompleted || !_screens.HasWinCard()) {
        return Tweens::Sequence(this);
    }

    // Clicks are connected before the seen test, because a card whose opening was shown earlier
    // must still start the level.
    _screens.OnSecretClick.Connect(this, &SecretLevelsListener::OnSecretLevelClick);
    _screens.ListenToWinSecret();
    if (secret.SecretOpenSeen) return Tweens::Sequence(this);
    secret.SecretOpenSeen = true;
    _playerData.Save();
    return _screens.AnimateWinSecretShow();
}

PlayerModel& SecretLevelsListener::Model() const {
    return _playerData.Model();
}

}  // namespace Code
