/*
 * Collects the views that scene contexts offer, both from the scene already active at construction
 * and from each one loaded later. Binding comes before the sweep for dead handles, so a class
 * whose view was replaced keeps its entry.
 */
#include "foundation/injection/scene_object_container.h"

#include "engine/scene/scenes.h"
#include "foundation/injection/scene_context.h"

namespace Code {

REGISTER_SERVICE(SceneObjectContainer);

SceneObjectContainer::SceneObjectContainer() {
    Scenes::OnLoaded().Connect(this, &SceneObjectContainer::ProcessScene);
    if (Scenes::Active()) ProcessScene(Scenes::Active());
}

void SceneObjectContainer::Bind(Handle<Behaviour> object) {
    // Filed under the object's most derived class; an empty handle is ignored.
    if (const Behaviour* alive = object.Get()) _data.Set(typeid(*alive), object);
}

Handle<Behaviour> SceneObjectContainer::Find(const std::type_info& type) const {
    return _data.GetOr(type);
}

void SceneObjectContainer::ProcessScene(Handle<Node> root) {
    for (const Handle<SceneContext> context : root->GetAllInChildren<SceneContext>()) {
        for (const Handle<Behaviour> object : context->GetObjects()) Bind(object);
    }
    for (const std::type_index type : _data.Keys()) {
        if (!_data.At(type)) _data.Remove(type);
    }
}

}  // namespace Code
