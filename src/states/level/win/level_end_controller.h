#pragma once

#include "engine/tween/tween.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class AudioController;
class BoardServices;
class CalendarLevelsProvider;
class ClaimRewardViewController;
class ConfigsProvider;
class EventEnergyViewController;
class GameplayWinView;
class GameplayWinRewardView;
class GameVariables;
class InterstitialAdsController;
class LevelCompleteListener;
class LevelContext;
class CoinsController;
class CoinsAnimationController;
class LevelEndButtonsController;
class FloatingTextFieldController;
class LevelEndRewardController;
class LevelImageContext;
class LevelScreen;
class LevelUtilsProvider;
class LevelVideoBgView;
class MetaCameraView;
class MotivationController;
class PopupShower;
class ProcessBlockedAreaUnlockSystem;
class SceneObjectContainer;
class SecretLevelsListener;
class WinNextLevelSelectPanelHelper;
struct StoryInfo;

/// The widgets that features mean to add to the win screen's columns when its animations start.
struct WinWidgetsForecast {
    int EventButtons = 0;
    int Offers = 0;
    bool Any() const { return EventButtons > 0 || Offers > 0; }
};

/// Runs the win of an arrow level: records it, then plays the presentation that suits the kind of level.
class LevelEndController : public Service, public ITickable {
public:
    /// The moment for features to add their cards and buttons to the win screen.
    Event<> OnAnimationsStart;
    /// The moment to take them away again.
    Event<> OnCleanUp;
    /// Each feature that will add a widget at `OnAnimationsStart` counts it here, asked by a win that frames its
    /// picture before that moment, so that the picture keeps their room from the start rather than stepping back
    /// as they come.
    Event<WinWidgetsForecast&> OnForecastWidgets;
    /// The win has completed every day of a calendar month.
    Event<> OnMonthCompleted;

    /// Resolves when the win screen is whole. With `fast` the win is only recorded.
    Promise<> ProcessLevelEnd(bool fast);
    /// Stops the presentation where it stands.
    void Unsubscribe();
    void StopVideoLoop();
    Promise<> HideWinAnimation();
    void Cleanup();
    void Tick() override;

    // For the win of a Lines level, which has a sequence of its own.
    void NotifyAnimationsStart() { OnAnimationsStart.Raise(); }
    void NotifyCleanUp() { OnCleanUp.Raise(); }
    WinWidgetsForecast ForecastWidgets() const {
        WinWidgetsForecast forecast;
        OnForecastWidgets.Raise(forecast);
        return forecast;
    }
    /// Resolves at once when none is due, or when it has been shown already.
    Promise<> ShowDailyStreakReward();
    /// On the win of any kind, after the video that was to multiply its coins could not show: the buttons leave, the
    /// choice being made, and the plain `coins`, which the bars hold back until then, fly from the plain reward's
    /// button into the win's counter. Once the counter shows them a note says that the video did not come and that
    /// they are the player's; this resolves when it has been read, unless `visit` has ended.
    Promise<> TellFailedAd(int coins, Owner visit);
    /// On the way from the win to an event's window, which comes in over the fading win with its own bar where the
    /// win's counter stood: the buttons leave and what the bars hold back flies from `start`, in screen pixels the
    /// middle of the button whose reward they are, into the win's counter, which stays until it has landed and counted
    /// them all, so that the coins are seen paid before the win goes.
    Promise<> PayHeldCoinsOnWinScreen(Vector2 start, Owner visit);
    /// A press on the win screen's buttons before the presentation ends takes the streak's prize off its end: the way
    /// the press leads by shows it, at this win, after any ad that the press plays.
    void LeaveDailyStreakRewardToThePress() { _isStreakLeftToThePress = true; }
    /// The offer taken: the card's rows of the level's coins and of the pass points count on to the multiplied
    /// amounts, what the player gets.
    void CountOnToMultipliedRewards();

private:
    /// How long the bars above and below the board take to fade when a level is won.
    static constexpr float FadeOutDuration = 0.6f;
    /// How long the win's counter shows the coins paid on it, all landed, before the way on takes the win away.
    static constexpr float CountedCoinsHold = 0.3f;

    bool _isStreakLeftToThePress = false;

    GameplayWinView& WinView() const;
    void RecordWin();
    void CheckMonthCompleted();
    void FadeOutHud();
    void FillRewardsPanel();
    void FillCarousel();
    void CloseLevelScreen();

    // The presentations: level_end_presentation.cpp
    Promise<> Present();
    Promise<> PresentFast();
    Promise<> PresentPicture();
    Promise<> PresentBookPage();
    Promise<> PresentTravelLevel();
    Promise<> PresentStory();

