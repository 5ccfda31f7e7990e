#pragma once

#include "engine/scene/node.h"
#include "foundation/injection/service.h"

namespace Code {

class AnimationWindow;
class AudioController;
class FlyAnimationView;
class SceneObjectContainer;

/// Bursts a currency's icons out of a screen position and flies them into its bar, which counts up as they land.
/// The record has changed already: a flight only holds back what the bar shows.
class CurrencyFlightController : public Service {
public:
    static constexpr int MaxAnimations = 20;
    static constexpr float ExtraDuration = 0.7f;
    static constexpr float SoundDelay = 0.4f;
    /// Once the last icon is in, the counter stands at its new amount this long in plain sight before a window dims
    /// it or the screen moves on, so that its last steps are seen rather than cut.
    static constexpr float SettledHold = 0.6f;

    /// What has been collected for a later flight into the menu's bar. The bars show the balance without it until
    /// it flies, so that they never show it twice over nor drop back once it has shown.
    int StoredAmount() const { return _storedAmount; }
    /// Lets the bars show what was kept for a flight that will not come.
    void ResetStoredAmount() { UpdateReserved(-std::exchange(_storedAmount, 0)); }
    /// Resolves once every flight under way has landed in the bar; at once when none is under way.
    Promise<> Landed();
    /// Raised as a flight sets off for its bar.
    Event<> OnTakeOff;

    /// What was spent leaves the bar, whose picture is `counter`, and flies into `target`, a screen point such as the
    /// middle of the button that bought something, with the sound of a flight into the bar. The bar shows the balance
    /// already: only the icons move.
    Promise<> FlyOutOf(Handle<Node> counter, int amount, Vector2 target);

protected:
    /// The icons burst out around `start` as far as `burst` times the usual reach, then fly on into the bar.
    Promise<> Fly(int amount, Vector2 start, bool isMainMenu, bool useStoredAmount, bool useExtraDuration,
                  float burst = 1) {
        return FlyInto(TargetIcon(isMainMenu), amount, start, useStoredAmount, useExtraDuration, burst);
    }
    /// The same into the counter whose picture is `target`; with none, towards the screen's corner. The icons travel
    /// on `layer` when one is given, as a screen's own, or else on the layer of all flights.
    Promise<> FlyInto(Handle<Node> target, int amount, Vector2 start, bool useStoredAmount, bool useExtraDuration,
                      float burst = 1, Handle<Node> layer = nullptr);
    /// Flies `amount` of the stored amount into the counter whose picture is `target`, which counts up to it as they
    /// land; the rest stays stored for its own flight.
    Promise<> FlyPartOfStore(Handle<Node> target, int amount, Vector2 start, Handle<Node> layer = nullptr);

    virtual void UpdateReserved(int amount) = 0;
    /// The picture of the counter that the icons land on, or none.
    virtual Handle<Node> TargetIcon(bool isMainMenu) const = 0;
    virtual Handle<FlyAnimationView> TakeIcon(const AnimationWindow& window) const = 0;

    /// Keeps an amount back from the bars for the next flight from the stored amount.
    void StoreForNextFlight(int amount) {
        _storedAmount += amount;
        UpdateReserved(amount);
    }

private:
    int _storedAmount = 0;
    int _flying = 0;
    int _soundFrame = -1;
    Promise<> _landed;

    /// The icons of `amount`, which the bars hold back already, set off and count into the bar as they land.
    Promise<> Launch(Handle<AnimationWindow> window, Handle<Node> layer, Handle<Node> icon, int amount, Vector2 start,
                     float extraDuration, float burst);
    Promise<> FlyIcon(Handle<AnimationWindow> window, Handle<Node> layer, Vector2 start, Vector2 target,
                      float extraDuration, int carried, float burst);
    /// The sound of a flight setting off: flights that set off on one frame, as a win's coins and a gift together,
    /// are heard as one.
    void PlayTakeOffSound();

    SceneObjectContainer& _sceneObjects = Inject();
    AudioController& _audio = Inject();
};

}  // namespace Code
