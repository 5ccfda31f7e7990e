/*
 * Holds the window's size, insets and visibility in one shared state and works out the game's
 * centred screen from them on each call, so that a resize needs no refresh.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/core/static.h"

namespace Engine::Screen {

namespace {

struct State {
    int WindowWidth = 450;
    int WindowHeight = 974;
    float TopInset = 0;
    float BottomInset = 0;
    bool AwaitsWindow = false;
    bool Shown = false;
};

Static<State> state;

}  // namespace

int Width() {
    // A window of 1000 by 800 gives a screen 600 wide; one of 450 by 974 would give 730 and is
    // held to 450, which leaves no side bars.
    return std::clamp(Height() * 3 / 4, 1, WindowWidth());
}

int Height() {
    return state->WindowHeight;
}

Vector2 Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

Rect SafeArea() {
    return Rect::Between({0, state->BottomInset}, Size() - Vector2(0, state->TopInset));
}

int WindowWidth() {
    return state->WindowWidth;
}

int SideBarWidth() {
    // An odd leftover pixel falls to the right bar.
    return (WindowWidth() - Width()) / 2;
}

Vector2 FromWindow(Vector2 position) {
    return {position.x - static_cast<float>(SideBarWidth()), Size().y - position.y};
}

Vector2 ToWindow(Vector2 position) {
    return {position.x + static_cast<float>(SideBarWidth()), Size().y - position.y};
}

void SetWindowSize(int width, int height) {
    // At least 1, because the clamp in `Width` needs an upper bound that is not below its lower
    // one.
    state->WindowWidth = std::max(width, 1);
    state->WindowHeight = std::max(height, 1);
}

void SetSafeInsets(float top, float bottom) {
    state->TopInset = top;
    state->BottomInset = bottom;
}

void AwaitWindow() {
    state->AwaitsWindow = true;
    state->Shown = false;
}

void MarkShown() {
    state->Shown = true;
}

bool IsShown() {
    return !state->AwaitsWindow || state->Shown;
}

}  // namespace Engine::Screen
