#include "ui/popups/new_version_checker.h"

namespace Code {

REGISTER_SERVICE(NewVersionChecker);

}  // namespace Code
