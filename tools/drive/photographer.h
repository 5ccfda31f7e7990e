#pragma once

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "platform/window.h"

namespace Drive {

/// Draws frames with no display, at the screen's present size.
class Photographer {
public:
    Photographer()
        : Photographer(std::make_unique<Platform::Window>(Platform::Window::Kind::Offscreen,
                                                          Engine::Screen::WindowWidth(), Engine::Screen::Height())) {}
    /// In a window opened beforehand, whose context is current here.
    explicit Photographer(std::unique_ptr<Platform::Window> window) : _window(std::move(window)) {}
    /// And takes the programs that were warmed up in it.
    Photographer(std::unique_ptr<Platform::Window> window, Engine::Renderer::WarmUp& warmed)
        : _window(std::move(window)), _renderer(warmed) {}

    Engine::Renderer& Renderer() { return _renderer; }

    Engine::TexturePtr Photograph(const Engine::DrawList& list) {
        _renderer.Draw(list);
        return _renderer.ReadPixels();
    }

private:
    std::unique_ptr<Platform::Window> _window;
    Engine::Renderer _renderer;
};

}  // namespace Drive
