/*
 * Turns a command line into LaunchOptions and reports failures in one place. AddLaunchOptions ties
 * each option to a field, which keeps its default when the option is absent; RunCommand parses,
 * calls the program and turns a thrown exception into an exit code.
 */
#include "app/launch_options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

namespace Code {

namespace {

void ReadSize(const std::string& text, LaunchOptions& options) {
    constexpr int Smallest = 64, Largest = 8192;
    char rest = 0;
    // The last %c catches leftovers: "450x974" reads two values and passes, "450x974a" reads three
    // and is refused. Five characters a number cannot overflow an int.
    const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &options.Width, &options.Height, &rest) == 2;
    if (!read || std::min(options.Width, options.Height) < Smallest ||
        std::max(options.Width, options.Height) > Largest)
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WIDTHxHEIGHT, each from {} to {}", Smallest, Largest));
}

std::string CheckSetting(const std::string& text) {
    return text.find('=') == std::string::npos ? "expected KEY=VALUE" : "";
}

}  // namespace

void AddLaunchOptions(CLI::App& command, LaunchOptions& options) {
    command.add_option("--data", options.DataFolder, "Folder for saves and preferences")->type_name("DIR");
    command.add_option("--assets", options.AssetFolder, "Folder of the baked assets")->type_name("DIR");
    command
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { ReadSize(text, options); }, "Window size")
        ->type_name("450x974");
    command.add_option("--seed", options.Seed, "Seed for all chance");
    // Each --set takes one value and may be repeated; a list option would otherwise swallow the
    // arguments after it.
    command.add_option("--set", options.Settings, "Replace a build setting")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false)
        ->check(CheckSetting);
}

int RunCommand(CLI::App& command, int argc, char** argv, const std::function<int()>& run) {
    try {
        command.parse(argc, argv);
        return run();
    } catch (const CLI::Success& help) {
        // Success derives from ParseError, so it must be caught first, or --help would end as an
        // error with 2.
        return command.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (try --help)\n", command.get_name(), error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", command.get_name(), error.what());
        return 1;
    }
}

}  // namespace Code
