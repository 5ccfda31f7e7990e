#pragma once

#include <optional>

#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace Platform {

/// What the window has to tell the application; touches and keys go straight to `Engine::Input`.
struct WindowNews {
    bool Closed = false;
    bool NeedsRepaint = false;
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

    WindowNews PollEvents();
    bool IsMinimised() const;
    void Present();

private:
    void Open(Kind kind, int width, int height);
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

}  // namespace Platform
