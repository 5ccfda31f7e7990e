/*
 * Builds one view by its key in a scene with little but a camera and a canvas, lets it run briefly
 * and saves a shot of it. The driver is created before the stage is set.
 */
#include "drive/preview.h"

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/scenes/scene_view.h"

namespace Drive {
namespace {

using namespace Engine;
using Code::SceneRoot;

constexpr float SettlingSeconds = 0.6f;

Node& Build(const std::string& key, Node& parent) {
    // A template wins over a scene view of the same name.
    if (Templates::Contains(key)) return Templates::Instantiate(key, parent);
    for (const SceneRoot root : {SceneRoot::Splash, SceneRoot::Master, SceneRoot::Game, SceneRoot::World}) {
        for (const Code::SceneViews::Entry& view : Code::SceneViews::Under(root)) {
            if (view.Name != key) continue;
            return Node::Build(key, parent, [&](Node& node) {
                // World views get no canvas of their own.
                if (root != SceneRoot::World) node.Stretch().Add<Canvas>();
                view.Build(node);
            });
        }
    }
    throw std::runtime_error("there is no template or scene view \"" + key + "\"");
}

/// Views tend to hide themselves when they wake.
void Reveal(Node& view) {
    view.SetActive(true);
    // The canvas has a switch apart from its node's, so both are turned on.
    if (const Handle<Canvas> canvas = view.Get<Canvas>()) canvas->SetEnabled(true);
}

void Stage(const std::string& key) {
    Node::Create("Camera").Add<Camera>();
    Node& canvas = Node::Create("Canvas");
    canvas.Add<CanvasScaler>();
    canvas.Add<Canvas>();
    Node& view = Build(key, canvas);
    // A view that holds any sprite is detached from the canvas it was built under.
    if (view.GetInChildren<SpriteRenderer>()) view.SetParent(nullptr);
    Reveal(view);
}

}  // namespace

void Preview(DriverOptions options, const std::string& key, const std::string& file) {
    // Declared before the driver and so destroyed after it: the folder outlives whatever runs on
    // it.
    const Platform::TemporaryFolder scratch;
    options.DataFolder = scratch.Root();
    options.FirstScene.clear();
    Driver driver(options);
    Stage(key);
    driver.Wait(SettlingSeconds);
    driver.Shoot(file);
}

}  // namespace Drive
