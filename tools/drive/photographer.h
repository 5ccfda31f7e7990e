#pragma once

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "platform/window.h"

namespace Drive {

/// Draws frames with no display, at the screen's present size.
class Photographer {
public:
    Engine::Renderer& Renderer() { return _renderer; }

    Engine::TexturePtr Photograph(const Engine::DrawList& list) {
        _renderer.Draw(list);
        return _renderer.ReadPixels();
    }

private:
    Platform::Window _window{Platform::Window::Kind::Offscreen, Engine::Screen::WindowWidth(),
                             Engine::Screen::Height()};
    Engine::Renderer _renderer;
};

}  // namespace Drive
