#include "app/play.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "app/application.h"
#include "engine/assets/asset_system.h"
#include "engine/assets/baked_pictures.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/shader_program.h"
#include "engine/scene/loop.h"
#include "platform/audio_device.h"
#include "platform/data_folder.h"
#include "platform/stand_in.h"
#include "platform/system_clock.h"
#include "platform/window.h"

namespace Code {

namespace {

/// Sleeps between frames to hold 60 a second, whatever the display's own rate is.
class FramePacer {
public:
    /// Returns the seconds since the frame before. A frame that need not keep the pace follows at once, and the next
    /// that keeps it comes a period after it.
    float WaitForNextFrame(bool keepsPace) {
        _due = std::max(_due + Period, Clock::now() - Period);
        if (keepsPace) {
            std::this_thread::sleep_until(_due);
        } else {
            _due = Clock::now();
        }
        const Clock::time_point now = Clock::now();
        return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds Period{1'000'000'000 / 60};

    Clock::time_point _last = Clock::now();
    // The first frame is due at once.
    Clock::time_point _due = _last - Period;
};

}  // namespace

void Play(const LaunchOptions& options) {
    // The game starts while its window opens, and shows its first frame once the window is there. What it logs until
    // then waits, so that a window that cannot open is said in one line however far the game got meanwhile; and since
    // the game makes no sound while it loads, the loudspeaker has not said a word either.
    Engine::Log::HeldBack heldLog;
    Application application(options);
    // The window's first programs are then taken from the last launch as the driver linked them.
    Engine::ShaderProgram::KeepLinkedIn(Platform::DataFolder::Root() / "programs");
    Engine::Renderer::WarmUp warmUp;
    Platform::Window::Opening opening(Platform::Window::Kind::OnScreen, options.Width, options.Height,
                                      [&warmUp] { warmUp.Run(); });
    const Platform::AudioDevice::OnFirstUse speaker;
    std::unique_ptr<Platform::Window> window;
    std::optional<Engine::Renderer> renderer;
    Platform::UseSystemClock();
    Platform::StandIn::AnswerAtOnce(true);
    Engine::AssetSystem::CompleteWithinTheCall(true);
    Engine::BakedPictures::DecodeInBackground();
    Engine::Screen::AwaitWindow();
    application.Start();

    FramePacer pacer;
    std::size_t shownPicture = 0;
    int repaints = 0;
    while (!Engine::Loop::IsQuitRequested()) {
        // What no window shows yet keeps no pace while the game hurries.
        const float seconds = pacer.WaitForNextFrame(window || !Engine::Loop::IsHurried());
        if (!window && opening.IsOpen()) {
            window = opening.Take();
            heldLog.Release();
            renderer.emplace(warmUp);
        }
        const Platform::WindowNews news = window ? window->PollEvents() : Platform::WindowNews{};
        if (news.Closed) break;
        if (news.Focused) application.SetFocus(*news.Focused);
        // This frame is the window's to show: what starts in it, as the splash's fade, is seen from its first frame.
        if (window && !window->IsMinimised()) Engine::Screen::MarkShown();
        Engine::Loop::Frame(seconds);
        // Until the window is there, the frames are still listed: the pictures that they show start decoding beside
        // the game, so the first frame drawn waits for fewer of them.
        if (!window) application.Draw();
        if (!window || window->IsMinimised()) continue;

        // A screen at rest is not drawn again, which matters where the processor does the drawing.
        const Engine::DrawList& frame = application.Draw();
        const std::size_t picture = frame.Fingerprint();
        // A window that has changed size is drawn twice: some drivers give its surface the new size only from the
        // frame after the one that learnt of it, and a screen at rest would leave that first, cut or shifted frame.
        repaints = std::max(repaints - 1, news.Resized ? 2 : news.NeedsRepaint ? 1 : 0);
        if (std::exchange(shownPicture, picture) == picture && repaints == 0) {
            renderer->Rest();
            continue;
        }
        renderer->Draw(frame);
        window->Present();
        renderer->UploadAhead(frame);
    }
    heldLog.Release();
    application.Quit();
}

}  // namespace Code
