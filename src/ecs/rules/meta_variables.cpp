#include "ecs/rules/meta_variables.h"

namespace Code {

REGISTER_SERVICE(MetaVariables);

}  // namespace Code
