#pragma once

#include <typeindex>

#include "engine/scene/behaviour.h"
#include "foundation/injection/service.h"

namespace Code {

/// The views of the loaded scenes, by class. Services are built before the main scene is loaded, so they look a view
/// up when they first need it and not in their constructors.
class SceneObjectContainer : public Service {
public:
    SceneObjectContainer();

    /// Replaces an earlier object of the same class.
    void Bind(Handle<Behaviour> object);

    /// The object of exactly that class; empty when there is none.
    template <class T>
    Handle<T> TryGetObject() const {
        return Find(typeid(T)).template As<T>();
    }

private:
    Handle<Behaviour> Find(const std::type_info& type) const;
    void ProcessScene(Handle<Node> root);

    Dictionary<std::type_index, Handle<Behaviour>> _data;
};

}  // namespace Code
