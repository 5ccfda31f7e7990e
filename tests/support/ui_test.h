#pragma once

#include <functional>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/screen_space.h"
#include "support/engine_test.h"
#include "ui/kit/kit.h"

/// A root canvas on a screen of the reference size, where a unit is a pixel, and a finger to touch it with.
class UiTest : public EngineTest {
protected:
    UiTest() {
        Engine::Screen::SetWindowSize(1125, 2436);
        Root = Code::Kit::RootCanvas(Engine::Node::Create("Root"), 0);
    }

    static void Press(Engine::Vector2 point) {
        Engine::Loop::Frame();
        Engine::Input::ReportFingerDown(0, point);
        Engine::Loop::Frame();
    }
    static void Release(Engine::Vector2 point) {
        Engine::Input::ReportFingerUp(0, point);
        Engine::Loop::Frame();
    }
    static void Tap(Engine::Handle<Engine::Node> node) {
        Engine::Loop::Frame();
        const Engine::Vector2 point = Engine::ScreenSpace::CenterOf(*node);
        Press(point);
        Release(point);
    }
    static void Drag(Engine::Vector2 from, Engine::Vector2 travel, int frames) {
        Press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            Engine::Input::ReportFingerMove(0, from + travel * (static_cast<float>(frame) / frames));
            Engine::Loop::Frame();
        }
        Release(from + travel);
    }

    /// Runs `check` on a phone's window and at 3:4, the narrowest and the widest windows laid out for, each time on a
    /// root canvas of its own that the window scales; and in any more windows given, such as a taller phone's.
    static void OnEveryWindow(
        const std::function<void(Engine::Handle<Engine::Node> root, Engine::Vector2 window)>& check,
        std::initializer_list<Engine::Vector2> more = {}) {
        std::vector<Engine::Vector2> windows{Engine::Vector2(450, 974), Engine::Vector2(750, 1000)};
        windows.insert(windows.end(), more);
        for (const Engine::Vector2 window : windows) {
            SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
            Engine::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
            const Engine::Handle<Engine::Node> root = Code::Kit::RootCanvas(Engine::Node::Create("Window"), 0).Root;
            check(root, window);
            root->Destroy();
        }
    }

    Engine::Handle<Engine::Node> Root;
};
