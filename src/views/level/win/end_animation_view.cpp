#include "views/level/win/end_animation_view.h"

#include "engine/scene/template.h"

namespace Code {

REGISTER_TEMPLATE(EndAnimationView);

}  // namespace Code
