/*
 * Opens an SDL window with an OpenGL ES 3 context and turns its events into Engine::Input calls
 * and WindowNews. Opening takes three steps in order: StartVideo, Make, Adopt. The public
 * constructor runs them on the calling thread, while Opening runs the first two on another thread
 * and leaves Adopt to Take, on the thread that will draw. ReportSize keeps the size and pixel
 * ratio by which pointer positions are converted.
 */
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/workers.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "platform/desktop.h"
#include "platform/file_queue.h"
#include "platform/startup_error.h"

namespace Platform {

namespace {

namespace Input = Engine::Input;

// HandleFinger masks its ids to non-negative numbers, so a touch cannot share this one.
constexpr int MouseFinger = -1;

// Needs the video started, as SDL has no driver to name before that. A driver set through the
// environment passes whatever it is.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

void StartVideo(Window::Kind kind) {
    // Without this SDL would also send a touch as mouse events, and it would be reported a second
    // time under MouseFinger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window into focus also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (kind == Window::Kind::Offscreen) {
        // Leaves SIGINT and SIGTERM to the process instead of having SDL turn them into quit
        // events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The override priority wins over SDL_VIDEODRIVER in the environment, which a plain
        // SDL_SetHint does not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot be there, and looking for it would print a complaint of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartupError(std::string("there is no display to open a window on: ") + SDL_GetError());
    if (kind == Window::Kind::OnScreen && !HasDisplay())
        throw StartupError(std::string("there is no display to open a window on, only the ") +
                           SDL_GetCurrentVideoDriver() + " driver");
}

void StopVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Otherwise the driver chosen for this window would still bind the next one, which may be of
    // the other kind.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

void ShrinkToDesktop(int& width, int& height) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return;
    // On a desktop 1000 high the limit is 920, so 900 by 1600 becomes 517 by 920. The width is
    // scaled first because it needs the old height.
    const int tallest = desktop.h * 92 / 100;
    if (height > tallest) {
        width = std::max(width * tallest / height, 1);
        height = tallest;
    }
}

}  // namespace

std::mutex& Window::StartingLock() {
    static std::mutex lock;
    return lock;
}

Window::Window(Kind kind, int width, int height) {
    try {
        {
            const std::lock_guard starting(StartingLock());
            StartVideo(kind);
        }
        Make(kind, width, height);
        Adopt(kind);
    } catch (...) {
        // A destructor does not run for an object whose constructor threw, so what was made so far
        // is released here.
        Close();
        throw;
    }
}

