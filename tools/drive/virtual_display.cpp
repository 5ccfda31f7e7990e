#include "drive/virtual_display.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Drive {

VirtualDisplay::VirtualDisplay()
    : _output(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 800x1200x24 -nolisten tcp", "r")) {
    int number = 0;
    if (!_output || std::fscanf(_output, "%d %d", &_process, &number) != 2)
        throw std::runtime_error("Xvfb does not start");
    setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    kill(_process, SIGTERM);
    pclose(_output);
}

}  // namespace Drive
