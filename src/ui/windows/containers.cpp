/*
 * Builds the layers and root canvases that windows are placed in. Three containers are registered
 * as views of the master scene root, each with the same layer that its build then uses. The other
 * two make root canvases, and handles are stored as they are built.
 */
#include "ui/windows/containers.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_SCENE_VIEW(SpawnWindowsContainer, SceneRoot::Master, Layers::Popups);
REGISTER_SCENE_VIEW(SpawnOverlaysContainer, SceneRoot::Master, Layers::Overlays);
REGISTER_SCENE_VIEW(EventMainWindowsContainer, SceneRoot::Master, Layers::EventWindows);

void SpawnWindowsContainer::Build() {
    Kit::Layer(this, Layers::Popups).Fill();
}

void SpawnOverlaysContainer::Build() {
    RectTransform = Kit::Layer(this, Layers::Overlays).Fill();
}

void EventMainWindowsContainer::Build() {
    Kit::Layer(this, Layers::EventWindows).Fill();
}

void SplashPopupCanvas::Build() {
    Root = Kit::RootCanvas(this, Layers::SplashPopups);
}

void CanvasContainer::Build() {
    MasterCanvas = Kit::RootCanvas(Kit::Group(this, "MasterCanvas"), Layers::Menu);
    // The canvas must exist first: its node is taken from it, and the scaler is then looked up on
    // that node.
    MasterRectTransform = MasterCanvas->Self();
    MasterCanvasScaler = MasterRectTransform->Get<CanvasScaler>();
    GameCanvas = Kit::RootCanvas(Kit::Group(this, "GameCanvas"), Layers::Level, RenderMode::Camera);
}

}  // namespace Code
