#pragma once

#include "foundation/injection/service.h"

namespace Code {

class SceneObjectContainer;
class SplashView;

/// How far start-up has come. The states that make it up advance it, and it keeps the splash's bar in step.
class SplashProgress : public Service {
public:
    Handle<SplashView> View() const;
    float FillAmount() const { return _fillAmount; }

    void Reset();
    void Advance(int steps = 1);
    /// Moves the bar if there has been progress since the last call.
    void Show();
    /// Moves the bar to some other measure, unless the splash is already on its way out.
    void ShowAmount(float amount) const;
    /// Fades the splash out, once start-up is done, and lets it go. The screen keeps showing it whole until the first
    /// screen of the session lets the picture go (`Engine::Drawable::ReleasePicture`).
    void Hide();
    /// Resolves once no window stands in front of the splash, as one answered and still shrinking away, nor its dim
    /// lingers, or after the time that a window takes to go at most: the picture that the splash leaves held would
    /// stop it mid-way.
    Promise<> WindowsGone() const;
    /// The consent's windows are answered: the dim that they leave on the splash lifts as they go.
    void LiftDim() const;
    /// Resolves in the first frame that the window shows, so that the splash's fade starts from a frame that was seen
    /// whole, its bar full: at once unless the game got here before its window showed anything. A launch quicker than
    /// its window would otherwise fade the splash before anyone saw it.
    Promise<> SeenWhole() const;
    /// Whether the splash still covers the game, if only fading out, so that what the menu shows first waits until
    /// the player can see it.
    bool IsShown() const;

private:
    SceneObjectContainer& _sceneObjects = Inject();
    float _fillAmount = 0;
    float _lastFillAmount = 0;
};

}  // namespace Code