    Promise<> Wait(float seconds);
    /// The sunburst behind the won picture, and the picture's shadow on it.
    void ShowSunburst();
    Promise<> CollectRemainingArrows();
    void LandFlights();
    Promise<> ShowAd();
    void InitRegularInfo();
    void InitStoryInfo(Ref<StoryInfo> info);
    void InitTapToContinueView();
    Promise<> AnimateReveal(Vector2Int origin);
    Vector2Int BoardCenter() const;
    Promise<> AnimateStoryPictureFrame();
    Promise<> SpawnVideo();
    Promise<> PlayAnimationAfterReveal();
    Promise<> PlayVideo();
    /// Where the clip stands over the picture, in the win screen's spawn container.
    Rect VideoPlace() const;
    Promise<> ShowDefaultEndAnimations();
    /// Flies `amount` of the coins the bars hold back from a row of the card into the win screen's counter.
    Promise<> FlyHeldCoinsFrom(GameplayWinRewardView& row, int amount);

    // The camera, and the confetti that follows it: level_end_camera.cpp
    MetaCameraView& CameraView() const;
    /// Where the camera shows the won picture, in screen pixels.
    Rect PictureOnScreen() const;
    /// The level's picture in the world, as far as it is drawn and across as far as its tiles reach, or its board
    /// while it has none.
    Rect DrawnPicture() const;
    Tween MoveCamera(Vector2 position, float size, float duration);
    float ClearOfColumns(float size);
    /// Stands the widget columns clear of the picture, which steps back between them where they have no room.
    void KeepColumnsOffPicture();
    /// The won picture glides down from under the bubble of praise as it comes in, given where it stands on the screen,
    /// and steps back only where the room down to the cards is too short for it.
    void KeepPictureUnder(Rect bubble);
    Promise<> ZoomOutTo(Vector2 position, float size);
    Promise<> ZoomOut();
    Promise<> ZoomOutPlayArea(float scale, float yModifier);
    Promise<> ZoomOutCollections();
    Promise<> ZoomOutForStoryLastStage();
    Promise<> ZoomOutNew(float scale, float duration);
    Promise<> MoveCameraToSeeStory();
    Promise<> MoveCameraToStoryFrame();
    void SetCongratsViewToCamera();
    void KeepCongratsViewOnCamera();
    void SetSmallCongratsViewToCamera(bool afresh);
    void ShowCongratsParticles();
    Promise<> ShowFastCongratsParticles(float delay);

    SceneObjectContainer& _scene = Inject();
    LevelContext& _level = Inject();
    LevelImageContext& _cells = Inject();
    BoardServices& _board = Inject();
    GameVariables& _variables = Inject();
    ConfigsProvider& _configs = Inject();
    AssetProvider& _assets = Inject();
    AudioController& _audio = Inject();
    PopupShower& _popups = Inject();
    InterstitialAdsController& _interstitials = Inject();
    LevelUtilsProvider& _levels = Inject();
    LevelCompleteListener& _completion = Inject();
    CalendarLevelsProvider& _calendar = Inject();
    SecretLevelsListener& _secretLevels = Inject();
    EventEnergyViewController& _eventEnergyView = Inject();
    ClaimRewardViewController& _claimWindow = Inject();
    WinNextLevelSelectPanelHelper& _suggestions = Inject();
    MotivationController& _motivation = Inject();
    LevelEndButtonsController& _buttons = Inject();
    LevelEndRewardController& _rewards = Inject();
    FloatingTextFieldController& _floatingTexts = Inject();
    ProcessBlockedAreaUnlockSystem& _blockedAreas = Inject();
    CoinsController& _coins = Inject();
    CoinsAnimationController& _coinsAnimation = Inject();
    LevelScreen& _screen = Inject();

    /// Owns every wait of a presentation, so that none resumes after its level is gone.
    Lifetime _presentation;
    Ref<StoryInfo> _storyInfo;
    Handle<LevelVideoBgView> _levelVideoBgView;
    Promise<> _playerPromise;
    /// The camera's way to where it shows the won picture at rest, and its glide out from under the bubble of praise.
    Promise<> _pictureZoom = Promise<>::Resolved();
    Promise<> _pictureGlide = Promise<>::Resolved();
    bool _isProcessing = false;
    /// A replay that does not count as a new level.
    bool _countsAsCompletedLevel = false;
    bool _scaleParticlesWithCamera = false;
    /// A new player's first win names the coins they started with on its card, and flies them from there.
    int _welcomeGift = 0;
    Handle<GameplayWinRewardView> _welcomeGiftRow;
    /// The row of what the level paid in coins, which a lesson's win, led on by Continue alone, flies from.
    Handle<GameplayWinRewardView> _levelCoinsRow;
    /// The row of the pass points that the golden tiles paid, which the offer multiplies too.
    Handle<GameplayWinRewardView> _passPointsRow;
};

}  // namespace Code
