/*
 * Builds the registered views of the splash and main scenes and gathers them for GetObjects. Each
 * context passes a SceneRoot and a parent to BuildViews, which makes one node for each registered
 * view.
 */
#include "app/scene_contexts.h"

#include "engine/scene/scenes.h"
#include "foundation/scenes/scene_view.h"
#include "ui/kit/frames.h"
#include "ui/windows/containers.h"

namespace Code {

REGISTER_SCENE("MainScene", [](Node& root) { root.Add<MainSceneContext>().Build(); });

void RegisteredViewsContext::BuildViews(SceneRoot root, Node& parent) {
    for (const SceneViews::Entry& entry : SceneViews::Under(root)) {
        Guarded([&] {
            Node::Build(entry.Name, parent, [&](Node& node) {
                // World views hang on the scene's own node; the others sit under a canvas and need
                // a place in its order.
                if (root != SceneRoot::World) Kit::Layer(Handle(&node), entry.Order).Fill();
                _views.Add(entry.Build(node));
            });
        });
    }
}

void SplashSceneContext::Build() {
    Node& canvas = Node::Create("SplashCanvas");
    canvas.Persistent = true;
    Kit::RootCanvas(Handle(&canvas), Layers::Splash);
    BuildViews(SceneRoot::Splash, canvas);
}

void MainSceneContext::Build() {
    BuildViews(SceneRoot::World, Self());

    CanvasContainer& canvases = AddView<CanvasContainer>(Self());
    _views.Add(canvases);
    BuildViews(SceneRoot::Game, canvases.GameCanvas->Self());
    BuildViews(SceneRoot::Master, *canvases.MasterRectTransform);
    // Searched for last, once the views that may contain nested ones exist.
    _views.AddRange(SceneViews::FindNested(Self()));
}

}  // namespace Code
