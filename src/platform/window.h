#pragma once

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace Platform {

/// What the window has to tell the application; touches and keys go straight to `Engine::Input`.
struct WindowNews {
    bool Closed = false;
    bool NeedsRepaint = false;
    /// The window changed size since the last poll.
    bool Resized = false;
    std::optional<bool> Focused;
};

/// A window and its OpenGL ES 3 context, current for as long as it lives.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws `StartupError` without a display or without OpenGL ES 3.
    Window(Kind kind, int width, int height);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Opens a window on a thread of its own while this one goes on, since most of a window's cost lies in starting
    /// the video, loading the graphics driver and starting it. A missing display is known once the window is taken,
    /// and this thread is the one that takes the window and then polls its events. Until then it may start SDL's
    /// sound, but nothing of its video.
    class Opening;

    /// SDL does not start its parts side by side: held while the video starts and while the sound does.
    static std::mutex& StartingLock();

    WindowNews PollEvents();
    bool IsMinimised() const;
    void Present();

private:
    struct Aside {};
    Window(Kind kind, int width, int height, Aside);
    void Make(Kind kind, int width, int height);
    void Adopt(Kind kind);
    void Close();
    void ReportSize();
    void HandleWindowEvent(const SDL_Event& event, WindowNews& news);
    void HandleMouse(const SDL_Event& event) const;
    void HandleFinger(const SDL_Event& event) const;
    Engine::Vector2 ToScreen(float x, float y) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Engine::Vector2 _size{1, 1};
    float _pixelsPerPoint = 1;
};

class Window::Opening {
public:
    /// `prepare` runs on the window's thread once the context is made and current there.
    Opening(Kind kind, int width, int height, std::function<void()> prepare = {});
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;
    /// Waits for a window that was never taken, and closes it.
    ~Opening();

    /// Whether `Take` would not wait.
    bool IsOpen() const;
    /// Waits until the window is open, and makes its context current on this thread. Throws `StartupError` as the
    /// window's constructor does. Once only.
    std::unique_ptr<Window> Take();

private:
    Kind _kind;
    std::future<std::unique_ptr<Window>> _window;
};

}  // namespace Platform
