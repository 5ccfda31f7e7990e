/*
 * Sets the running order of a level's frame: time, then input and boosters, then the view, then
 * cleanup. Each feature's constructor adds its systems one by one, and GameFeatures strings the
 * four features together. Systems leave flags and components for one another, so the place of a
 * line decides whether a later system sees a change in the same frame or in the next. Moving a
 * line can thus break a booster without any error.
 */
#include "ecs/features/game_features.h"

#include "ecs/cleanup_systems.h"
#include "ecs/features/boosters/booster_mode_systems.h"
#include "ecs/features/boosters/hammer_and_bomb_systems.h"
#include "ecs/features/boosters/hint_systems.h"
#include "ecs/features/boosters/magnet_systems.h"
#include "ecs/features/boosters/process_freeze_booster_system.h"
#include "ecs/features/gameinput/automatic_tap_systems.h"
#include "ecs/features/gameinput/booster_zoom_systems.h"
#include "ecs/features/gameinput/camera_systems.h"
#include "ecs/features/gameinput/process_arrow_clicked_system.h"
#include "ecs/features/gameinput/touch_systems.h"
#include "ecs/features/gameinput/wrong_move_systems.h"
#include "ecs/features/level_outcome_systems.h"
#include "ecs/features/mechanics/blocked_area_systems.h"
#include "ecs/features/mechanics/easter_basket_systems.h"
#include "ecs/features/mechanics/easter_egg_systems.h"
#include "ecs/features/mechanics/secret_arrow_systems.h"
#include "ecs/features/timer/timer_systems.h"
#include "ecs/features/view/create_arrow_views_system.h"
#include "ecs/features/view/delayed_action_systems.h"
#include "ecs/features/view/particle_systems.h"
#include "ecs/features/view/pixel_systems.h"
#include "ecs/features/view/timer_mode_systems.h"
#include "ecs/features/view/view_cleanup_systems.h"

