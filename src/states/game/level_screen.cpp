/*
 * Finds the scene's level views, gives them the colours, effects and offsets of one level, and
 * puts them back when it is left. Prepare looks up the four views that the other methods use, so
 * it comes first; SetUp then colours and shows them, ShowBars enables the boosters and the bars,
 * and TearDown takes it all down. MakeRoomForBanner may be called again and again in between, to
 * follow the banner's height. The welcome gift has a state of its own across these calls: Prepare
 * holds it, TakeWelcomeGift hands it out once, and TearDown drops one that was not taken.
 */
#include "states/game/level_screen.h"

#include <algorithm>

#include "content/configs/coins_config.h"
#include "content/configs/configs_provider.h"
#include "content/configs/merge_views_config.h"
#include "content/configs/premium_levels_config.h"
#include "content/data/long_arrow_skin.h"
#include "ecs/level_context.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "events/lava/lava_event_controller.h"
#include "events/wheel/wheel_controller.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/tween_extensions.h"
#include "levels/data/level_data.h"
#include "levels/level_start_data.h"
#include "playerdata/goods/coins_controller.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/ads/banner_ads_controller.h"
#include "shop/offers/offers_container_view.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/kit/buttons.h"
#include "ui/rewards/coins_animation_controller.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/board/particle_view.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/gameplay_gradients_view.h"
#include "views/level/hud/hearts_bar_view.h"
#include "views/level/hud/in_game_overlay_top_panel_view.h"
#include "views/level/win/congratulations_view.h"
#include "views/level/win/gameplay_win_view.h"

