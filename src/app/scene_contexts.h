#pragma once

#include "foundation/injection/scene_context.h"

namespace Code {

enum class SceneRoot;

/// Builds the views that registered for a scene, and offers them to the services.
class RegisteredViewsContext : public SceneContext {
public:
    List<Handle<Behaviour>> GetObjects() const override { return _views; }

protected:
    /// A view whose layout throws is logged and left out.
    void BuildViews(SceneRoot root, Node& parent);

    List<Handle<Behaviour>> _views;
};

/// Its views outlive the scene, so that the same splash covers the main scene until the game is ready.
class SplashSceneContext : public RegisteredViewsContext {
public:
    void Build();
};

class MainSceneContext : public RegisteredViewsContext {
public:
    void Build();
};

}  // namespace Code
