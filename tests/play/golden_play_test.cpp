#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data_folder.h"

namespace {

/// What the script below gave when play last changed on purpose. tools/bless-play rewrites it.
constexpr std::string_view Blessed = "8019b511f5f0c8a0";

/// A new player from the first launch: consent and the first levels, levels solved by hand and by a patient player,
/// a few hundred random inputs, a night away, more play, and a level lost for want of hearts. Refusals are part of
/// the transcript like any answer.
constexpr const char* Script[] = {
    "screen",
    "advance 2",
    "board",
    "solve",
    "wait 2",
    "dismiss",
    "advance 3",
    "press GalleryView/Play",
    "wait 1",
    "board",
    "solve 5",
    "blunder 2",
    "solve",
    "wait 2",
    "dismiss",
    "record",
    "monkey 300",
    "dismiss",
    "advance 1",
    "skip 90000",
    "wait 2",
    "screen",
    "dismiss",
    "advance 4",
    "press GalleryView/Play",
    "wait 1",
    "solve",
    "wait 2",
    "dismiss",
    "screen",
    "dismiss",
    "wait 3",
    "press GalleryView/Play",
    "wait 1",
    "blunder 8",
    "wait 3",
    "screen",
    "events",
    "record",
    "errors",
};

/// Every answer line of the driver, run as its own program on a new folder.
std::vector<std::string> Transcript() {
    const Platform::TemporaryFolder folder;
    const std::filesystem::path script = folder.Root() / "script";
    {
        std::ofstream out(script);
        for (const char* line : Script) out << line << '\n';
    }
    // Positions are window pixels, and a drag across a bigger board takes longer: the size is part of the input.
    const std::string command =
        fmt::format("'{}' --data '{}' --seed 20260105 --now 1767614400 --size 450x974 < '{}' 2>/dev/null",
                    (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "plimsor-drive").string(),
                    (folder.Root() / "data").string(), script.string());
    std::FILE* output = popen(command.c_str(), "r");
    std::vector<std::string> lines;
    if (!output) {
        ADD_FAILURE() << "cannot run " << command;
        return lines;
    }
    std::string line;
    for (int c; (c = std::fgetc(output)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        lines.push_back(std::exchange(line, {}));
    }
    EXPECT_EQ(pclose(output), 0) << command;
    return lines;
}

std::string Fingerprint(const std::vector<std::string>& lines) {
    uint64_t hash = 14695981039346656037ULL;  // 64-bit FNV-1a
    for (const std::string& line : lines) {
        for (const char c : line + '\n') hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return fmt::format("{:016x}", hash);
}

}  // namespace

TEST(GoldenPlayTest, AFixedScriptPlaysAsItWasBlessed) {
    const std::vector<std::string> first = Transcript();
    const std::vector<std::string> second = Transcript();
    ASSERT_EQ(first.size(), std::size(Script)) << "the driver stopped early";
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i], second[i]) << "two runs of the same script part at \"" << Script[i] << '"';
    }

    const std::string fingerprint = Fingerprint(first);
    if (std::getenv("PLIMSOR_BLESS")) {
        std::printf("Plays as: %s\n", fingerprint.c_str());
        return;
    }
    EXPECT_EQ(fingerprint, Blessed) << "The fixed script of tests/play/golden_play_test.cpp no longer plays as it "
                                       "did. If the change is meant to alter play, run tools/bless-play: it builds, "
                                       "writes the new value into the test and runs it again (PLIMSOR_BLESS=1 on "
                                       "this test only prints it).";
}
