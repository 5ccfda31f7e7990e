#pragma once

#include "ui/view.h"

/// The scene objects that say where windows go. Each fills the canvas it is built in, in its own one of `Layers`.
namespace Code {

/// Popups of events, offers, the wheel and the piggy bank.
class SpawnWindowsContainer : public Behaviour {
public:
    void Build();
    Handle<Node> Transform() const { return Self(); }
};

/// Info overlays, reward claims and whatever else lies above popups.
class SpawnOverlaysContainer : public Behaviour {
public:
    void Build();

    Handle<Node> RectTransform;
};

/// The main windows of timed events.
class EventMainWindowsContainer : public Behaviour {
public:
    void Build();
    Handle<Node> Transform() const { return Self(); }
};

/// Windows that can appear while the game loads. It is a root canvas of its own.
class SplashPopupCanvas : public Behaviour {
public:
    void Build();

    Handle<Node> Root;
};

/// The main scene's two root canvases: the master canvas, an overlay that holds the menu and every popup, and the game
/// canvas, which shows a level's bars through the picture camera.
class CanvasContainer : public Behaviour {
public:
    void Build();

    Handle<Canvas> MasterCanvas;
    Handle<Node> MasterRectTransform;
    Handle<CanvasScaler> MasterCanvasScaler;
    Handle<Canvas> GameCanvas;
};

}  // namespace Code
