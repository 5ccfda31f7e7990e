#include "drive/command.h"
#include "ui/windows/ui_window.h"

DRIVER_COMMAND(screen) {
    answer["windows"] = Drive::Json::array();
    for (const std::string& name : Code::UiWindow::ShownNames()) answer["windows"].push_back(name);
}
