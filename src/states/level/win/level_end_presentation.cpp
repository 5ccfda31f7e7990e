/*
 * Plays the win presentation that suits the kind of level, as a chain of coroutine steps. Each
 * presentation orders these steps in its own way: the camera draws back, leftover arrows are sent
 * off and hurried to land, an ad may play, and the picture is revealed; all but the fast one end
 * with the cards, rewards and buttons. The steps share state through members: the video view that
 * is spawned early decides later between a clip and a glow, and the zoom promise lets the reveal
 * overlap the camera's way. Waits are bound to `_presentation`, so that a chain does not resume
 * once its level is gone.
 */
#include "content/assets/asset_provider.h"
#include "content/assets/asset_provider_utils.h"
#include "content/configs/ad_placements.h"
#include "content/configs/configs_provider.h"
#include "content/configs/new_start_config.h"
#include "content/configs/quick_solve_config.h"
#include "content/configs/win_screen_animation_config.h"
#include "ecs/features/mechanics/blocked_area_systems.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/arrow_moves.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_space.h"
#include "events/book/book_event.h"
#include "events/book/book_event_data.h"
#include "foundation/pools/object_pool.h"
#include "levels/data/level_data.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "sdks/ads/interstitial_ads_controller.h"
#include "states/level/win/level_end_anim_utils.h"
#include "states/level/win/level_end_buttons_controller.h"
#include "states/level/win/level_end_controller.h"
#include "states/level/win/level_end_reward_controller.h"
#include "states/level/win/motivation_controller.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/haptics_controller.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/popups/popup_shower.h"
#include "ui/rewards/coins_animation_controller.h"
#include "views/level/board/level_bg_image.h"
#include "views/level/board/level_video_bg_view.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/win/cards_scroll_win_view.h"
#include "views/level/win/gameplay_win_view.h"
#include "views/level/win/story_animation_view.h"
#include "views/level/win/win_screen_buttons_view.h"
#include "views/level/win/win_screen_rewards_panel_view.h"

