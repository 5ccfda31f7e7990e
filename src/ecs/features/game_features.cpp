#include "ecs/features/game_features.h"

#include "ecs/cleanup_systems.h"
#include "ecs/features/gameinput/automatic_tap_systems.h"
#include "ecs/features/gameinput/booster_zoom_systems.h"
#include "ecs/features/gameinput/camera_systems.h"
#include "ecs/features/gameinput/process_arrow_clicked_system.h"
#include "ecs/features/gameinput/touch_systems.h"
#include "ecs/features/gameinput/wrong_move_systems.h"
#include "ecs/features/level_outcome_systems.h"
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
        // UNFINISHED: Add<CreateEasterBasketViewsSystem>();
        // UNFINISHED: Add<CreateBlockedAreaViewsSystem>();
        Add<InitInputSystem>();
        Add<CreateInputSystem>();
        // UNFINISHED: Add<SetupEasterEggsSystem>();
        // UNFINISHED: Add<ProcessHammerBoosterClickedSystem>();
        // UNFINISHED: Add<ProcessBombBoosterClickedSystem>();
        // UNFINISHED: Add<ProcessMagnetBoosterClickedSystem>();
        Add<ProcessTouchUpSystem>();
        // UNFINISHED: Add<ProcessEasterBasketTouchSystem>();
        Add<ProcessPictureSingleTapSystem>();
        Add<ProcessPictureDoubleTapSystem>();
        Add<HandleFlyingArrowHittingStuffSystem>();
        Add<ProcessLevelEndTimerCellsTapSystem>();
        Add<ProcessArrowClickedSystem>();
        // UNFINISHED: Add<ProcessBlockedAreaUnlockSystem>();
        // UNFINISHED: Add<AnimateReadyEasterEggsSystem>();
        // UNFINISHED: Add<ProcessGlobalHintArrowClickedSystem>();
        // UNFINISHED: Add<ProcessSecretArrowsSystem>();
        // UNFINISHED: Add<ProcessHardSecretArrowsSystem>();
        Add<CheckLevelFailSystem>();
        Add<CalculateInputRectsSystem>();
        // UNFINISHED: Add<ProcessHintBoosterSystem>();
        // UNFINISHED: Add<ProcessFreezeBoosterSystem>();
        // UNFINISHED: Add<ProcessHammerBoosterSystem>();
        // UNFINISHED: Add<ProcessBombBoosterSystem>();
        // UNFINISHED: Add<ProcessExplosionFromBombSystem>();
        Add<ZoomOutCameraOnGlobalHintBoosterSystem>();
        // UNFINISHED: Add<ProcessGlobalHintBoosterSystem>();
        // UNFINISHED: Add<ProcessGlobalHintTimerSystem>();
        Add<ZoomOutCameraOnMagnetBoosterSystem>();
        // UNFINISHED: Add<ProcessMagnetBoosterSystem>();
        // UNFINISHED: Add<ProcessMagnetArrowsSystem>();
        // UNFINISHED: Add<DestroyArrowsUnderFlyingByMagnetSystem>();
        // UNFINISHED: Add<ProcessBombCellExplodeSystem>();
        Add<ProcessWrongMoveSystem>();
        Add<ProcessShieldActiveSystem>();
        // UNFINISHED: Add<ProcessHintedArrowsSystems>();
        // UNFINISHED: Add<ProcessEasterBasketClickSystem>();
        // UNFINISHED: Add<ProcessEasterEggsClickSystem>();
        // UNFINISHED: Add<ProcessEasterBasketEggEntrySystem>();
        Add<CleanupAllClickRequestsSystem>();
        Add<DoubleTapZoomSystem>();
        Add<GetZoomDeltaFromTouchSystem>();
        Add<GetZoomDeltaFromScrollSystem>();
        Add<ZoomFieldSystem>();
        Add<MoveFieldOnTouchSystem>();
        Add<CleanupInputSystem>();
        Add<CleanupTakeHeartDelaySystem>();
        Add<StoreCameraPositionSystem>();
    }
};

/// Brings the scene into step with the entities, and sees whether the level is won.
struct ViewFeature : InjectedFeature {
    ViewFeature() {
        Add<DelayedArrowBreakSystem>();
        Add<CreateArrowViewsSystem>();
        Add<CreateLevelPixelViewsSystem>();
        // UNFINISHED: Add<ToggleSecretArrowsSystem>();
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
        Add<ProcessLevelEndSystem>();
        Add<CleanupLevelBgViewSystem>();
    }
};

/// Destroys what the frame has spent.
struct CleanupFeature : InjectedFeature {
    CleanupFeature() {
        Add<InputCleanupSystems>();
        Add<TweenersCleanupSystems>();
        Add<ViewCleanupSystems>();
        Add<ItemCleanupSystems>();
        Add<LevelImageCleanupSystems>();
        Add<RevealColorCleanupSystems>();
    }
};

REGISTER_SERVICE(TimerFeature);
REGISTER_SERVICE(InputFeature);
REGISTER_SERVICE(ViewFeature);
REGISTER_SERVICE(CleanupFeature);
REGISTER_SERVICE(GameFeatures);

GameFeatures::GameFeatures() {
    Add<TimerFeature>();
    Add<InputFeature>();
    Add<ViewFeature>();
    Add<CleanupFeature>();
}

}  // namespace Code
