#pragma once

#include "foundation/injection/service.h"

namespace Engine {
class EntityContext;
}

namespace Code {

class EasterBasketsContext;
class InputContext;
class ItemContext;
class LevelContext;
class LevelImageContext;
class RevealColorContext;
class TweenersContext;
class ViewContext;

// The entity store on which a level lives. Each context is a service too, so most code injects only those it needs.
class Contexts : public Service {
public:
    EasterBasketsContext& easterBaskets = Inject();
    InputContext& input = Inject();
    ItemContext& item = Inject();
    LevelContext& level = Inject();
    LevelImageContext& levelImage = Inject();
    RevealColorContext& revealColor = Inject();
    TweenersContext& tweeners = Inject();
    ViewContext& view = Inject();

    List<Engine::EntityContext*> allContexts() const;
    // Destroys every entity. Groups and indices stay.
    void Reset();
};

}  // namespace Code
