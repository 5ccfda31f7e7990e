#include "drive/virtual_display.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

namespace Drive {

namespace {

/// Whether the server of that display takes a client on its local socket: it answers a connection's opening with
/// success, as a window's library will ask it. A socket that only accepts may belong to a server still starting.
bool Answers(int number) {
    const int connection = socket(AF_UNIX, SOCK_STREAM, 0);
    if (connection < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    bool answers = connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (answers) {
        // The opening of a connection: little-endian, protocol 11.0, no authorisation.
        const unsigned char opening[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        timeval wait{.tv_sec = 2, .tv_usec = 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        unsigned char status = 0;
        answers = write(connection, opening, sizeof opening) == static_cast<ssize_t>(sizeof opening) &&
                  read(connection, &status, 1) == 1 && status == 1;
    }
    close(connection);
    return answers;
}

}  // namespace

VirtualDisplay::VirtualDisplay()
    : _output(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 800x1200x24 -nolisten tcp -noreset", "r")) {
    int number = 0;
    if (!_output || std::fscanf(_output, "%d %d", &_process, &number) != 2)
        throw std::runtime_error("Xvfb does not start");
    // A busy machine may name the display a moment before its socket takes connections. The server keeps running
    // between clients (`-noreset`): one that resets as the last client leaves, as the check below is, refuses whoever
    // comes next while it does.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Answers(number)) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Xvfb does not answer");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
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
