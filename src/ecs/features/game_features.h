#pragma once

#include "engine/entities/system.h"
#include "foundation/injection/service.h"

namespace Code {

/// A feature whose systems come from the container.
class InjectedFeature : public Service, public Feature {
protected:
    template <class T>
    void Add() {
        Feature::Add(*_systems.Resolve<T>());
    }

private:
    IFactory<System>& _systems = Inject();
};

/// All the systems of a level. game_features.cpp lists them in the order in which a frame runs them.
class GameFeatures : public InjectedFeature {
public:
    GameFeatures();
};

}  // namespace Code
