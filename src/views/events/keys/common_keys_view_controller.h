#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class CommonKeysKeysPanelView;
class SceneObjectContainer;

/// Shows a keys event's keys in place of the level's hearts.
class CommonKeysViewController : public Service {
public:
    /// Empty until it has loaded.
    Handle<CommonKeysKeysPanelView> KeysPanel;

    /// Replaces an earlier panel.
    void SetKeys(int current, int total);
    void Dispose();

private:
    SceneObjectContainer& _scene = Inject();
    AssetProvider& _assets = Inject();

    Lifetime _load;
};

}  // namespace Code
