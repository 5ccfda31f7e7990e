#include "ui/popups/download_view.h"

namespace Code {

REGISTER_SERVICE(DownloadView);

}  // namespace Code
