/*
 * Gathers the entity contexts in one list, so that Reset can clear them in a single loop.
 */
#include "ecs/contexts.h"

#include "ecs/easter_baskets_context.h"
#include "ecs/input_context.h"
#include "ecs/item_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/reveal_color_context.h"
#include "ecs/tweeners_context.h"
#include "ecs/view_context.h"

namespace Code {

REGISTER_SERVICE(Contexts);

// A context added to the class must be listed here too, or Reset passes it by.
List<Engine::EntityContext*> Contexts::allContexts() const {
    return {&easterBaskets, &input, &item, &level, &levelImage, &revealColor, &tweeners, &view};
}

void Contexts::Reset() {
    for (Engine::EntityContext* context : allContexts()) context->Reset();
}

}  // namespace Code
