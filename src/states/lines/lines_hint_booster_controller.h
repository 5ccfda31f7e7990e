#pragma once

#include "engine/tween/tween.h"
#include "foundation/injection/service.h"

namespace Code {

class AudioController;
class BoosterAdController;
class BoostersController;
class BoostersView;
class ConfigsProvider;
class CurrencyProcessor;
class FatArrowsContextContainer;
class ICurrency;
class PlayerDataController;
class RewardedAdsController;
class SceneObjectContainer;
enum class BoosterType;
struct FatArrowsContext;

/// The one booster of Lines levels: a hint that moves the camera onto a free arrow and makes it blink. Without a hint
/// in stock, coins buy a pack and use one, and a ticket or an ad adds a pack.
class LinesHintBoosterController : public Service {
public:
    static constexpr float HintZoomSize = 15;
    static constexpr float DistanceFromCenter = 5;
    static constexpr float ColorBlend = 0.6f;
    static constexpr int BlinkAmount = 2;
    static constexpr float BlinkPause = 0.1f;

    /// The player wants a hint, has none, and cannot pay for one.
    Event<> OnNotEnoughCoins;

    void Show();
    void Hide();
    bool InUse() const { return _inUse; }

    static bool CanUse(const FatArrowsContext* context);
    /// A free arrow, looked for from a random one on; -1 for none.
    static int FindHintArrow(const FatArrowsContext& context);
    static bool IsPendingUnlock(const FatArrowsContext& context, int arrowIndex);
    /// Where the camera goes to show a hint at a point: a move when it is far from there, a zoom when its size is far
    /// from the hint's. Either is absent when the camera may stay as it is.
    struct CameraMove {
        std::optional<Vector2> Position;
        std::optional<float> Size;
    };
    /// Onto the arrow's head at `focus`; a view that stays must show `tiles`, the arrow's own, clear of its soft edges.
    static CameraMove PlanCamera(const FatArrowsContext& context, Vector2 position, float size, Vector2 focus,
                                 const List<Vector2>& tiles = {});
    Ref<ICurrency> GetBoosterReward() const;
    void ShowTicketUse();

private:
    void OnBoosterClick(BoosterType type);
    void ApplyHint(FatArrowsContext& context, int arrowIndex);
    Promise<> WatchAdAsync();

    FatArrowsContextContainer& _container = Inject();
    SceneObjectContainer& _scene = Inject();
    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    CurrencyProcessor& _currencies = Inject();
    BoostersController& _boosters = Inject();
    BoosterAdController& _boosterAds = Inject();
    RewardedAdsController& _ads = Inject();
    AudioController& _audio = Inject();

    Handle<BoostersView> _boostersView;
    Tween _sequence;
    bool _inUse = false;
    bool _adInProgress = false;
    int _version = 0;
};

}  // namespace Code
