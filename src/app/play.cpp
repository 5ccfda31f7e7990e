#include "app/play.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/application.h"
#include "engine/assets/asset_system.h"
#include "engine/assets/baked_pictures.h"
#include "engine/render/renderer.h"
#include "engine/scene/loop.h"
#include "platform/audio_device.h"
#include "platform/stand_in.h"
#include "platform/system_clock.h"
#include "platform/window.h"

namespace Code {

namespace {

/// Sleeps between frames to hold 60 a second, whatever the display's own rate is.
class FramePacer {
public:
    /// Returns the seconds since the frame before.
    float WaitForNextFrame() {
        _due = std::max(_due + Period, Clock::now() - Period);
        std::this_thread::sleep_until(_due);
        const Clock::time_point now = Clock::now();
        return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds Period{1'000'000'000 / 60};

    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

}  // namespace

void Play(const LaunchOptions& options) {
    Application application(options);
    Platform::Window window(Platform::Window::Kind::OnScreen, options.Width, options.Height);
    Engine::Renderer renderer;
    const Platform::AudioDevice speaker;
    Platform::UseSystemClock();
    Platform::StandIn::AnswerAtOnce(true);
    Engine::AssetSystem::CompleteWithinTheCall(true);
    Engine::BakedPictures::DecodeInBackground();
    application.Start();

    FramePacer pacer;
    std::size_t shownPicture = 0;
    while (!Engine::Loop::IsQuitRequested()) {
        const float seconds = pacer.WaitForNextFrame();
        const Platform::WindowNews news = window.PollEvents();
        if (news.Closed) break;
        if (news.Focused) application.SetFocus(*news.Focused);
        Engine::Loop::Frame(seconds);
        if (window.IsMinimised()) continue;

        // A screen at rest is not drawn again, which matters where the processor does the drawing.
        const Engine::DrawList& frame = application.Draw();
        const std::size_t picture = frame.Fingerprint();
        if (std::exchange(shownPicture, picture) == picture && !news.NeedsRepaint) {
            renderer.Rest();
            continue;
        }
        renderer.Draw(frame);
        window.Present();
        renderer.UploadAhead(frame);
    }
}

}  // namespace Code
