#include "states/game/splash_progress.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/scene/loop.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "ui/splash/splash_view.h"
#include "ui/windows/popup_window.h"

namespace Code {
namespace {

constexpr float FillStep = 0.05f;
// The longest that the splash stays whole once it has been let go: the session's start waits up to two seconds for the
// running events, and a level resumed at launch up to 0.4 s to stand.
constexpr float LongestFirstScreen = 2.5f;
// A window's shrink, and the frame that destroys it.
constexpr float LongestWindowClose = std::max(UiWindow::HideDuration, PopupWindow::LeaveDuration) + 0.05f;
// A window that shows no frame, as a minimised one, does not keep the game on its splash.
constexpr float LongestWaitForWindow = 2;

}  // namespace

REGISTER_SERVICE(SplashProgress);

Handle<SplashView> SplashProgress::View() const {
    return _sceneObjects.TryGetObject<SplashView>();
}

void SplashProgress::Reset() {
    _fillAmount = _lastFillAmount = 0;
    View()->SetFillInstant(0);
    // The cover only fills while the game loads: nothing on it needs the frames to keep their pace.
    Engine::Loop::SetHurried(true);
}

void SplashProgress::Advance(int steps) {
    _fillAmount += FillStep * static_cast<float>(steps);
}

void SplashProgress::Show() {
    if (std::exchange(_lastFillAmount, _fillAmount) != _fillAmount) ShowAmount(_fillAmount);
}

void SplashProgress::ShowAmount(float amount) const {
    if (!View()->IsFinalAnim) View()->SetFillAmount(amount);
}

Promise<> SplashProgress::WindowsGone() const {
    const Handle<SplashView> splash = View();
    // A window that waits, answered, for the hand-over goes with the splash's picture.
    const auto isGone = [splash] {
        return !splash || splash->HoldsLastWindow() || (!splash->IsAsking() && !splash->IsLifting());
    };
    if (isGone()) return Promise<>::Resolved();
    return Promises::Race({WaitUntil(splash, isGone), Delay(LongestWindowClose, TimeMode::Unscaled)});
}

Promise<> SplashProgress::SeenWhole() const {
    const Handle<SplashView> splash = View();
    if (!splash || Engine::Screen::IsShown()) return Promise<>::Resolved();
    // Its bar stands full from the first frame seen, rather than jump there as the fade starts.
    splash->IsFinalAnim = true;
    splash->SetFillInstant(1);
    // Nothing on the cover moves any more: its frames need no hurry.
    Engine::Loop::SetHurried(false);
    return Promises::Race(
        {WaitUntil(splash, Engine::Screen::IsShown), Delay(LongestWaitForWindow, TimeMode::Unscaled)});
}

bool SplashProgress::IsShown() const {
    const Handle<SplashView> splash = View();
    return splash && splash->Self().ActiveInHierarchy();
}

void SplashProgress::LiftDim() const {
    if (const Handle<SplashView> splash = View()) splash->LiftDim();
}

void SplashProgress::Hide() {
    // From the fade on the frames keep their pace: the session's start counts frames in its waits.
    Engine::Loop::SetHurried(false);
    const Handle<SplashView> splash = View();
    splash->Hide().Then(splash, [splash] { ObjectPool::Recycle(splash); });
    splash->IsFinalAnim = true;
    splash->SetFillInstant(1);
    // With no window answered, the splash stays on the screen whole, its bar full, until the session's first screen
    // stands, and then fades out over that screen: a level resumed at launch would otherwise show the menu's bars
    // through it while it builds. Where the last consent window stands answered, or an answered connection window has
    // left its dim, the splash rather sinks with them into that dim, and the first screen comes out of it, so that none
    // of the splash is seen lit again over the screen that it hands over to.
    if (splash->HoldsLastWindow()) {
        Engine::Drawable::HoldPicture(LongestFirstScreen, SplashView::FadeDuration,
                                      Engine::Drawable::Handover::ThroughGround, splash->DimColor());
    } else if (const std::optional<Color> dim = splash->KeptDim()) {
        Engine::Drawable::HoldPicture(LongestFirstScreen, SplashView::FadeDuration,
                                      Engine::Drawable::Handover::ThroughGround, dim);
    } else {
        Engine::Drawable::HoldPicture(LongestFirstScreen, SplashView::FadeDuration);
    }
    splash->HandOver();
}

}  // namespace Code
