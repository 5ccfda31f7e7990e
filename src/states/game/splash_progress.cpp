#include "states/game/splash_progress.h"

#include "engine/scene/loop.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "ui/splash/splash_view.h"

namespace Code {
namespace {

constexpr float FillStep = 0.05f;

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

bool SplashProgress::IsShown() const {
    const Handle<SplashView> splash = View();
    return splash && splash->Self().ActiveInHierarchy();
}

void SplashProgress::Hide() {
    // From the fade on the frames keep their pace: the session's start counts frames in its waits.
    Engine::Loop::SetHurried(false);
    const Handle<SplashView> splash = View();
    splash->Hide().Then(splash, [splash] { ObjectPool::Recycle(splash); });
    splash->IsFinalAnim = true;
    splash->SetFillInstant(1);
}

}  // namespace Code
