#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/prelude.h"

namespace Code {

/// A behaviour that is made on first use, on a node of its own, and again after a scene load has destroyed it.
template <class T>
class SingletonBehaviour : public Behaviour {
public:
    static T& Instance() {
        if (!HasInstance()) *_instance = Node::Create("_" + FullTypeName(typeid(T))).Add<T>();
        return **_instance;
    }
    static bool HasInstance() { return static_cast<bool>(*_instance); }

private:
    static inline Static<Handle<T>> _instance;
};

}  // namespace Code
