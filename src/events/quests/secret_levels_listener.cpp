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
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/number_extensions.h"
#include "foundation/utils/time_utils.h"
#include "levels/level_utils_provider.h"
#include "meta/gallery/gallery_view.h"
#include "playerdata/goods/currency_processor.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/scriptable_events_extensions.h"
#include "sdks/analytics/analytics_facade.h"
#include "sdks/analytics/feature_events.h"
#include "ui/kit/text_sprite_ids.h"
#include "views/events/quests/daily_quests_view.h"
#include "views/level/win/cards_scroll_win_view.h"
#include "views/level/win/gameplay_win_view.h"

namespace Code {

REGISTER_SERVICE(SecretLevelsListener);

void SecretLevelsListener::Initialize() {
    LoadQuests();
}

void SecretLevelsListener::LoadQuests() {
    _timeProvider.OnEverySecond.Connect(this, &SecretLevelsListener::CheckQuests);
    SecretLevelState& secret = Model().SecretLevelState;
    if (secret.CurrentLevelCompleted) secret.CurrentLevelCompleteSeen = true;

    DisposeQuests();
    _currentQuests.Clear();
    for (const Ref<DailyQuestProgress>& progress : Model().DailyQuestProgress) {
        const Ref<DailyQuest> quest = GetQuest(progress);
        quest->Init(progress);
        _currentQuests.Add(quest);
    }
    CheckQuests();
    _playerData.Save();
}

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

void SecretLevelsListener::DisposeQuests() {
    for (const Ref<DailyQuest>& quest : _currentQuests) quest->Dispose();
}

void SecretLevelsListener::CheckQuests() {
    if (_configs.NewStartConfig->Enabled && !Model().TutorialLevelsCompleted) return;
    CheckProgress();
    CheckDailyStreak();
    CheckReset();
    if (_winScreenView) UpdateWinMenuTimer();
    if (_dailyQuestView) {
        _dailyQuestView->SetTimeRemaining(GetTimer());
        _dailyQuestView->SetDailyStreakProgress(Model().DailyStreakProgress);
    }
}

void SecretLevelsListener::CheckProgress() {
    PlayerModel& model = Model();
    if (model.AllDailyCompleted || model.DailyQuestProgress.IsEmpty()) return;

    bool allReached = true;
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
    model.AllDailyCompleted = true;
    _playerData.Save();
    OnAllQuestsCompleted.Raise();
}

/// A day counts once its quests and its secret level are done, whether or not the days before it did.
void SecretLevelsListener::CheckDailyStreak() {
    _dailyStreakProgressChanged = false;
    PlayerModel& model = Model();
    if (!_configs.DailyQuestConfig->StreakEnabled || !model.AllDailyCompleted ||
        !model.SecretLevelState.CurrentLevelCompleted) {
        return;
    }
    if (model.DailyStreakCompletedRefreshTime == model.DailyQuestRefreshTime) return;

    const int previous = model.DailyStreakProgress;
    model.DailyStreakCompletedRefreshTime = model.DailyQuestRefreshTime;
    _dailyStreakPreviousProgress = previous;
    model.DailyStreakProgress = std::min(previous + 1, TotalStreakProgress);
    _dailyStreakProgressChanged = model.DailyStreakProgress > previous;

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
    if (!model.SecretLevelState.CurrentLevel.empty() && GetRemainingSeconds() >= 0 && !_currentQuests.IsEmpty()) {
        return;
    }

    RefreshQuests();
    model.DailyQuestRefreshTime =
        TimeUtils::GetNextDateTimestamp(_configs.DailyQuestConfig->RefreshHour, _timeProvider.GetLocalTimeStamp());
    model.AllDailyCompleted = false;
    if (model.DailyStreakProgress >= TotalStreakProgress) model.DailyStreakProgress = 0;
    _playerData.Save();

    const std::string oldLevel = model.SecretLevelState.CurrentLevel;
    model.SecretLevelState.ResetDay();
    model.LevelsBeingRestarted.Remove(oldLevel);
    _levelUtils.SetNewSecretLevel();
    if (!oldLevel.empty()) model.SecretLevelProgress.Remove(oldLevel);

    if (_dailyQuestView) SetQuestsInMainScreen();
    if (_winScreenView) SetQuestsInWinScreen();
}

void SecretLevelsListener::RefreshQuests() {
    PlayerModel& model = Model();
    DailyQuestConfig& config = *_configs.DailyQuestConfig;
    DisposeQuests();
    if (_timeProvider.GetLocalTimeStamp() - model.DailyQuestRefreshTime > config.RollRefreshSeconds) {
        model.DailyQuestIndex = 0;
    }
    _currentQuests.Clear();
    model.DailyQuestProgress.Clear();

    const DailyQuestConfigData& day =
        config.RollData[std::clamp(model.DailyQuestIndex, 0, config.RollData.Count() - 1)];
    ++model.DailyQuestIndex;
    // A stream of its own, keyed by the moment, so that rolling the quests moves no other chance of the run.
    RandomStream chance(static_cast<uint64_t>(_timeProvider.GetLocalTimeStamp()) * 31 +
                        static_cast<uint64_t>(model.DailyQuestIndex));
    const DailyQuestRollData* variant = day.RollVariants.Find([&](const DailyQuestRollData& candidate) {
        return ScriptableEventsExtensions::CheckConditions(candidate.Conditions, _scriptable) &&
               chance.Value() * 100 <= candidate.Chance;
    });
    if (variant) {
        for (const DailyQuestData& data : variant->Quests) {
            const int value = chance.Range(data.Min, data.Max + 1);
            const int target = TruncateToInt(
                static_cast<float>(RoundToInt(static_cast<float>(value) / static_cast<float>(data.BreakPoint))) *
                static_cast<float>(data.BreakPoint));
            const auto progress = New<DailyQuestProgress>(DailyQuestProgress{
                .Type = data.Type, .Target = target, .LevelType = data.LevelType, .BoosterType = data.BoosterType});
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

void SecretLevelsListener::OnSecretLevelClick() {
    if (GetSecretLevelState() == SecretLevelStatus::Open) OnSecretLevelStart.Raise();
}

bool SecretLevelsListener::TryConsumeDailyStreakReward() {
    return std::exchange(_dailyStreakRewardPending, false);
}

void SecretLevelsListener::RefreshLastSeenValues() {
    for (const Ref<DailyQuestProgress>& quest : Model().DailyQuestProgress) quest->LastSeenCurrent = quest->Current;
    CheckQuests();
}

// The gallery's card

void SecretLevelsListener::SetMainScreenVisible(bool isVisible) {
    const auto gallery = _scene.TryGetObject<GalleryView>();
    if (!gallery) return;
    if (isVisible && !_currentQuests.IsEmpty()) {
        if (_dailyQuestView) return;
        _dailyQuestView = ObjectPool::CreatePoolAndSpawn<DailyQuestsView>(gallery->WidgetContent);
        _dailyQuestView->SetStreakVisible(_configs.DailyQuestConfig->StreakEnabled);
        gallery->AddTopScrollView(_dailyQuestView);
    } else if (_dailyQuestView) {
        gallery->RemoveTopScrollView(_dailyQuestView);
        RemoveMainCard();
    }
}

void SecretLevelsListener::RemoveMainCard() {
    _dailyQuestView->Clear();
    _dailyQuestView->OnSecretClicked.Disconnect(this);
    ObjectPool::Recycle(std::exchange(_dailyQuestView, nullptr));
}

void SecretLevelsListener::SetQuestsInMainScreen() {
    if (_currentQuests.IsEmpty() || !_dailyQuestView) return;
    const PlayerModel& model = Model();
    DailyQuestsView& card = *_dailyQuestView;
    card.Clear();
    card.OnSecretClicked.Disconnect(this);
    for (const Ref<DailyQuestProgress>& quest : model.DailyQuestProgress)
        card.AddQuest(quest, _configs.DailyQuestConfig);
    card.SetLevelValues(model.AllDailyCompleted, model.SecretLevelState.CurrentLevelCompleted,
                        model.DailyStreakProgress > 0, model.DailyStreakProgress > TotalStreakProgress - 1);
    card.AddSecretLevelQuest();
    card.SetTimeRemaining(GetTimer());
    card.SetDailyStreakProgress(model.DailyStreakProgress);
    card.Show();
    SetSecretInstant(card);
    card.Translate();
    card.OnSecretClicked.Connect(this, &SecretLevelsListener::OnSecretLevelClick);
    if (const auto gallery = _scene.TryGetObject<GalleryView>()) gallery->SortTopViews();
}

void SecretLevelsListener::SetSecretInstant(DailyQuestsView& card) {
    const PlayerModel& model = Model();
    if (!model.AllDailyCompleted) return;
    const bool levelCompleted = model.SecretLevelState.CurrentLevelCompleted;
    if (!levelCompleted || !_configs.DailyQuestConfig->StreakEnabled) {
        card.SetSecretMainView(levelCompleted);
    } else {
        card.SetDailyStrickCompletedView(TotalStreakProgress - model.DailyStreakProgress);
    }
}

// The win screen's card

void SecretLevelsListener::SetupInWinScreen() {
    SetWinScreenVisible(true);
    SetQuestsInWinScreen();
}

void SecretLevelsListener::SetWinScreenVisible(bool isVisible) {
    if (!isVisible || _currentQuests.IsEmpty()) RefreshLastSeenValues();
    const bool wanted = isVisible && !_currentQuests.IsEmpty();
    const auto win = _scene.TryGetObject<GameplayWinView>();
    if (!win) return;

    CardsScrollWinView& carousel = *win->CardsScrollWinView;
    if (wanted && !_winScreenView) {
        _winScreenView = ObjectPool::CreatePoolAndSpawn<DailyQuestsWinCard>(carousel.ContentRect);
        _winScreenView->Quests->SetStreakVisible(_configs.DailyQuestConfig->StreakEnabled);
        carousel.AddView(_winScreenView);
        ++carousel.PendingViews;
    } else if (!wanted && _winScreenView) {
        carousel.RemoveView(_winScreenView);
        RemoveWinCard();
    }
}

void SecretLevelsListener::RemoveWinCard() {
    _winScreenView->Quests->Clear();
    _winScreenView->Quests->OnSecretClicked.Disconnect(this);
    ObjectPool::Recycle(std::exchange(_winScreenView, nullptr));
}

void SecretLevelsListener::SetQuestsInWinScreen() {
    if (_currentQuests.IsEmpty() || !_winScreenView) return;
    const PlayerModel& model = Model();
    const SecretLevelState& secret = model.SecretLevelState;
    DailyQuestsView& card = *_winScreenView->Quests;
    card.Clear();
    card.OnSecretClicked.Disconnect(this);
    card.SetDailyStreakProgress(_dailyStreakProgressChanged ? _dailyStreakPreviousProgress : model.DailyStreakProgress);
    _winScreenView->SetWinAnimFunc([this] { return AnimateWinCard(); });
    card.SetLevelValues(model.AllDailyCompleted, secret.CurrentLevelCompleted, model.DailyStreakProgress > 0,
                        model.DailyStreakProgress > TotalStreakProgress - 1);
    card.Show();

    if (!secret.SecretOpenSeen || secret.CurrentLevelCompleted) {
        for (const Ref<DailyQuestProgress>& quest : model.DailyQuestProgress) {
            card.AddQuest(quest, _configs.DailyQuestConfig);
        }
        card.AddSecretLevelQuest();
        if (secret.CurrentLevelCompleted && secret.CurrentLevelCompleteSeen) card.SetSecretCheckmark();
    } else {
        SetSecretInstant(card);
    }
    card.Translate();
    UpdateWinMenuTimer();
}

void SecretLevelsListener::UpdateWinMenuTimer() {
    _winScreenView->Quests->SetTimeRemaining(TextSpriteIds::GetSpriteText(TextSpriteID::Clock) + " " + GetTimer());
}

Tween SecretLevelsListener::AnimateWinCard() {
    return Tweens::Sequence(this).Append(AnimateWinQuestUpdate()).Append(AnimateSecretLevelOpen());
}

Tween SecretLevelsListener::AnimateWinQuestUpdate() {
    const Tween sequence = Tweens::Sequence(this);
    if (!_winScreenView) return sequence;
    PlayerModel& model = Model();
    DailyQuestsView& card = *_winScreenView->Quests;
    const float speed = _configs.WinScreenAnimationConfig->DailyGoalsSpeedMultiplier;
    for (int i = 0; i < model.DailyQuestProgress.Count(); ++i) {
        const DailyQuestProgress& quest = *model.DailyQuestProgress[i];
        if (quest.LastSeenCurrent != quest.Current) {
            sequence.Append(card.AnimateProgress(i, quest.LastSeenCurrent, quest.Current, quest.Target, speed));
        }
    }
    if (model.SecretLevelState.IsShowCompleteProgress()) {
        model.SecretLevelState.CurrentLevelCompleteSeen = true;
        sequence.Append(card.AnimateSecretLevelProgress(speed));
    }
    sequence.Append(card.AnimateDailyStreakProgress(model.DailyStreakProgress, speed));
    return sequence;
}

Tween SecretLevelsListener::AnimateSecretLevelOpen() {
    CheckProgress();
    PlayerModel& model = Model();
    SecretLevelState& secret = model.SecretLevelState;
    if (secret.CurrentLevelCompleted || !model.AllDailyCompleted || !_winScreenView) return Tweens::Sequence(this);

    DailyQuestsView& card = *_winScreenView->Quests;
    card.OnSecretClicked.Connect(this, &SecretLevelsListener::OnSecretLevelClick);
    if (secret.SecretOpenSeen) return Tweens::Sequence(this);
    secret.SecretOpenSeen = true;
    _playerData.Save();
    return card.AnimateSecretShow();
}

PlayerModel& SecretLevelsListener::Model() const {
    return _playerData.Model();
}

}  // namespace Code
