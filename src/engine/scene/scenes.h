#pragma once

#include "engine/core/event.h"
#include "engine/core/record.h"
#include "engine/scene/node.h"

/// Files the function that fills a scene's root: `REGISTER_SCENE("MainScene", BuildMainScene);`
#define REGISTER_SCENE(key, ...) RUN_AT_STARTUP(::Engine::Scenes::Register(key, __VA_ARGS__))

/// One scene is loaded at a time.
namespace Engine::Scenes {

void Register(const std::string& key, Action<Node&> build);
bool Contains(const std::string& key);
List<std::string> Keys();

/// Destroys every top-level node that is not persistent, then builds and wakes the scene. Throws for an unknown key.
Node& Load(const std::string& key);
/// The root of the loaded scene; empty before the first load.
Handle<Node> Active();
/// Raised with the root of each scene once it is awake.
Event<Handle<Node>>& OnLoaded();

}  // namespace Engine::Scenes
