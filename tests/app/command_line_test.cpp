/*
 * Runs the real program through the shell once for each bad option or environment, and expects
 * exit status 1 or 2 and a single line of output that holds the expected words.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/data_folder.h"

using namespace Platform;

TEST(CommandLineTest, BadInputGivesOneClearLineAndFails) {
    const TemporaryFolder folder;
    const TemporaryFolder busyFolder;
    // Stays open through all the cases, so that the program finds this folder already in use.
    const DataFolder busy(busyFolder.Root());
    const Path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "plimsor";
    const std::string data = "--data " + folder.Root().string();
    const Path output = folder.Root() / "output";

    struct Case {
        std::string Environment;
        std::string Options;
        std::string Complaint;
    };
    const Case cases[] = {
        {"", "--fullscreen", "--fullscreen"},
        {"", "--size 450", "WIDTHxHEIGHT"},
        {"", "--set tester", "KEY=VALUE"},
        {"", "--data /dev/null/saves", "cannot write to the data folder"},
        {"", "--data " + busyFolder.Root().string(), "another copy"},
        {"", data + " --assets /dev/null", "assets"},
        {"-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", data, "no display"},
        {"SDL_VIDEODRIVER=dummy", data, "OpenGL ES 3"},
    };
    for (const Case& test : cases) {
        // A program that starts up instead of refusing is stopped after 60 seconds; `timeout` then
        // returns 124, which fails the status check.
        const std::string line = "timeout 60 env " + test.Environment + " '" + program.string() + "' " + test.Options;
        const int status = std::system((line + " >" + output.string() + " 2>&1").c_str());
        const std::string said = Files::Read(output).value_or("");
        EXPECT_THAT(WEXITSTATUS(status), testing::AnyOf(1, 2)) << line;
        EXPECT_THAT(said, testing::HasSubstr(test.Complaint));
        // Counts line ends, so a complaint without its final newline gives 0 and fails too.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}
