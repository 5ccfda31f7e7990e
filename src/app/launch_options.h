#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace CLI {
class App;
}

namespace Code {

struct LaunchOptions {
    Platform::Path DataFolder;   // empty for the user's own
    Platform::Path AssetFolder;  // empty for the one beside the program
    int Width = 450;
    int Height = 974;
    std::optional<int> Seed;
    std::vector<std::string> Settings;       // "key=value"
    std::string FirstScene = "SplashScene";  // empty for none
};

/// Adds the options that the game and its tools share.
void AddLaunchOptions(CLI::App& command, LaunchOptions& options);

/// Parses the command line and calls `run`. A wrong option, or a failure to start, is one line on standard error and
/// a non-zero result.
int RunCommand(CLI::App& command, int argc, char** argv, const std::function<int()>& run);

}  // namespace Code