namespace Code {
Promise<> LevelEndController::Present() {
    switch (_level.LevelType()) {
        case LevelType::Main:
        // These two kinds may come without a picture; the fast way then reveals only the cells and
        // ends without cards or buttons.
        case LevelType::Secret: return _level.LevelData()->MainSprite ? PresentPicture() : PresentFast();
        case LevelType::CommonEvent:
        case LevelType::CommonKeysEvent:
        case LevelType::Calendar:
        case LevelType::Collections: return PresentPicture();
        case LevelType::BookEvent: return PresentBookPage();
        case LevelType::TravelEvent: return PresentTravelLevel();
        case LevelType::Story: return PresentStory();
        case LevelType::COUNT: break;
    }
    // Reached by `COUNT` and by a value outside the enum. Since this method is no coroutine, the
    // exception goes straight to the caller and not into a promise.
    throw std::out_of_range("LevelType");
}

Promise<> LevelEndController::PresentFast() {
    const Ref<NewStartConfig> config = _configs.NewStartConfig;
    const Promise<> fireworks = ShowFastCongratsParticles(config->FireworksDelay);
    co_await ZoomOutNew(config->WinAnimZoomOutScale, config->WinAnimZoomOutDuration);
    co_await fireworks;
    co_await CollectRemainingArrows();
    LandFlights();
    co_await ShowAd();
    co_await Wait(LevelEndAnimUtils::AnimateFastAndGetDuration(_cells, *config));
    co_await Wait(config->DelayAfterWinAnim);
}

Promise<> LevelEndController::PresentPicture() {
    const LevelType type = _level.LevelType();
    // The zoom runs alongside the arrows, the ad and the reveal. It is awaited only before the
    // clip or glow, because the clip takes its place from where the camera has come to rest.
    const Promise<> zoom = _pictureZoom = ZoomOut();
    co_await CollectRemainingArrows();
    LandFlights();
    InitRegularInfo();
    co_await ShowAd();
    InitTapToContinueView();
    // Has to come before `PlayAnimationAfterReveal`, which looks at whether the view exists. The
    // load is awaited, so the reveal does not start until the view is there.
    co_await SpawnVideo();
    if (type == LevelType::Calendar) WinView().ShowCalendarText(_calendar.GetLevelDateText(_level.LevelId()));
    ShowCongratsParticles();
    co_await AnimateReveal(type == LevelType::Collections ? BoardCenter() : Vector2Int(0, 0));
    ShowSunburst();
    _motivation.ShowWinMotivation(_countsAsCompletedLevel);
    co_await zoom;
    // The glide is read only here, since it may be set while the earlier steps run; it starts out
    // resolved, so a win without a glide passes straight on.
    co_await _pictureGlide.While(_presentation);
    co_await PlayAnimationAfterReveal();
    co_await ShowDefaultEndAnimations();
}

Promise<> LevelEndController::PresentBookPage() {
    ZoomOut();
    co_await CollectRemainingArrows();
    LandFlights();
    InitRegularInfo();
    co_await ShowAd();
    InitTapToContinueView();
    ShowCongratsParticles();
    co_await AnimateReveal(BoardCenter());
    // The book's own pattern and colours take the place of the sunburst, and come only once the
    // reveal is over.
    const Ref<BookEventData> book = _level.BookEvent()->Data;
    WinView().ShowCustomBg(book->WinPattern, book->WinColors, book->WinPatternColor, book->WinPatternRotation);
    co_await PlayAnimationAfterReveal();
    co_await ShowDefaultEndAnimations();
}

// Nothing here overlaps the zoom, and no arrows are collected, so `LandFlights` hurries only those
// already in the air.
Promise<> LevelEndController::PresentTravelLevel() {
    co_await ZoomOut();
    LandFlights();
    InitRegularInfo();
    co_await ShowAd();
    InitTapToContinueView();
    ShowCongratsParticles();
    co_await AnimateReveal(BoardCenter());
    ShowSunburst();
    co_await PlayAnimationAfterReveal();
    co_await ShowDefaultEndAnimations();
}

Promise<> LevelEndController::PresentStory() {
    // The story's sprites must be in the picture and the frame before anything else moves, so the
    // whole win waits for this load.
    InitStoryInfo(co_await AssetProviderUtils::GetStoryInfo(_assets, _level.CurrentStory()).While(_presentation));
    ZoomOut();
    co_await CollectRemainingArrows();
    LandFlights();
    co_await AnimateReveal(LevelEndAnimUtils::GetLastColoredPosition(_level));
    co_await MoveCameraToSeeStory();
    co_await AnimateStoryPictureFrame();
    _motivation.ShowWinMotivation(_countsAsCompletedLevel);
    // The ad comes later than in the other presentations, after the picture has settled in its
    // frame, and the headline that the frame step hid is brought back after it.
    co_await ShowAd();
    InitTapToContinueView();
    ShowCongratsParticles();
    co_await ShowDefaultEndAnimations();
}

void LevelEndController::ShowSunburst() {
    WinView().ShowSunburst();
    // The halo fades in over the same time as the sunburst, so that both appear as one; a level
    // without a picture gets the sunburst alone.
    if (_level.hasLevelBgImage()) _level.LevelBgImage()->ShowHalo(GameplayWinView::SunburstFade);
}

Promise<> LevelEndController::Wait(float seconds) {
    // A delay of zero or less resolves at once, so a config can switch a pause off.
    return seconds > 0 ? Tweens::DelayedCall(_presentation, seconds).ToPromise() : Promise<>::Resolved();
}

// Starts the arrows still on the board one after another, and resolves when the last has been
// started, not when it has landed: that is left to `LandFlights`.
Promise<> LevelEndController::CollectRemainingArrows() {
    _blockedAreas.LiftAllClouds();
    using Cells = LevelImageMatcher;
    const auto onBoard =
        Cells::AllOf(Cells::DataArrow, Cells::ArrowDirection, Cells::GridPosition, Cells::LevelArrowView)
            .NoneOf(Cells::Cleanup, Cells::UnlockedArrow);
    // The list is taken once while the launches are spread over time, so an arrow may be gone by
    // its turn; that is why each handle is checked again at launch.
    const List<Handle<LevelImageEntity>> arrows = _cells.GetGroup(onBoard).GetEntities();
    // Without arrows the count below would run from 0 to -1.
    if (arrows.IsEmpty()) return Promise<>::Resolved();

    // The tween may skip or repeat numbers, so the loop catches up from a counter shared between
    // calls. With 10 arrows, a call with 0 starts the first, a call with 3 starts the next three,
    // and a second 3 starts none. An easing that overshoots to 12 is held to index 9.
    const auto launchUpTo = [this, arrows, launched = New<int>(0)](int last) {
        while (*launched <= std::min(last, arrows.Count() - 1)) {
            const Handle<LevelImageEntity> arrow = arrows[(*launched)++];
            // The counter has already moved on, so a vanished arrow is passed over and does not
            // stop the rest.
            if (!arrow || !arrow->hasLevelArrowView()) continue;
            HapticsController::PlayHaptic(HapticType::Medium);
            EcsExtensions::StartArrowMoveSuccess(_board, {arrow->UniqueId()},
                                                 {.UseEvent = false, .IsQuickResolve = true});
        }
    };
    const QuickSolveConfig& config = *_configs.QuickSolveConfig;
    return Tweens::Count(_presentation, 0, arrows.Count() - 1, config.LastArrowStart, launchUpTo)
        .SetEase(config.Easing);
}

// The arrows still in the air, the last taps' and those just collected, land while the win waits for its ad: however
// fast they fly, on a big board they would still be crossing the headline or the picture when either comes.
void LevelEndController::LandFlights() {
    // This is the same delay that `ShowAd` waits out before it asks for the ad; changing one
    // without the other would let arrows fly on into it.
    EcsExtensions::HurryFlights(_configs.WinScreenAnimationConfig->BeforeInterDelay);
}

// Both pauses are waited out whether or not an ad plays, and the popup is tried only after the ad
// is done, so that the two do not overlap.
Promise<> LevelEndController::ShowAd() {
    co_await Wait(_configs.WinScreenAnimationConfig->BeforeInterDelay);
    co_await _interstitials.ShowAd(InterstitialPlacementType::LevelEnd).While(_presentation);
    co_await Wait(_configs.WinScreenAnimationConfig->AfterInterDelay);
    co_await _popups.TryShowPopup(WindowShowPosition::WinScreenBeforeAnimations).While(_presentation);
}

void LevelEndController::InitRegularInfo() {
    WinView().WinScreenButtonsView->SetSmallContinueTextColorsForRegular();
}

// Expects a loaded story and a level that has its picture, as both are used directly.
void LevelEndController::InitStoryInfo(Ref<StoryInfo> info) {
    _storyInfo = info;
    WinView().StoryAnimationView->Setup(*info, info->Story->LevelsOrder);
    _level.LevelBgImage()->SetStorySprites(*info);
    WinView().WinScreenButtonsView->SetSmallContinueTextColorsForStory();
}

// The parts are set first and the panel is switched on last. The offers stay hidden until
// `ShowDefaultEndAnimations` brings them in, and only a story keeps its frame, with the headline
// moved over it.
void LevelEndController::InitTapToContinueView() {
    GameplayWinView& view = WinView();
    view.WinScreenButtonsView->ToggleTapToContinueText(false);
    view.ToggleOffersPanel(false);
    view.ToggleCongratsText(true);
    view.AnimateCongratsText();
    if (_level.LevelType() == LevelType::Story) {
        view.StandHeadlineOverFrame(true);
        view.ShowStoryBg();
    } else {
        view.StoryAnimationView->SetState(false);
    }
    view.ToggleWinPanel(true);
}

// The helper starts the animation and returns its length, which is then waited out; `origin` is
// the cell it spreads from.
Promise<> LevelEndController::AnimateReveal(Vector2Int origin) {
    return Wait(
        LevelEndAnimUtils::AnimatePointsAndGetDuration(origin, _level, _cells, *_configs.WinScreenAnimationConfig));
}

// Whole-number division: a 9 by 7 board gives (4, 3), and an even side of 8 gives 4, the higher of
// its two middle cells.
Vector2Int LevelEndController::BoardCenter() const {
    return {_level.LevelSize().x / 2, _level.LevelSize().y / 2};
}

Promise<> LevelEndController::AnimateStoryPictureFrame() {
    GameplayWinView& view = WinView();
    view.WinScreenButtonsView->ToggleTapToContinueText(false);
    view.ToggleOffersPanel(false);
    view.ToggleCongratsText(false);
    view.ToggleWinPanel(true);

    const Handle<StoryAnimationView> story = view.StoryAnimationView;
    story->SetState(true);
    story->InitImagesAndFrame();
    view.RestStoryFrameAboveCards();
    // The fall and the bounce play while the camera travels; their promise is awaited at the end,
    // so the step lasts until the slower of the two is done.
    const Promise<> frame = story->AnimateFrameFalling().Then(story, [story] { return story->AnimateFrameBounce(); });

    co_await MoveCameraToStoryFrame();
    // The level's picture goes and the frame's images come with no wait in between, so that the
    // picture is never missing or doubled. It happens only once the camera has reached the frame.
    _level.LevelBgImage()->SetAllAlpha(0);
    story->ShowImages();
    co_await story->FadeInBackground().While(_presentation);
    co_await frame.While(_presentation);
}

// A level without a clip leaves the view null, which later selects the glow. A view that is still
// held is reused rather than spawned again.
Promise<> LevelEndController::SpawnVideo() {
    if (!_level.LevelData()->Video) co_return;

    if (!_levelVideoBgView) {
        const auto original = co_await _assets.LoadTemplate<LevelVideoBgView>().While(_presentation);
        _levelVideoBgView = ObjectPool::CreatePoolAndSpawn(original, WinView().SpawnContainer);
    }
    _levelVideoBgView->Reset();
}

// With a clip the promise lasts until its first frame shows; the glow is merely started and holds
// nobody up.
Promise<> LevelEndController::PlayAnimationAfterReveal() {
    if (!_level.hasLevelBgImage()) return Promise<>::Resolved();
    if (_levelVideoBgView) return PlayVideo();

    const WinScreenAnimationConfig& config = *_configs.WinScreenAnimationConfig;
    _level.LevelBgImage()->ActivateGlow(config.GlowMoveDuration, config.GlowZoomInDuration, config.GlowZoomOutDuration,
                                        config.GlowDelay, config.GlowZoomScaleMultiplier, config.GlowEase,
                                        config.ZoomInEase, config.ZoomOutEase);
    return Promise<>::Resolved();
}

Promise<> LevelEndController::PlayVideo() {
    // A second call before the first frame joins the wait already running and does not restart the
    // clip.
    if (_playerPromise.IsPending()) return _playerPromise;

    // It is placed only now, when the camera has come to rest.
    const Rect place = VideoPlace();
    _levelVideoBgView->SetVideo(_level.LevelData()->Video, place.Center(), place.Size);
    const Promise<> firstFrame = _playerPromise = Promise<>::Pending();
    _levelVideoBgView->StartVideoLoop(_presentation, [this, firstFrame] {
        // Only the first call makes the swap. The clip is made visible before the still picture is
        // hidden, so no gap shows, and the promise resolves last, so whoever waits finds the swap
        // complete.
        if (!firstFrame.IsPending()) return;
        _levelVideoBgView->GetCanvasGroup().Alpha = 1;
        _level.LevelBgImage()->SetAlpha(0);
        // The clip brings a rim of its own, which moves with the picture; the still one would stand beside it.
        _level.LevelBgImage()->HideHalo();
        firstFrame.Resolve();
    });
    return firstFrame;
}

Rect LevelEndController::VideoPlace() const {
    return LevelEndAnimUtils::PictureRectIn(*WinView().SpawnContainer, *_level.LevelBgImage());
}

// May be called when no clip was spawned. The member is emptied before the view goes back to its
// pool, so nothing here can touch a recycled view, and the next `SpawnVideo` spawns anew.
void LevelEndController::StopVideoLoop() {
    _playerPromise = nullptr;
    if (!_levelVideoBgView) return;
    _levelVideoBgView->CleanupVideo();
    ObjectPool::Recycle(std::exchange(_levelVideoBgView, nullptr)->Self());
}

// Two opposite corners are enough as long as the camera is not tilted. The result holds for the
// camera's present position only, so it changes while a zoom runs.
Rect LevelEndController::PictureOnScreen() const {
    const Rect picture = DrawnPicture();
    const Camera& camera = CameraView().PictureCamera();
    return Rect::Between(camera.WorldToScreenPoint(picture.Min), camera.WorldToScreenPoint(picture.Max()));
}

Promise<> LevelEndController::FlyHeldCoinsFrom(GameplayWinRewardView& row, int amount) {
    // They leave from the row's coin, clear of its words.
    const Vector2 from = ScreenSpace::FromWorld(row.Self(), row.PictureCenter());
    // The counter's coins are switched on before the flight that is to end in them.
    WinView().CoinsBarView->SetActiveCoinsCanvas(true);
    return _coinsAnimation.AnimateHeldCoinsIntoWinScreen(amount, from);
}

Promise<> LevelEndController::ShowDefaultEndAnimations() {
    const Handle<GameplayWinView> view = WinView();
    // The view keeps the speed that a tap sets, so each win begins again at the normal one.
    view->SetAnimationSpeeds(1);
    view->SetActiveSpeedUpButton(true);
    view->OnSpeedUpClick.Connect(_presentation, [view] { view->SetAnimationSpeeds(WinHurriedSpeed); });

    co_await view->CardsScrollWinView->AnimateShow().While(_presentation);
    if (_rewards.AddCoins > 0 || _welcomeGift > 0) {
        co_await view->WinScreenRewardsPanelView->AnimateShow().While(_presentation);
        _audio.PlaySfxClip(SoundType::CoinSpawn);
        // The cards' items play beside the rewards and are not awaited here; `CatchUp` waits for
        // what is left of them.
        view->CardsScrollWinView->AnimateItems();
        co_await view->WinScreenRewardsPanelView->AnimateItems().While(_presentation);
        // A lesson's win has no Claim and leads straight into the next lesson, with no menu for the coins to fly into:
        // what it paid flies into this counter, as the gift does, rather than showing up unseen on the next board.
        // Both rows pour at once: one after the other they would hold the lesson's Continue back for seconds.
        const int levelCoins = _rewards.AddCoins + _rewards.CalculateGoldAmount();
        List<Promise<>> flights;
        // Coins fly on their own only in the `Tutor` state: 20 added coins and 5 from gold leave
        // the level's row as one flight of 25. The gift has a row and a flight of its own.
        if (_levelCoinsRow && levelCoins > 0 && _buttons.GetWinButtonsState() == WinButtonsState::Tutor) {
            flights.Add(FlyHeldCoinsFrom(*_levelCoinsRow, levelCoins));
        }
        // The gift is read and set to zero in one step, so that it does not count as pending once
        // it is on its way.
        if (_welcomeGiftRow) flights.Add(FlyHeldCoinsFrom(*_welcomeGiftRow, std::exchange(_welcomeGift, 0)));
        co_await Promises::All(flights).While(_presentation);
    } else {
        view->CardsScrollWinView->AnimateItems();
    }

    // The cards keep up with the rewards: what is left of their tour plays hurried, and the buttons wait for it to come
    // to rest on a whole card, so that no card stands cut at the edge, nor a quest short of its tick, as the player is
    // asked to go on.
    co_await view->CardsScrollWinView->CatchUp().While(_presentation);
    view->HideSpeedUpHint(true);
    co_await _buttons.ShowBottomButtons().While(_presentation);
    _buttons.ShowAdditionalButtons();
    // Comes after the additional buttons, so that the columns are measured with them in place, and
    // before the offers slide in.
    KeepColumnsOffPicture();
    co_await view->AnimateOffers().While(_presentation);
    // Asked only now, because the buttons are already up and a press during the offers may have
    // claimed the streak's prize for its own way on.
    if (!_isStreakLeftToThePress) co_await ShowDailyStreakReward().While(_presentation);
    // The hurry stays under the buttons until they have come in, since it hands a tap on one still fading in to it:
    // with nothing after them, as on a tutorial's win, it would be gone while they fade, and the tap lost.
    co_await view->WinScreenButtonsView->ComingIn().While(_presentation);
    view->SetActiveSpeedUpButton(false);
}

}  // namespace Code
