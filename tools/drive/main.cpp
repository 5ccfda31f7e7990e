/*
 * Reads commands from standard input and answers each with a line of JSON or, given --preview,
 * draws a single picture and exits without reading any. The options are parsed first; the driver
 * is built inside the callback handed to RunCommand.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/preview.h"

namespace {

void FollowScript(Drive::Driver& driver) {
    // Finished is tested before the read, so a command that ends the run does not leave the loop
    // waiting for another line.
    for (std::string line; !driver.Finished && std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") != std::string::npos)
            std::cout << driver.Execute(line).dump(-1, ' ', false, Drive::Json::error_handler_t::replace) << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("Plays the game under a script: one command a line in, one line of JSON out.", "plimsor-drive");
    Drive::DriverOptions options;
    std::vector<std::string> preview;
    command.footer("docs/driver.md lists the commands, and a command it does not know is answered with their names.");
    Code::AddLaunchOptions(command, options);
    command.add_option("--now", options.Now, "Start time")
        ->type_name("UNIX_SECONDS")
        ->check(CLI::Range(0LL, 200'000'000'000LL));
    command.add_option("--preview", preview, "Draw one template or scene view instead of playing")
        ->type_name("KEY FILE.png")
        ->expected(2);

    return Code::RunCommand(command, argc, argv, [&] {
        if (!preview.empty()) {
            Drive::Preview(options, preview[0], preview[1]);
            return 0;
        }
        // Checked here and not marked as required on the option, because a preview brings its own
        // data folder.
        if (options.DataFolder.empty()) throw CLI::RequiredError("--data");
        Drive::Driver driver(options);
        FollowScript(driver);
        return 0;
    });
}
