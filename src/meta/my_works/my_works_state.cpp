#include "meta/my_works/my_works_state.h"

namespace Code {

REGISTER_SERVICE(MyWorksState);

}  // namespace Code
