/*
 * Runs the road of a sequential event, where levels are won in order. Enter starts LoadView, which
 * spawns the road, works out the current level from the saved wins and dresses the stops. After a
 * fresh win, or with a gift still unclaimed, the road first stands on the won level, and
 * PlayCompletion ticks it off, waits for the gift and moves on. _currentLevelIndex ties these
 * together: it tells which stops are done and which level StartLevel plays.
 */
#include "views/events/common/common_event_progression_state.h"

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "content/configs/timer_mode_config.h"
#include "events/common/common_event.h"
#include "levels/data_utils.h"
#include "levels/level_start_data.h"
#include "levels/level_utils_provider.h"
#include "states/game/game_state_machine.h"
#include "states/game/main_game_state.h"
#include "states/level/level_start_controller.h"
#include "states/level/lose/level_restart_controller.h"
#include "views/events/common/common_event_header_view.h"
#include "views/events/common/common_event_progression_view.h"
#include "views/events/common/event_progression_level_view.h"
#include "views/events/event_info_view.h"
#include "views/events/event_window_session.h"

namespace Code {
namespace {

constexpr int NoGift = -1;

// Takes about 1.2 seconds: a pause of 0.3, the fill in 0.5, then a swell and a return of 0.2 each.
// ShowCompleted comes last, once the stop is back at its own size.
Tween TickOff(Handle<EventProgressionLevelView> level) {
    Node& stop = level->Self();
    return Tweens::Sequence(level->CurrentUse())
        .AppendInterval(0.3f)
        .Append(Tweens::Value(level, 0.f, 1.f, 0.5f, [level](float fill) { level->SetFill(fill); }))
        .Append(Tweens::Scale(stop, 1.2f, 0.2f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(stop, 1, 0.2f).SetEase(Ease::Linear))
        .AppendCallback([level] { level->ShowCompleted(); });
}

Color TopGradientOf(TimerLevelDifficulty difficulty, const TimerModeConfig& config) {
    // Levels of other difficulties get white, since StartLevel turns the custom colour on whatever
    // the difficulty.
    if (difficulty == TimerLevelDifficulty::SuperHard) return config.SuperHardGradientColor;
    return difficulty == TimerLevelDifficulty::Hard ? config.HardGradientColor : Color::White();
}

}  // namespace

REGISTER_SERVICE(CommonEventProgressionState);

void CommonEventProgressionState::Enter(CommonEventStatePayload payload) {
    _payload = std::move(payload);
    LoadView();
}

void CommonEventProgressionState::Exit() {
    // Enter does not wait for LoadView, so the state can be left before there is a view.
    if (!_view) return;
    _view->ClearLevels();
    ObjectPool::Recycle(std::exchange(_view, nullptr)->Self());
}

const TimerModeDifficultyData& CommonEventProgressionState::DifficultyOf(int index) const {
    const TimerLevelDifficulty difficulty = CurrentEvent().Data->EventLevels[index].TimerModeDifficulty;
    return _configs.GameDifficultyConfig->TimerModeDifficulties[difficulty];
}

int CommonEventProgressionState::GiftAt(int completedLevels) const {
    // No wins means no gift, even for a threshold of 0. With thresholds of 3, 6 and 10, six wins
    // give tier 1 and seven give NoGift.
    for (int tier = 0; tier < CommonEvent::TierCount && completedLevels > 0; ++tier) {
        if (CurrentEvent().Threshold(tier) == completedLevels) return tier;
    }
    return NoGift;
}

Promise<> CommonEventProgressionState::LoadView() {
    const auto original = co_await _assets.LoadTemplate<CommonEventProgressionView>().While(_session.Visit());
    _view = ObjectPool::CreatePoolAndSpawn(original, _payload.HeaderView->ContentRt);
    _view->OnPlayClick.Connect(this, &CommonEventProgressionState::StartLevel);
    _payload.HeaderView->OnInfoClick.Connect(_session.Visit(), [this] { ShowHint(); });

    const List<std::string> levels = CurrentEvent().LevelIds();
    // Counts the unbroken run of wins from the first level; a win beyond a gap does not add to it.
    int won = 0;
    while (won < levels.Count() && Progress().CompletedLevels.Contains(levels[won])) ++won;
    const bool isGiftPending = GiftAt(won) != NoGift && !CurrentEvent().IsClaimed(GiftAt(won));
    const bool replaysWin = won > 0 && (isGiftPending || _payload.ReturnedViaCompletingLevel);
    // With 10 levels and 3 wins the index is 3, the next level to play, but 2 when the third win
    // is to be replayed. With all 10 won it stays on 9, the last stop, and an empty list gives 0.
    _currentLevelIndex = std::max(0, replaysWin || won == levels.Count() ? won - 1 : won);

    _view->SpawnLevels(levels.Count(), _currentLevelIndex, won);
    _view->SetFinishPrize(_configs.GameConfig->GiftData.GetOr(GiftSize::Big).Icon);
    for (int i = 0; i < levels.Count(); ++i) DressLevel(i);
    // Has to come before DifficultyOf, which would index an empty list.
    if (levels.IsEmpty()) co_return _view->HidePlayButton();

    _view->ShowPlayButton(DifficultyOf(_currentLevelIndex));
    // Input is blocked for the whole replay, so the play button cannot start the won level while
    // the index still points at it.
    if (replaysWin) co_await _session.BlockDuring(MetaGameInputBlockSource::EventAnimation, PlayCompletion());
    AwaitPlayer();
}

void CommonEventProgressionState::DressLevel(int index) {
    EventProgressionLevelView& level = *_view->Level(index);
    if (index < _currentLevelIndex) return level.ShowCompleted();

    const std::string& levelId = CurrentEvent().Data->EventLevels[index].Level;
    // The index counts from 0 and thresholds count wins, so the stop at index 2 carries the gift
    // for 3 wins. The tier's number also serves as its GiftSize.
    const int tier = GiftAt(index + 1);
    level.ShowOpen(index + 1, tier == NoGift ? Sprite() : _configs.GameConfig->GiftData.GetOr(GiftSize{tier}).Icon);

    const auto progress = Progress().LevelProgress.GetOr(levelId);
    level.SetFill(progress ? LevelUtilsProvider::GetFillFromProgress(*progress) : 0);
    const LevelDifficultyData size = DataUtils::GetLevelDifficulty(levelId, _configs);
    level.SetLevelSize(size.Color, size.Term);
    const TimerModeDifficultyData& difficulty = DifficultyOf(index);
    level.SetDifficulty(difficulty.Color, difficulty.Term);
    level.SetDifficultyEnabled(difficulty.Difficulty != TimerLevelDifficulty::Normal);
}

Promise<> CommonEventProgressionState::PlayCompletion() {
    const Owner visit = _session.Visit();
    co_await TickOff(_view->Level(_currentLevelIndex));

    const int completed = _currentLevelIndex + 1;
    // This asks even if the gift is already claimed: the main state then returns its latest reward
    // screen, and the road waits for that before it moves.
    if (GiftAt(completed) != NoGift) co_await _payload.ClaimGiftFunction(GiftAt(completed)).While(visit);
    // After the last level there is no stop to move to, so the event is finished instead. With 10
    // levels, index 9 ends here, while index 2 moves on to 3.
    if (completed == CurrentEvent().GetLevelCount()) {
        _view->HidePlayButton();
        co_await Tweens::DelayedCall(visit, 0.5f);
        co_return CurrentEvent().Finish();
    }
    co_await _view->MoveTo(completed, 0.6f);
    _currentLevelIndex = completed;
    _view->ShowPlayButton(DifficultyOf(completed));
}

void CommonEventProgressionState::AwaitPlayer() {
    // Marks the rules as seen and tells whether they already were, so later visits return without
    // a save.
    if (std::exchange(Progress().HintWindowSeen, true)) return;
    _playerData.Save();
    // Not the info button's way, which a window still sliding in over the menu would turn away: the rules, once
    // marked seen, would then never show. The overlay itself waits for the window to stand.
    OpenHint();
}

void CommonEventProgressionState::ShowHint() {
    if (!MetaGameInputBlocker::IsInputBlocked()) OpenHint();
}

void CommonEventProgressionState::OpenHint() {
    const std::string title = CurrentEvent().Data->TitleTerm;
    // The title is captured by value, so the callback does not depend on this method's local.
    _session.ShowInfo("TimerEventHintView", [title](EventInfoView& view) { view.SetTitle(title); });
}

void CommonEventProgressionState::StartLevel() {
    if (MetaGameInputBlocker::IsInputBlocked()) return;
    const CommonEventLevelData& level = CurrentEvent().Data->EventLevels[_currentLevelIndex];
    const auto start = New<LevelStartData>();
    start->LevelId = level.Level;
    start->Type = LevelType::CommonEvent;
    start->StartSource = "gallery";
    start->CommonEvent = _payload.CommonEventData.Event;
    start->GameplayType = LevelGameplayType::TimerMode;
    start->TimerModeLevelModifier = level.TimerModifier;
    start->CustomDifficultyColor = true;
    start->TopGradientColor = TopGradientOf(level.TimerModeDifficulty, *_configs.TimerModeConfig);

    // The road's levels start without the gate's entry price; one of an ended run is still the gate's to refuse.
    if (LevelStartController::IsOfGoneEvent(*start)) {
        // The order of these branches matters: an ended event is caught before the level's own
        // progress is looked at.
        _levelStart.TryPlayLevel(start);
    } else if (Progress().CompletedLevels.Contains(level.Level) && !Progress().LevelProgress.ContainsKey(level.Level)) {
        // A won level with no saved progress goes through the restart window; one with progress,
        // won or not, goes straight into the game.
        _levelRestart.Show(start, [] {});
    } else {
        _game.Enter<MainGameState>(start);
    }
}

}  // namespace Code