/// With the video started.
Window::Window(Kind kind, int width, int height, Aside) {
    try {
        Make(kind, width, height);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

Window::Opening::Opening(Kind kind, int width, int height, std::function<void()> prepare) : _kind(kind) {
    // Before the driver loads beside, which would hold them up.
    Engine::Workers::Start();
    FileQueue::Start();
    _window = std::async(std::launch::async, [kind, width, height, prepare = std::move(prepare)] {
        // SDL frees what it keeps for a thread (its error text) only on threads that it started itself.
        struct ForgetsSdlsThreadState {
            // Declared first so that it runs last, after a failed window has been closed on this
            // thread.
            ~ForgetsSdlsThreadState() { SDL_TLSCleanup(); }
        } forgets;
        // The display answers in round trips that would hold up the game's first frames.
        {
            const std::lock_guard starting(StartingLock());
            try {
                StartVideo(kind);
            } catch (...) {
                // No Window exists yet whose Close would stop the video.
                StopVideo();
                throw;
            }
        }
        // From here the window answers for the started video: if its constructor or prepare
        // throws, Close stops it.
        auto window = std::unique_ptr<Window>(new Window(kind, width, height, Aside{}));
        if (prepare) prepare();
        // A context is current on one thread at a time.
        SDL_GL_MakeCurrent(window->_window, nullptr);
        return window;
    });
}

Window::Opening::~Opening() {
    // Nobody asked for the window, nor for why it failed: it closes, or its failure is dropped, with the future.
    if (_window.valid()) _window.wait();
}

bool Window::Opening::IsOpen() const {
    // The zero timeout makes this a poll. A failed opening counts as ready too, and Take then
    // rethrows its error. Call it before Take, which leaves the future without a state.
    return _window.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::unique_ptr<Window> Window::Opening::Take() {
    std::unique_ptr<Window> window = _window.get();
    if (SDL_GL_MakeCurrent(window->_window, window->_context) != 0)
        throw StartupError(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
    window->Adopt(_kind);
    return window;
}

/// On the thread that started the video, or on one of its own while that one waits.
void Window::Make(Kind kind, int width, int height) {
    // SDL reads these attributes when it creates the window and context, so they are set first.
    AskForContext();
    if (kind == Kind::OnScreen) ShrinkToDesktop(width, height);
    _window = SDL_CreateWindow("Plimsor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A failed window leaves the context null as well, so one check covers both.
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) throw StartupError(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
}

/// On the thread that will draw in the window and poll its events, with its context current there.
void Window::Adopt(Kind kind) {
    if (kind == Kind::OnScreen) {
        SDL_SetWindowMinimumSize(_window, 180, 320);
        // Acts on the context current on this thread, which is why it waits for Adopt.
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
        Desktop::Connect();
    }
    // Pointer positions need the size and pixel ratio before the first event is handled.
    ReportSize();
}

void Window::Close() {
    // The context goes before its window, and the video last. The null checks let this run after a
    // partial start.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    StopVideo();
}

WindowNews Window::PollEvents() {
    WindowNews news;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: news.Closed = true; break;
            case SDL_WINDOWEVENT: HandleWindowEvent(event, news); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: HandleFinger(event); break;
            case SDL_KEYDOWN:
                // Key repeats are skipped, so holding the key reports back once.
                if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                    Input::ReportBack();
                break;
            default: HandleMouse(event);
        }
    }
    return news;
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

void Window::ReportSize() {
    int width = 1, height = 1, pixelWidth = 1, pixelHeight = 1;
    SDL_GetWindowSize(_window, &width, &height);
    SDL_GL_GetDrawableSize(_window, &pixelWidth, &pixelHeight);
    _size = {static_cast<float>(width), static_cast<float>(height)};
    // A window 800 points high with 1600 pixels to draw gives 2.
    _pixelsPerPoint = static_cast<float>(pixelHeight) / _size.y;
    Engine::Screen::SetWindowSize(pixelWidth, pixelHeight);
}

void Window::HandleWindowEvent(const SDL_Event& event, WindowNews& news) {
    // Set for window events not named below too, such as being uncovered.
    news.NeedsRepaint = true;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            ReportSize();
            news.Resized = true;
            break;
        // If focus changes several times in one poll, the last change wins; with no change the
        // value stays empty.
        case SDL_WINDOWEVENT_FOCUS_GAINED: news.Focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: news.Focused = false; break;
        default: break;
    }
}

void Window::HandleMouse(const SDL_Event& event) const {
    const auto at = [this](int x, int y) { return ToScreen(static_cast<float>(x), static_cast<float>(y)); };
    // Motion without the left button held is ignored, so hovering does not move a finger.
    if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK))
        Input::ReportFingerMove(MouseFinger, at(event.motion.x, event.motion.y));
    else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        Input::ReportFingerDown(MouseFinger, at(event.button.x, event.button.y));
    else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
        Input::ReportFingerUp(MouseFinger, at(event.button.x, event.button.y));
    else if (event.type == SDL_MOUSEWHEEL)
        Input::ReportWheel(at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
}

void Window::HandleFinger(const SDL_Event& event) const {
    // A trackpad is an indirect device, and its contacts are not places in the window.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Keeps the low 31 bits, so the id fits a non-negative int.
    const auto finger = static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF);
    // SDL gives touches as fractions of the window: 0.5 across 400 points is 200, the unit that
    // mouse events already use.
    const Engine::Vector2 position = ToScreen(event.tfinger.x * _size.x, event.tfinger.y * _size.y);
    if (event.type == SDL_FINGERDOWN)
        Input::ReportFingerDown(finger, position);
    else if (event.type == SDL_FINGERMOTION)
        Input::ReportFingerMove(finger, position);
    else
        Input::ReportFingerUp(finger, position);
}

Engine::Vector2 Window::ToScreen(float x, float y) const {
    // Points become pixels first: at a ratio of 2, (100, 50) is passed on as (200, 100).
    return Engine::Screen::FromWindow({x * _pixelsPerPoint, y * _pixelsPerPoint});
}

}  // namespace Platform
