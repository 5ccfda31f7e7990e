/*
 * Flies icons between a screen point and a counter, and lets the counter catch up as they land. An
 * incoming amount is held back through UpdateReserved, split over a limited number of icons by
 * Launch, and released share by share as FlyIcon ends. Spending uses the same icons but carries no
 * amount. Derived classes supply the reservation, the target and the icon.
 */
#include "ui/rewards/currency_flight_controller.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/screen_space.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/bezier.h"
#include "foundation/utils/promise_extensions.h"
#include "ui/audio/audio_controller.h"
#include "ui/widgets/animation_window.h"
#include "ui/widgets/ui_utils.h"

namespace Code {
namespace {

/// In canvas units, so that a flight looks the same in a window of any size.
constexpr float MinBurstRadius = 300;
constexpr float MaxBurstRadius = 400;
constexpr float UnitsPerSecond = UiUtils::IphoneHeight;
/// Spent icons are fewer and gather closer to the bar before they go, so that they read as a few coins handed over.
constexpr int MaxSpentAnimations = CurrencyFlightController::MaxAnimations / 2;
// Scales the 300 to 400 unit radius down to 150 to 200.
constexpr float SpentBurst = 0.5f;

}  // namespace

Promise<> CurrencyFlightController::FlyInto(Handle<Node> icon, int amount, Vector2 start, bool useStoredAmount,
                                            bool useExtraDuration, float burst, Handle<Node> layer) {
    const auto window = _sceneObjects.TryGetObject<AnimationWindow>();
    if (useStoredAmount) amount = _storedAmount;
    // Leaves before the store is touched, so a stored amount survives for a later flight when
    // there is no window.
    if (!window || amount == 0) co_return;
    OnTakeOff.Raise();

    // The stored amount has been held back since it was stored. A flight of another amount drops it, and lets it
    // show at once.
    if (useStoredAmount) {
        _storedAmount = 0;
    } else {
        ResetStoredAmount();
        UpdateReserved(amount);
    }
    co_await Launch(window, layer, icon, amount, start, useExtraDuration ? ExtraDuration : 0, burst);
}

Promise<> CurrencyFlightController::FlyPartOfStore(Handle<Node> icon, int amount, Vector2 start, Handle<Node> layer) {
    const auto window = _sceneObjects.TryGetObject<AnimationWindow>();
    // A request beyond the store is cut to it: asking for 50 with 30 stored flies 30.
    amount = std::clamp(amount, 0, _storedAmount);
    if (!window || amount == 0) co_return;
    OnTakeOff.Raise();
    _storedAmount -= amount;
    co_await Launch(window, layer, icon, amount, start, ExtraDuration, 1);
}

Promise<> CurrencyFlightController::Launch(Handle<AnimationWindow> window, Handle<Node> layer, Handle<Node> icon,
                                           int amount, Vector2 start, float extraDuration, float burst) {
    // Read once at take-off, so icons don't follow a counter that moves later. Without a counter
    // they fly to the screen origin, and the amount is still released.
    const Vector2 target = icon ? ScreenSpace::CenterOf(*icon) : Vector2{0, 0};
    PlayTakeOffSound();

    const int icons = std::clamp(amount, 0, MaxAnimations);
    // Small amounts fly one unit per icon. Larger ones share out a rounded part: if MaxAnimations
    // were 10, an amount of 24 would give 2 per icon and leave 4 uncarried.
    const int amountPerView = amount <= MaxAnimations ? 1 : RoundToInt(static_cast<float>(amount) / MaxAnimations);
    List<Promise<>> flights;
    int uncarried = amount;
    for (int i = 0; i < icons; ++i) {
        flights.Add(FlyIcon(window, layer, start, target, extraDuration, amountPerView, burst));
        uncarried -= amountPerView;
    }

    // Counts launches rather than icons, so overlapping flights resolve Landed together, when the
    // last one ends.
    ++_flying;
    co_await Promises::All(flights);
    // Releases what rounding down left over, once every icon is in.
    UpdateReserved(-std::max(0, uncarried));
    if (--_flying == 0) PromiseExtensions::ResolveAndClear(_landed);
}

Promise<> CurrencyFlightController::FlyOutOf(Handle<Node> counter, int amount, Vector2 target) {
    const auto window = _sceneObjects.TryGetObject<AnimationWindow>();
    if (!window || !counter || amount <= 0) co_return;
    const Vector2 start = ScreenSpace::CenterOf(*counter);
    PlayTakeOffSound();
    List<Promise<>> flights;
    // Carries 0, so the reservation stays as it is. These flights aren't counted in _flying
    // either, and Landed doesn't wait for them.
    for (int i = 0; i < std::min(amount, MaxSpentAnimations); ++i)
        flights.Add(FlyIcon(window, nullptr, start, target, 0, 0, SpentBurst));
    co_await Promises::All(flights);
}

void CurrencyFlightController::PlayTakeOffSound() {
    // The exchange stores this frame and returns the one before, so several flights starting in
    // one frame share a single sound.
    if (std::exchange(_soundFrame, Time::FrameCount()) == Time::FrameCount()) return;
    Tweens::DelayedCall(this, SoundDelay, [this] { _audio.PlaySfxClip(SoundType::CoinGain); });
}

Promise<> CurrencyFlightController::Landed() {
    if (_flying == 0) return Promise<>::Resolved();
    // All callers during a flight share this one promise.
    if (!_landed) _landed = Promise<>::Pending();
    return _landed;
}

Promise<> CurrencyFlightController::FlyIcon(Handle<AnimationWindow> window, Handle<Node> layer, Vector2 start,
                                            Vector2 target, float extraDuration, int carried, float burst) {
    const Handle<FlyAnimationView> icon = TakeIcon(*window);
    // Must come before the first placement, which converts the position for the node's current
    // parent.
    if (icon && layer) icon->Self().SetParent(layer);
    const float pixelsPerUnit = window->RootScale().y;
    const Vector2 direction = Random::InsideUnitCircle();
    const Vector2 control = start + direction * Random::Range(MinBurstRadius, MaxBurstRadius) * burst * pixelsPerUnit;
    // Pixels are turned into canvas units first: 1000 pixels at a scale of 2 count as 500 units.
    // Random control points give the icons different durations, so they land one after another.
    const float duration = extraDuration + glm::distance(control, target) / pixelsPerUnit / UnitsPerSecond;
    const auto place = [=](float progress) {
        // The path is laid out in screen pixels; a screen's own layer may be drawn through the camera.
        if (icon) {
            Node& node = icon->Self();
            node.SetPosition(ScreenSpace::ToWorld(node, Bezier::QuadraticLerp(start, control, target, progress)));
        }
    };

    place(0);
    co_await Tweens::Value(this, 0.0f, 1.0f, duration, place).SetEase(Ease::Linear);
    // Runs only after the tween, so the counter rises as the icon arrives.
    if (carried != 0) UpdateReserved(-carried);
    ObjectPool::Recycle(icon);
}

}  // namespace Code