namespace Code {

REGISTER_SERVICE(LevelScreen);

void LevelScreen::Prepare(bool canExit) {
    _winView = _scene.TryGetObject<GameplayWinView>();
    _boostersView = _scene.TryGetObject<BoostersView>();
    _gradients = _scene.TryGetObject<GameplayGradientsView>();
    _bars = _scene.TryGetObject<GameplayBarsView>();

    // The reset has to come before the gift is added below, or it would wipe the gift out again.
    _coinsAnimation.ResetStoredAmount();
    // The counter never shows the gift before it lands on the win, so that it counts up to it and never drops back.
    _giftHeld = OwesWelcomeGift();
    if (_giftHeld) _coinsAnimation.IncreaseAmountForNextAnimation(_configs.CoinsConfig->StartCoins);
    _coins.SetView(CoinsViewPosition::Gameplay, _bars->CoinsBarView);
    _bars->SetExitButtonActive(canExit);
    // Before the board is framed, between the bars as they will stand during play. Whether the banner is meant to
    // show is asked once a level, since the question costs more than a frame should spend on it.
    _bannerRoom = _banner.RoomPixelHeight();
    MakeRoomForBanner();
}

void LevelScreen::SetUp(const LevelStartData& start) {
    _winView->Enable();
    // The gradients get their colours before their canvas is switched on, so that they come up in
    // this level's colours.
    SetGameplayColors(start);
    const PremiumLevelsConfig& colors = *_configs.PremiumLevelsConfig;
    _bars->SetComboColors(start.Premium, colors.ComboTextColor, colors.ComboOutlineTextColor,
                          colors.PremiumComboTextColor, colors.PremiumComboOutlineTextColor);

    _winView->ToggleWinPanel(false);
    _bars->InitMainViews(true);
    _bars->SetSettingsBeside(true);
    _boostersView->ToggleButtons(true);
    _boostersView->StepAside(false);
    TweenExtensions::ToggleCanvas(_gradients->CanvasGroup, true);
    _gradients->Enable();
    _winView->ResetFade();
    SetFullscreenEffects();
}

void LevelScreen::ShowBars() {
    _boostersView->Enable();
    _bars->Enable();
}

// Each condition has to hold. With StartCoins at 100, a player with no completed level or tutorial
// and exactly 100 coins is owed the gift; one with 90 is not, and a StartCoins of 0 turns the gift
// off. `_greeted` keeps a gift that was already taken from being held again while the model still
// looks new.
bool LevelScreen::OwesWelcomeGift() const {
    const PlayerModel& model = _playerData.Model();
    const int coins = _configs.CoinsConfig->StartCoins;
    return !_greeted && coins > 0 && model.CompletedLevels.IsEmpty() && model.CompletedTutorials.IsEmpty() &&
           model.Coins == coins;
}

int LevelScreen::TakeWelcomeGift() {
    // Reading the flag clears it, so a second call returns 0 and TearDown leaves the stored amount
    // alone. `_greeted` is set only past this point: a level left without taking the gift still
    // owes it, and the next Prepare holds it again if the player still qualifies.
    if (!std::exchange(_giftHeld, false)) return 0;
    _greeted = true;
    return _configs.CoinsConfig->StartCoins;
}

void LevelScreen::ShowSettingsButton() {
    _scene.TryGetObject<InGameOverlayTopPanelView>()->ToggleCanvasGroup(true);
}

void LevelScreen::MakeRoomForBanner() {
    // The larger of the room reserved at Prepare and the banner's present height. With 120
    // reserved and no banner up yet it is 120, so nothing jumps when the banner arrives; a banner
    // of 150 raises it to 150. Only when both are 0 does the mask go.
    const float height = std::max(_bannerRoom, _banner.GetBannerPixelHeight());
    _boostersView->SetBannerOffset(height);
    _winView->SetBannerOffset(height);
    _gradients->ToggleBannerMask(height > 0);
    _gradients->SetBannerOffset(height);
}

void LevelScreen::TearDown() {
    // A gift that the level leaves without a win is not shown: the counter shows the coins plainly.
    if (std::exchange(_giftHeld, false)) _coinsAnimation.ResetStoredAmount();
    // The win's confetti that fades away with its screen above the menu goes once it has faded.
    const auto congratulations = _scene.TryGetObject<CongratulationsView>();
    if (congratulations && !congratulations->FadesAboveScreens()) congratulations->SetActive(false);
    _boostersView->ToggleButtons(false);
    _bars->HeartsBarView->Dispose();
    _bars->InitMainViews(false);
    TweenExtensions::ToggleCanvas(_gradients->CanvasGroup, false);

    // Skipped for a level that is over: its windows stay enabled, although the booster buttons,
    // the bars' main views and the gradients' canvas are already off by now.
    if (!_level.isLevelOver()) {
        _winView->Disable();
        _boostersView->Disable();
        _bars->Disable();
        _gradients->Disable();
        _winView->ToggleCongratsText(false);
        _winView->ToggleWinPanel(false);
        _wheel.DisposeWinWidget();
    }

    ClearFullscreenEffects();
    _scene.TryGetObject<InGameOverlayTopPanelView>()->ToggleCanvasGroup(false);
    _boostersView->Dispose();
}

void LevelScreen::SetGameplayColors(const LevelStartData& start) {
    const PremiumLevelsConfig& premium = *_configs.PremiumLevelsConfig;
    Camera& camera = _scene.TryGetObject<MetaCameraView>()->PictureCamera();
    // Set for each level, so that the premium background of an earlier one does not stay on the
    // camera.
    camera.BackgroundColor = premium.BgColor;

    // A custom gradient takes the place of the whole wash below, the difficulty and premium
    // colours included.
    const std::optional<Color> custom = CustomGradientColor(start);
    _gradients->SetUseCustomGradients(custom.has_value());
    if (custom) {
        _gradients->SetCustomGradientsColor(*custom);
    } else {
        Color wash = Color::White();
        // A custom difficulty colour wins over the premium background. With it the wash stays
        // white and only the top gradient takes TopGradientColor; without it a premium level
        // paints the camera and both gradients in PremiumBgColor.
        if (!start.CustomDifficultyColor && start.Premium && premium.UseCustomBgColor) {
            wash = camera.BackgroundColor = premium.PremiumBgColor;
        }
        _gradients->SetTopGradientColor(start.CustomDifficultyColor ? start.TopGradientColor : wash, wash);
        _gradients->SetBotGradientColor(wash);
    }
    // The offers' band comes down from the ground of the bars, in its colour.
    if (const auto offers = OfferColumns::Level(_scene)) offers->SetGroundColor(_gradients->TopEdgeColor());
}

std::optional<Color> LevelScreen::CustomGradientColor(const LevelStartData& start) const {
    const MergeViewsConfig& views = *_configs.MergeViewsConfig;
    // A main level is tinted only while the lava event runs, and never when it is premium. Other
    // types look for their own entry in the config; a type with no entry gives nullopt and falls
    // back to the wash.
    if (start.Type == LevelType::Main) {
        return !start.Premium && _lava.IsActive() ? std::optional(views.LavaEventGradientColor) : std::nullopt;
    }
    const LevelGradientData* found =
        views.EventLevelsGradientData.Find([&](const LevelGradientData& one) { return one.LevelType == start.Type; });
    return found ? std::optional(found->GradientColor) : std::nullopt;
}

/// It snows on the trains.
void LevelScreen::SetFullscreenEffects() {
    // The skin is asked about first, so LevelData is not read for a level without one. A skin of
    // another type, or one with no snow template, also ends without snow.
    if (!_level.hasLevelLongArrowsSkin() || _level.LevelData()->LongArrows.IsEmpty()) return;
    const auto skin = _level.LevelLongArrowsSkin().As<StraightArrowSkin>();
    if (!skin || !skin->SnowParticleViewTemplate) return;

    const Handle<ParticleView> snow =
        ObjectPool::CreatePoolAndSpawn(skin->SnowParticleViewTemplate, _bars->SpawnContainer);
    snow->PlayParticle();
    // The list on the bars is how ClearFullscreenEffects finds the snow again to give it back to
    // its pool.
    _bars->FullScreenEffects.Add(snow);
}

void LevelScreen::ClearFullscreenEffects() {
    ObjectPool::RecycleAll(_bars->FullScreenEffects);
}

}  // namespace Code
