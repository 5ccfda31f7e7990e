/*
 * Parses the shared launch options, plays the game in its window and returns RunCommand's result
 * as the exit code.
 */
#include <CLI/CLI.hpp>

#include "app/launch_options.h"
#include "app/play.h"

int main(int argc, char** argv) {
    CLI::App command("Tap the arrows away to reveal the picture.", "plimsor");
    Code::LaunchOptions options;
    Code::AddLaunchOptions(command, options);
    return Code::RunCommand(command, argc, argv, [&options] {
        Code::Play(options);
        return 0;
    });
}
