#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/prelude.h"

/// Gives a view a fixed place in a scene, where SceneObjectContainer finds it. It goes in the view's own .cpp:
/// `REGISTER_SCENE_VIEW(ExitView, SceneRoot::Master, Layers::Popups);`. Under a canvas, the view's node fills the
/// screen and has a canvas of its own with that sorting order before `Build()` runs.
#define REGISTER_SCENE_VIEW(View, root, order) RUN_AT_STARTUP(::Code::SceneViews::Register<View>(root, order))

/// Offers a view that another view of the main scene builds as one of its parts.
#define REGISTER_NESTED_SCENE_VIEW(View) RUN_AT_STARTUP(::Code::SceneViews::RegisterNested<View>())

namespace Code {

enum class SceneRoot {
    Splash,  // the splash scene's canvas, which stays when the main scene loads
    Master,  // the main scene's overlay canvas: menu, bars, popups
    Game,    // the main scene's canvas of the level: its bars and its win screen
    World,   // the main scene, under no canvas
};

namespace SceneViews {

struct Entry {
    std::string Name;
    SceneRoot Root;
    int Order;
    Behaviour& (*Build)(Node& node);
};
using Finder = Handle<Behaviour> (*)(Node& scene);

void Register(const Entry& entry);
void RegisterNested(Finder find);

/// From back to front; equal orders go by name.
List<Entry> Under(SceneRoot root);
List<Handle<Behaviour>> FindNested(Node& scene);

template <class View>
void Register(SceneRoot root, int order) {
    Register({NameOf<View>(), root, order, [](Node& node) -> Behaviour& {
                  View& view = node.Add<View>();
                  view.Build();
                  return view;
              }});
}

template <class View>
void RegisterNested() {
    RegisterNested([](Node& scene) -> Handle<Behaviour> { return scene.GetInChildren<View>(); });
}

}  // namespace SceneViews
}  // namespace Code
