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
class LevelInitializer;
class PlayerDataController;
class SceneObjectContainer;
class TutorialController;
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

private:
    void SetGameplayColors(const LevelStartData& start);
    std::optional<Color> CustomGradientColor(const LevelStartData& start) const;
    void SetFullscreenEffects();
    void ClearFullscreenEffects();
    /// A new player's first level is where the coins first show: those they start with fly into the counter as a
    /// welcome gift, which the counter's bubble names, instead of a balance that comes from nowhere. It waits for the
    /// level's first lesson to be over. Resolves as the coins land; the gift's card stays a moment longer.
    Promise<> GreetWithStartCoins();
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
    LevelInitializer& _initializer = Inject();
    TutorialController& _tutorials = Inject();

    Handle<GameplayWinView> _winView;
    Handle<BoostersView> _boostersView;
    Handle<GameplayGradientsView> _gradients;
    Handle<GameplayBarsView> _bars;
    float _bannerRoom = 0;
    bool _greeted = false;
    /// The gift is kept off the counter from the moment it shows, until it flies in.
    bool _giftHeld = false;
    /// Ends with the level, and with it a gift still waiting for its lesson.
    Lifetime _giftWait;
};

}  // namespace Code
