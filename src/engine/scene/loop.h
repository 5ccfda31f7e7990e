#pragma once

#include "engine/core/event.h"

/// The frame loop, without a window: the program, the driver and the tests all turn it.
namespace Engine::Loop {

constexpr float FrameSeconds = 1.0f / 60;

/// Runs one frame of that length. Whatever is thrown is logged, and the frame goes on.
void Frame(float seconds = FrameSeconds);
/// Runs frames until that much time has passed.
void Run(float seconds);

bool HasFocus();
void SetFocus(bool focused);
Event<bool>& OnFocusChanged();

/// Set while the game loads behind a cover that stands still: until a window shows them, its frames then need not keep
/// to 60 a second, and the program runs them one after another, so that the frames that the loading waits for pass in
/// the time that their work takes.
void SetHurried(bool hurried);
bool IsHurried();

/// Asks the program to close after this frame.
void RequestQuit();
bool IsQuitRequested();
/// Raised by Shutdown() first, while everything stands as in the last frame and nothing has wound down yet.
Event<>& OnQuitting();
/// Raised by Shutdown() next, while everything is still there: services wind down here.
Event<>& OnQuit();
/// Destroys the scene tree and resets all static state, after which the engine can be started again.
void Shutdown();

}  // namespace Engine::Loop
