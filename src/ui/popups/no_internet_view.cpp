#include "ui/popups/no_internet_view.h"

namespace Code {

REGISTER_SERVICE(NoInternetView);

}  // namespace Code
