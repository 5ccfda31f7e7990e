#include "ui/popups/rate_us_view_controller.h"

namespace Code {

REGISTER_SERVICE(RateUsViewController);

void RateUsViewController::Init() {
    // UNFINISHED: queue the prompt
}

}  // namespace Code
