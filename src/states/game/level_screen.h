#pragma once

#include "foundation/injection/service.h"

namespace Code {

class BannerAdsController;
class BoostersView;
class CoinsAnimationController;
class CoinsController;
class ConfigsProvider;
class GameplayBarsView;
class GameplayGradientsView;
class GameplayWinView;
class LavaEventController;
class LevelContext;
class PlayerDataController;
class SceneObjectContainer;
class WheelController;
struct LevelStartData;

/// Dresses the scene for an arrow level, and clears it afterwards: bars, colours, weather and the banner's strip.
class LevelScreen : public Service {
public:
    /// Before the level loads.
    void Prepare(bool canExit);
    void SetUp(const LevelStartData& start);
    void ShowBars();
    void ShowSettingsButton();
    void MakeRoomForBanner();
    /// After a win the windows stay on, for the picture's flight into the menu.
    void TearDown();
    /// A new player's first level is where the coins first show: those they start with are held off its counter
    /// while it is learnt, and come on its win as a welcome gift, instead of a balance that comes from nowhere. The
    /// coins of the gift, which the bars still hold back, for the win to fly in; 0 where none is owed, or it was taken.
    int TakeWelcomeGift();

private:
    void SetGameplayColors(const LevelStartData& start);
    std::optional<Color> CustomGradientColor(const LevelStartData& start) const;
    void SetFullscreenEffects();
    void ClearFullscreenEffects();
    /// Whether this level is the one to greet a new player with the coins they start with.
    bool OwesWelcomeGift() const;

    SceneObjectContainer& _scene = Inject();
    ConfigsProvider& _configs = Inject();
    LevelContext& _level = Inject();
    CoinsController& _coins = Inject();
    CoinsAnimationController& _coinsAnimation = Inject();
    BannerAdsController& _banner = Inject();
    LavaEventController& _lava = Inject();
    WheelController& _wheel = Inject();
    PlayerDataController& _playerData = Inject();

    Handle<GameplayWinView> _winView;
    Handle<BoostersView> _boostersView;
    Handle<GameplayGradientsView> _gradients;
    Handle<GameplayBarsView> _bars;
    float _bannerRoom = 0;
    bool _greeted = false;
    /// The gift is kept off the counter from the level's start until the win flies it in.
    bool _giftHeld = false;
};

}  // namespace Code
