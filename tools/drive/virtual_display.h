#pragma once

#include <sys/types.h>

#include <cstdio>

namespace Drive {

/// An X server of its own (Xvfb), which is the display of this process and its children for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

private:
    std::FILE* _output;
    pid_t _process = 0;
};

}  // namespace Drive
