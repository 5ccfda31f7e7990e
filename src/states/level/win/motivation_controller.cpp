/*
 * Decides whether a level's win rate is worth quoting, then loads, fills and shows a pooled popup
 * that quotes it, before play or after a win. A caller asks CanShowStartMotivation first and hands
 * the rate it gives to ShowStartMotivation; the win side checks and shows in one call. Each side
 * runs under its own lifetime, and closing ends both, so it also stops a bubble that is still
 * waiting or loading. Only the start side sets a timer that closes the bubble.
 */
#include "states/level/win/motivation_controller.h"

#include "content/assets/asset_provider.h"
#include "content/configs/configs_provider.h"
#include "content/configs/win_rates_config.h"
#include "ecs/level_context.h"
#include "engine/core/random.h"
#include "engine/text/localization.h"
#include "events/book/book_event.h"
#include "events/book/book_event_data.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "levels/data_utils.h"
#include "levels/level_start_data.h"
#include "levels/level_utils_provider.h"
#include "ui/widgets/text_popup_view.h"
#include "ui/windows/containers.h"
#include "views/level/win/gameplay_win_view.h"

namespace Code {
namespace {

std::string Quote(const MotivationTermData& term, float winRate) {
    // For a term that quotes the lose rate, a win rate of 37.456 becomes 62.544 and is written as
    // 62.54; otherwise it is written as 37.46.
    const float percent = term.NeedToShowLoseRateInTerm ? 100 - winRate : winRate;
    // Two decimals, written with the language's own decimal mark.
    const std::string rate =
        Replace(ToString(RoundToInt(percent * 100.0) / 100.0), ".", Localization::Translate("number.decimal_mark"));
    return Format(Localization::Translate(term.MotivationTerm), rate);
}

}  // namespace

REGISTER_SERVICE(MotivationController);

// The rate means something only when this returns true: a listed rate that proves too high is
// written to it all the same.
bool MotivationController::CanShowStartMotivation(const LevelStartData& data, float& winRate) const {
    winRate = 0;
    return _configs.WinRatesConfig->StartMotivationEnabled && (data.IsRestartAfterLose || data.IsFirstStart) &&
           !_levels.IsLevelCompleted(DataUtils::RunningLevel(_level)) && IsValidWinRate(winRate);
}

// The note comes a moment after the level opens. Closing it before then, as leaving the level does, calls it off, so
// that it never stands over whatever the player went on to.
Promise<> MotivationController::ShowStartMotivation(float winRate) {
    _startShow.Renew();
    _startPending = true;
    co_await Tweens::DelayedCall(this, 0.25f).ToPromise().While(_startShow);
    co_await ShowMotivation(winRate, _configs.WinRatesConfig->StartMotivationTerms, true, _startShow);
    StartCloseDelay();
}

Promise<> MotivationController::ShowWinMotivation(bool wasCompleted) {
    const WinRatesConfig& config = *_configs.WinRatesConfig;
    float winRate = 0;
    if (wasCompleted || !config.WinMotivationEnabled || !IsValidWinRate(winRate)) return Promise<>::Resolved();
    _winShow.Renew();
    return ShowMotivation(winRate, config.WinMotivationTerms, false, _winShow);
}

bool MotivationController::IsValidWinRate(float& winRate) const {
    if (_level.LevelType() == LevelType::Story) return false;

    const WinRatesConfig& config = *_configs.WinRatesConfig;
    if (const float* listed = config.LevelsWinRates.Find(_level.LevelId())) {
        winRate = *listed;
        // The bounds are strict: with a limit of 40, a rate of 39.9 is quoted and 40 is not.
        return winRate > 0 && winRate < 100 && winRate < config.DifficultyMotivationPercent;
    }
    if (!IsValid()) return false;
    // Drawn anew at each call, so the number has to be passed on to the bubble, not asked for
    // again.
    winRate = Random::Range(config.NonWinRateRandomMin, config.NonWinRateRandomMax);
    return WinRatesConfig::CalculateMedianComplexity(*_level.LevelData()).Median <= config.NonWinRateMedian;
}

bool MotivationController::IsValid() const {
    // This rules out the estimate alone: a listed rate is taken before it is asked.
    return _level.LevelType() != LevelType::BookEvent || !_level.hasBookEvent() ||
           _level.BookEvent()->Data->EventMechanic == EventMechanic::None;
}

Promise<> MotivationController::ShowMotivation(float winRate, List<MotivationTermData> terms, bool isStart,
                                               Owner owner) {
    const auto original = co_await _assets.LoadTemplate<TextPopupView>().While(owner);
    const Handle<Node> overlays = _scene.TryGetObject<SpawnOverlaysContainer>()->RectTransform;
    if (!_textPopupView) _textPopupView = ObjectPool::CreatePoolAndSpawn(original, overlays);
    _textPopupView->Self().SetAsFirstSibling();
    _textPopupView->SetText(Quote(terms[Random::Range(0, terms.Count())], winRate));
    if (const auto win = _scene.TryGetObject<GameplayWinView>(); win && !isStart) {
        _textPopupView->SetWinDrop(win->HeadlineFoot());
    }
    _textPopupView->OnClose.Connect(this, [this] { CloseMotivation(); });
    // From here on a close finds the popup itself, so the show no longer counts as pending.
    if (isStart) _startPending = false;
    const Promise<> shown = _textPopupView->Show(isStart, overlays->Height());
    // Raised before the wait, or listeners would hear of the bubble only once it had come in.
    if (!isStart) OnWinBubbleShows.Raise(_textPopupView->RestingOnScreen());
    co_await shown;
}

void MotivationController::StartCloseDelay() {
    // An earlier timer left running could close a newer bubble too soon.
    _closeTween.Kill();
    _closeTween =
        Tweens::DelayedCall(this, _configs.WinRatesConfig->MotivationCloseDelay, [this] { CloseMotivation(); });
}

// A start bubble called off before it came, as the last win's clean-up may do just as the next level opens, is closed
// all the same for the level that waits on it: it begins without its word rather than never.
void MotivationController::CloseMotivation() {
    CloseMotivation(TextPopupView::FadeDuration);
}

void MotivationController::CloseMotivation(float fadeSeconds) {
    _startShow.End();
    _winShow.End();
    const bool calledOff = std::exchange(_startPending, false);
    // Both members are emptied before the event is raised, so a listener that closes again, or a
    // second close, finds nothing to do.
    const Handle<TextPopupView> popup = std::exchange(_textPopupView, nullptr);
    if (!popup) {
        if (calledOff) OnPopupClosed.Raise();
        return;
    }
    // The popup goes back to a pool, so this show's handler must not stay on it.
    popup->OnClose.Disconnect(this);
    OnPopupClosed.Raise();
    popup->Hide(fadeSeconds).Then(popup, [popup] { ObjectPool::Recycle(popup->Self()); });
}

}  // namespace Code
