#pragma once

#include "foundation/injection/scene_context.h"

namespace Code {

class Container;
class SplashPopupCanvas;
struct RemoteBundlesConfig;

/// The composition root, in the splash scene. On its first frame it makes the container and starts loading the game.
class EntryPoint : public SceneContext {
public:
    void Build();
    List<Handle<Behaviour>> GetObjects() const override { return {}; }

private:
    void Awake() override;
    void Start() override;
    static void StartServices(Container& container);

    Ref<RemoteBundlesConfig> _remoteBundlesConfig;
    Handle<SplashPopupCanvas> _splashCanvasRoot;
};

}  // namespace Code
