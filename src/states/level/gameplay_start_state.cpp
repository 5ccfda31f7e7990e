#include "states/level/gameplay_start_state.h"

#include <utility>

#include "content/configs/booster_type.h"
#include "content/configs/configs_provider.h"
#include "content/configs/tutorials_to_disable_config.h"
#include "content/configs/window_show_position.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "foundation/injection/scene_object_container.h"
#include "levels/level_start_data.h"
#include "levels/level_utils_provider.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/player_data_controller.h"
#include "scripted/actions/focus_on_arrow.h"
#include "scripted/actions/overlay_texts.h"
#include "scripted/actions/tap_arrow.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "scripted/tutorials/tutorial_step.h"
#include "scripted/tutorials/tutorial_view.h"
#include "states/level/boosters/boosters_controller.h"
#include "states/level/gameplay_state.h"
#include "states/level/level_initializer.h"
#include "states/level/win/motivation_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/popups/popup_shower.h"
#include "ui/settings/exit_view_mediator.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/gameplay_gradients_view.h"
#include "views/level/hud/global_hint_timer_view.h"

namespace Code {

REGISTER_SERVICE(GameplayStartState);

void GameplayStartState::Enter(Ref<LevelStartData> payload) {
    _visit.Renew();
    _isLeaving = false;
    _isExitAsked = false;
    _askedBooster.reset();
    PrepareBars();
    // A lesson's board stands washed through its opening, a word of encouragement included, and clears as the camera
    // sets off for the arrow, or at once where no hand is to come, so that it reads at once as the first lessons' do.
    VeilBoard(LessonMayFollow());
    _scene.TryGetObject<GameplayBarsView>()->OnExitClick.Connect(_visit, [this] { OnExitClick(); });
    _scene.TryGetObject<BoostersView>()->OnBoosterClick.Connect(_visit,
                                                                [this](BoosterType type) { OnBoosterClick(type); });
    _backKey.OnBack.Connect(_visit, [this] {
        if (_gameplay.BackKeyLeaves()) OnExitClick();
    });
    _audio.ResetCombo();
    _popups.ResetEventPopupsLimit();

    if (float winRate = 0; _motivation.CanShowStartMotivation(*payload, winRate)) {
        _motivation.OnPopupClosed.Connect(_visit, [this] {
            _motivation.OnPopupClosed.Disconnect(_visit);
            StartZoom(false);
        });
        _motivation.ShowStartMotivation(winRate);
    } else {
        StartZoom(true);
    }
    _popups.TryShowPopup(WindowShowPosition::GameplayStart);
}

// A word of encouragement belongs to the level's opening: it goes with it, even before it has come.
void GameplayStartState::Exit() {
    _visit.End();
    _motivation.CloseMotivation();
}

void GameplayStartState::PrepareBars() {
    const Handle<GlobalHintTimerView> hintTimer = _scene.TryGetObject<GameplayBarsView>()->GlobalHintTimerView;
    hintTimer->DisableCanvasGroup(true);
    hintTimer->SetPlatePosition(_level.hasStory());
    const auto button = _scene.TryGetObject<BoostersView>()->TryGetBoosterView(BoosterType::GlobalHint);
    if (button) button->SetRemainingFill(0);
}

// Leaving at once goes out over the moving camera. A way out that asks first waits for the board, so that the
// question, if the player stays, hands back a level that has properly begun.
void GameplayStartState::OnExitClick() {
    if (_isLeaving) return;
    if (_gameplay.AsksBeforeLeaving()) {
        _isExitAsked = true;
        return;
    }
    _isLeaving = true;
    _motivation.OnPopupClosed.Disconnect(_visit);
    _motivation.CloseMotivation();
    _gameplay.ProcessExit();
}

// A booster tapped while the level opens is not lost: the word of encouragement gives way at once, so that the board
// comes, and the booster is used as play begins, as though tapped then.
void GameplayStartState::OnBoosterClick(BoosterType type) {
    if (_isLeaving) return;
    _askedBooster = type;
    _motivation.CloseMotivation();
}

Promise<> GameplayStartState::StartZoom(bool needPauseBefore) {
    co_await _levelInitializer.SetCameraToStartValues(needPauseBefore).While(_visit);
    if (_isLeaving) co_return;
    _machine.Enter<GameplayState>();
    _levelInitializer.InvokeLevelStart();
    if (_isExitAsked) {
        VeilBoard(false);
        _gameplay.OnExitClick();
        co_return;
    }
    // A lesson that the level's start begins has the board's first move.
    if (const auto asked = std::exchange(_askedBooster, std::nullopt); asked && !_tutorial.HasActiveSteps()) {
        _boosters.UseBooster(*asked);
    }
    if (NeedsTutorialFocus()) {
        co_await PlayTutorialFocus();
    } else {
        VeilBoard(false);
    }
}

bool GameplayStartState::LessonMayFollow() {
    return _levels.LevelIsTutorialAndNotCompleted(_level.LevelId()) && !_tutorial.HasActiveSteps() &&
           _level.LevelProgress()->HeartsRemaining > 0;
}

void GameplayStartState::VeilBoard(bool veiled, float seconds) {
    const auto grounds = _scene.TryGetObject<GameplayGradientsView>();
    const auto camera = _scene.TryGetObject<MetaCameraView>();
    if (grounds && camera) grounds->VeilBoard(veiled, camera->PictureCamera().BackgroundColor, seconds);
}

/// A tutorial level played again, its steps done already, points at a free arrow as its first step did, so that a
/// player who lost it is not left to guess.
bool GameplayStartState::NeedsTutorialFocus() {
    if (!LessonMayFollow()) return false;
    if (!_level.hasFocusedArrow()) _levelInitializer.FocusFreeArrow();
    return _level.hasFocusedArrow() && _cells.GetEntityWithUniqueId(_level.FocusedArrow());
}

namespace {

/// The first action of a kind that a step plays, if it has one.
template <class T>
Ref<T> FirstOf(const Ref<TutorialStep>& step) {
    if (!step) return nullptr;
    for (const Ref<IScriptableActionData>& action : step->Actions) {
        if (const Ref<T> found = action.As<T>()) return found;
    }
    return nullptr;
}

}  // namespace

Promise<> GameplayStartState::PlayTutorialFocus() {
    // The hand points at the free arrow drawn for the level. A level with a lesson of its own that has not been given
    // says what that lesson said first, words that fit any free arrow to start with.
    const Ref<TutorialStep> lesson = _tutorial.LessonOf(_level.LevelId());
    const Ref<Scripted::ShowText> lessonNote = FirstOf<Scripted::ShowText>(lesson);
    const auto focus = New<FocusOnArrow>();
    const auto tap = New<TapArrow>();
    focus->Position = tap->Pos = _cells.GetEntityWithUniqueId(_level.FocusedArrow())->GridPosition();

    _tutorial.StartCustomActions();
    // The wash lifts as the camera sets off for the arrow, as quickly as a look changes, so that the opening reads at
    // once as the first lesson levels' do; the hand shows when the board takes its tap.
    constexpr float WashLift = 0.3f;
    const Promise<> focused = _tutorial.PlayAction(focus);
    VeilBoard(false, WashLift);
    co_await focused;
    if (_configs.DisabledTutorialsConfig->RepeatTapArrowAfterRestartTutorial) {
        // The hand says what it asks: on a level whose lesson has not been given, as when that lesson is turned off,
        // in the lesson's first words; on the last tutorial level, which has no lesson of its own, that this is the
        // first whole picture and the rest is the player's to find. The note grows in as the hand comes, not before
        // it, so that it never asks for a hand that is not there yet. A level the player has already begun, closed and
        // opened again, has had its note, and so has a level begun again after a loss once its lesson has been given:
        // that lesson's first words lead on to its next arrow and its next note, which do not come again. The hand
        // alone shows where to go on.
        const List<std::string>& tutorials = _levels.TutorialLevels();
        const bool isLast = !tutorials.IsEmpty() && tutorials.Last() == _level.LevelId();
        const bool lessonGiven = lesson && _playerData.TutorialCompleted(lesson->id);
        if (_level.LevelProgress()->ArrowTaps > 0 || lessonGiven) {
            co_await _tutorial.PlayAction(tap);
        } else {
            const auto say = New<Scripted::ShowText>();
            say->Text = lessonNote ? lessonNote->Text : isLast ? "tutorial.whole_picture" : "tutorial.tap_arrow";
            say->ScreenHeight = lessonNote ? lessonNote->ScreenHeight : 0.7f;
            say->DarkShadow = lessonNote ? lessonNote->DarkShadow : true;
            const Promise<> said = _tutorial.PlayAction(say);
            co_await _tutorial.PlayAction(tap);
            // The hand's tap is the last the overlay takes: the board has the next, while the note fades. A step that
            // has started meanwhile has taken the overlay over, and its taps stay its own.
            if (const auto overlay = _scene.TryGetObject<TutorialView>(); overlay && !_tutorial.PlaysStep())
                overlay->SetActiveRaycaster(false);
            co_await said;
            co_await _tutorial.PlayAction(New<Scripted::HideText>());
        }
    }
    _tutorial.EndCustomActions();
}

}  // namespace Code