namespace Code {

/// Moves time on.
struct TimerFeature : InjectedFeature {
    // Time comes first, so that whatever counts by it further down, such as the freeze's
    // subtraction of Tick, does so after this frame's step.
    TimerFeature() {
        Add<TickSystem>();
        Add<TimerSystem>();
        Add<UpdateDeltaTimeSystem>();
        Add<UpdateTweenSystem>();
    }
};

/// From touches to their outcome. A tap, the checks that follow it and its feedback all fall in one frame.
struct InputFeature : InjectedFeature {
    InputFeature() {
        Add<UpdateCameraOffsetsSystem>();
        Add<CreateEasterBasketViewsSystem>();
        Add<CreateBlockedAreaViewsSystem>();
        Add<InitInputSystem>();
        Add<CreateInputSystem>();
        Add<AnswerHeldTapSystem>();
        Add<SetupEasterEggsSystem>();
        Add<ProcessHammerBoosterClickedSystem>();
        Add<ProcessBombBoosterClickedSystem>();
        Add<ProcessMagnetBoosterClickedSystem>();
        Add<ProcessTouchUpSystem>();
        Add<ProcessEasterBasketTouchSystem>();
        Add<ProcessPictureSingleTapSystem>();
        Add<ProcessPictureDoubleTapSystem>();
        // The board's own taps, from flying arrows and at the end of a timed level, are made
        // before ProcessArrowClickedSystem has its turn.
        Add<HandleFlyingArrowHittingStuffSystem>();
        Add<ProcessLevelEndTimerCellsTapSystem>();
        Add<EndEndlessEnergySystem>();
        Add<ProcessArrowClickedSystem>();
        Add<ProcessBlockedAreaUnlockSystem>();
        Add<AnimateReadyEasterEggsSystem>();
        // Reacts to clicked arrows ahead of ProcessHintedArrowsSystems, which does the tinting, so
        // newly freed arrows need not wait a frame for it.
        Add<ProcessGlobalHintArrowClickedSystem>();
        Add<ProcessSecretArrowsSystem>();
        Add<ProcessHardSecretArrowsSystem>();
        Add<CheckLevelFailSystem>();
        Add<CalculateInputRectsSystem>();
        Add<ProcessHintBoosterSystem>();
        Add<ProcessFreezeBoosterSystem>();
        Add<ProcessHammerBoosterSystem>();
        Add<ProcessBombBoosterSystem>();
        Add<ProcessExplosionFromBombSystem>();
        // The zoom goes first: it trades its request for isGlobalHintBoosterAnimating before the
        // systems that start and time the hint run.
        Add<ZoomOutCameraOnGlobalHintBoosterSystem>();
        Add<ProcessGlobalHintBoosterSystem>();
        Add<ProcessGlobalHintTimerSystem>();
        // Must stay above ProcessMagnetBoosterSystem, which removes the chosen side and clears the
        // magnet's flag. This system's filter needs both, and its view is worked out from the
        // arrows before they are picked.
        Add<ZoomOutCameraOnMagnetBoosterSystem>();
        Add<ProcessMagnetBoosterSystem>();
        // Arrows picked just above carry a Timer, which this system's group leaves out, so they
        // are not sent off in the frame of the pick.
        Add<ProcessMagnetArrowsSystem>();
        Add<DestroyArrowsUnderFlyingByMagnetSystem>();
        // Runs after the pull, so a pull that met no arrow takes the grey off the button in the
        // same frame.
        Add<ShowMagnetWaitSystem>();
        Add<ShowBoostersHeldSystem>();
        Add<ProcessBombCellExplodeSystem>();
        Add<ProcessWrongMoveSystem>();
        Add<ProcessShieldActiveSystem>();
        Add<ProcessHintedArrowsSystems>();
        Add<ProcessEasterBasketClickSystem>();
        Add<ProcessEasterEggsClickSystem>();
        Add<ProcessEasterBasketEggEntrySystem>();
        // Stands below the systems that answer clicks; a new one that reads them belongs above
        // this line.
        Add<CleanupAllClickRequestsSystem>();
        Add<DoubleTapZoomSystem>();
        Add<GetZoomDeltaFromTouchSystem>();
        Add<GetZoomDeltaFromScrollSystem>();
        Add<ZoomFieldSystem>();
        Add<MoveFieldOnTouchSystem>();
        Add<CleanupInputSystem>();
        Add<CleanupTakeHeartDelaySystem>();
        Add<StoreCameraPositionSystem>();
        Add<ShowBoardUnderBarsSystem>();
    }
};

/// Brings the scene into step with the entities, and sees whether the level is won.
struct ViewFeature : InjectedFeature {
    // Follows the input, so arrows opened and particles requested there can be shown in the same
    // frame.
    ViewFeature() {
        Add<DelayedArrowBreakSystem>();
        Add<CreateArrowViewsSystem>();
        Add<CreateLevelPixelViewsSystem>();
        Add<ToggleSecretArrowsSystem>();
        Add<CreateParticleSystem>();
        Add<ToggleDotUnderArrowSystem>();
        Add<AnimateTimerCellClickedSystem>();
        Add<CleanupArrowViewsAfterAnimationSystem>();
        Add<ShowTimerModeTimeAddedTextSystem>();
        Add<ShowTimerModeTimeRemovedSystem>();
        Add<UpdateGoldSparkParticlesSystem>();
        Add<CleanupLevelArrowViewSystem>();
        Add<CleanupLevelPixelViewSystem>();
        Add<RecycleItemViewOnTweenEndSystem>();
        Add<CleanupActiveUnlockSystem>();
        Add<CleanupParticleViewSystem>();
        Add<FinishDoubleTapAnimationSystem>();
        Add<UpdateLevelTimerSystem>();
        Add<PrepareWinScreenSystem>();
        Add<ProcessLevelEndSystem>();
        Add<CleanupLevelBgViewSystem>();
    }
};

/// Destroys what the frame has spent.
struct CleanupFeature : InjectedFeature {
    // Comes last because an entity marked Cleanup may still be met until here. That is why groups
    // such as the magnet's and the hint's exclude the mark.
    CleanupFeature() {
        Add<InputCleanupSystems>();
        Add<TweenersCleanupSystems>();
        Add<ViewCleanupSystems>();
        Add<ItemCleanupSystems>();
        Add<LevelImageCleanupSystems>();
        Add<RevealColorCleanupSystems>();
    }
};

// Add resolves its type from the container, so the features need registering just as single
// systems do.
REGISTER_SERVICE(TimerFeature);
REGISTER_SERVICE(InputFeature);
REGISTER_SERVICE(ViewFeature);
REGISTER_SERVICE(CleanupFeature);
REGISTER_SERVICE(GameFeatures);

GameFeatures::GameFeatures() {
    // Resolving a feature runs its constructor, which in turn resolves the systems it lists.
    Add<TimerFeature>();
    Add<InputFeature>();
    Add<ViewFeature>();
    Add<CleanupFeature>();
}

}  // namespace Code
