#pragma once

#include "engine/core/math.h"

/// The part of the window that the game draws in. Screen positions are its pixels, from the bottom left.
/// A window wider than 3:4 gets side bars, which are not part of the screen.
namespace Engine::Screen {

int Width();
int Height();
Vector2 Size();
/// What no notch or system bar covers.
Rect SafeArea();

int WindowWidth();
/// The width of the left side bar.
int SideBarWidth();
/// Window positions are pixels from the window's top left.
Vector2 FromWindow(Vector2 position);
Vector2 ToWindow(Vector2 position);

void SetWindowSize(int width, int height);
void SetSafeInsets(float top, float bottom);

/// The game starts while its window opens, and nobody sees its frames until the window first shows one.
void AwaitWindow();
/// The window shows the frames from now on: said before the first frame that it shows is made, so that what that frame
/// starts is seen from its start. Said again, it changes nothing.
void MarkShown();
/// Whether the frames are seen. With no window awaited they are.
bool IsShown();

}  // namespace Engine::Screen
