#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "foundation/injection/container.h"
#include "platform/data_folder.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "playerdata/saves/player_model_serializer.h"
#include "sdks/analytics/analytics_sink.h"
#include "soaks/soak.h"

namespace Soak {
namespace {

constexpr double StartPatience = 120;

/// One line to the supervisor. A line is written whole, so a kill never leaves half of one.
void Tell(int pipe, const std::string& line) {
    const std::string text = line + "\n";
    [[maybe_unused]] const ssize_t written = ::write(pipe, text.data(), text.size());
}

/// The file as the killed game left it.
std::string OnTheDisk(const Platform::Path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// A life played again stops where it failed, and takes driver commands from standard input there, each answered in
/// a line of its own, so that the screen it failed on can be looked into.
[[noreturn]] void LookAround(Drive::Driver& driver, int pipe) {
    for (std::string command; !driver.Finished && std::getline(std::cin, command);)
        Tell(pipe, driver.Execute(command).dump());
    ::_exit(1);
}

/// One life of the game, in a child process, until it is killed. It tells the supervisor what it loaded, and the
/// count of won levels of every forced save once that save is on the disk. A command that fails leaves a picture of
/// the screen it failed on in `shot`; a life played again stops there.
[[noreturn]] void Live(const Platform::Path& folder, unsigned seed, std::optional<std::int64_t> now, int onDisk,
                       int pipe, const std::string& shot, bool endsAtFailure) {
    try {
        Drive::Driver driver(LaunchOn(folder, seed, now));
        const auto hasLoaded = [] {
            const auto services = Code::Container::Current();
            return services && services->Resolve<Code::PlayerDataController>()->HasModel();
        };
        if (!driver.WaitUntil(hasLoaded, StartPatience)) {
            Tell(pipe, "fail the game never loaded its save");
            ::_exit(1);
        }
        const auto services = Code::Container::Current();
        const auto playerData = services->Resolve<Code::PlayerDataController>();
        const Code::PlayerModel& model = playerData->Model();
        Tell(pipe, "loaded " + std::to_string(model.TotalCompleteCount));
        if (model.TotalCompleteCount < onDisk) {
            Tell(pipe, "fail a forced save was lost: " + std::to_string(onDisk) + " won levels were on the disk, " +
                           std::to_string(model.TotalCompleteCount) + " came back");
            ::_exit(1);
        }
        for (const std::string& error : driver.TakeErrors()) Tell(pipe, "fail logged while starting: " + error);

        // A level that the loaded save counts as won, won again as new, has paid twice.
        const auto wonBefore = std::make_shared<Code::HashSet<std::string>>(model.CompletedLevels);
        Code::AnalyticsSink::OnSent().Connect(
            nullptr, [pipe, wonBefore](const std::string& name, const auto& parameters) {
                if (name != "Level_completed") return;
                const Json fields = Json::parse(parameters.ToJson());
                const std::string level = fields.value("level_id", std::string());
                if (!fields.value("is_restarted", false) && wonBefore->Contains(level))
                    Tell(pipe, "fail the win of " + level + " was paid again after a restart");
            });

        const auto written = std::make_shared<int>(model.TotalCompleteCount);
        playerData->OnBeforeWrite.Connect(nullptr,
                                          [written, playerData] { *written = playerData->Model().TotalCompleteCount; });
        const auto serializer = services->Resolve<Code::PlayerModelSerializer>();
        std::mt19937 random(seed);
        for (;;) {
            const unsigned roll = random() % 10;
            const std::string command = roll < 7   ? "advance 1"
                                        : roll < 9 ? "monkey 40"
                                                   : "skip " + std::to_string(random() % (2 * Day));
            Tell(pipe, "doing " + command);
            const Json answer = driver.Execute(command);
            if (answer["ok"] != true) {
                Tell(pipe, "fail " + command + ": " + answer.value("error", std::string()));
                if (driver.Execute("shot " + shot)["ok"] == true) Tell(pipe, "shot " + shot);
                if (endsAtFailure) LookAround(driver, pipe);
            }
            playerData->Save(true);
            serializer->Flush();
            Tell(pipe, "saved " + std::to_string(*written));
        }
    } catch (const std::exception& error) {
        Tell(pipe, std::string("fail ") + error.what());
    }
    ::_exit(1);
}

/// The life that failed, played again from a copy of the folder it began with, to its first failure.
int ReplayLife(const RunOptions& options) {
    const Platform::TemporaryFolder folder;
    std::filesystem::copy(options.Replay, folder.Root(), std::filesystem::copy_options::recursive);
    const std::string shot = (std::filesystem::absolute(options.Work) / "kills-replayed.png").string();
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        // The first life found an empty folder, and started the clock that the folder carries on from later.
        const bool isFirst = std::filesystem::is_empty(folder.Root());
        Live(folder.Root(), options.Seed, isFirst ? std::optional<std::int64_t>(StartTime) : std::nullopt, 0, ends[1],
             shot, true);
    }
    ::close(ends[1]);
    char block[4096];
    for (ssize_t count; (count = ::read(ends[0], block, sizeof block)) > 0;) std::cout.write(block, count).flush();
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return 1;
}

}  // namespace

// The game killed at random moments of play and started again each time.
int RunKills(const RunOptions& options) {
    if (!options.Replay.empty()) return ReplayLife(options);
    Report report("kills", options);
    const long kills = options.LengthOr(500, 10);
    std::mt19937 random(options.Seed);
    const Platform::TemporaryFolder folder;
    int onDisk = 0, starts = 0, done = 0;

    // The data folder as each life finds it, so that a failure can be played again from where it began.
    const std::filesystem::path before = std::filesystem::absolute(options.Work) / "kills-before";
    for (long life = 0; life <= kills && !report.Failed(); ++life) {
        std::filesystem::remove_all(before);
        std::filesystem::copy(folder.Root(), before, std::filesystem::copy_options::recursive);
        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
        const auto now = life == 0 ? std::optional<std::int64_t>(StartTime) : std::nullopt;
        const unsigned seed = options.Seed * 7919u + static_cast<unsigned>(life);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ends[0]);
            Live(folder.Root(), seed, now, onDisk, ends[1],
                 (std::filesystem::absolute(options.Work) / "kills-failed.png").string(), false);
        }
        ::close(ends[1]);

        // The last life is not killed: it has to load, and play on until a save is on the disk.
        const bool killing = life < kills;
        const auto moment = std::chrono::milliseconds(200 + random() % 2800);
        const auto started = std::chrono::steady_clock::now();
        std::string text;
        bool exited = false;
        int status = 0;
        for (;;) {
            if (::waitpid(child, &status, WNOHANG) == child) {
                exited = true;
                break;
            }
            if (killing ? std::chrono::steady_clock::now() - started >= moment
                        : text.find("saved") != std::string::npos)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            char block[4096];
            ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
            for (ssize_t count; (count = ::read(ends[0], block, sizeof block)) > 0;) text.append(block, count);
        }
        if (!exited) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        char block[4096];
        for (ssize_t count; (count = ::read(ends[0], block, sizeof block)) > 0;) text.append(block, count);
        ::close(ends[0]);

        const std::string where = "life " + std::to_string(life + 1) + " (seed " + std::to_string(seed) + ")";
        std::istringstream lines(text);
        std::string commands;
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("loaded ")) ++starts;
            if (line.starts_with("doing ")) commands += "; " + line.substr(6);
            if (line.starts_with("saved ")) onDisk = std::max(onDisk, std::stoi(line.substr(6)));
            if (line.starts_with("fail ")) report.Fail(where + ": " + line.substr(5));
            if (line.starts_with("shot ")) report.Fail("the screen it failed on: " + line.substr(5));
        }
        if (const std::string preferences = OnTheDisk(folder.Root() / "preferences.json");
            !preferences.empty() && !Json::parse(preferences, nullptr, false).is_object()) {
            report.Fail(where + ": the preferences were left torn: " + preferences);
        }
        if (exited && !report.Failed()) {
            report.Fail(where + ": the game ended by itself, " +
                        (WIFSIGNALED(status) ? "on signal " + std::to_string(WTERMSIG(status))
                                             : "with status " + std::to_string(WEXITSTATUS(status))));
        }
        if (report.Failed()) {
            report.Fail("it played" + (commands.empty() ? " nothing" : commands.substr(1)) +
                        "; to play it again to its first failure: tools/soak kills --replay COPY --seed " +
                        std::to_string(seed) + ", where COPY is a copy of " + before.string());
        }
        if (killing && !exited) ++done;
    }
    return report.Finish(std::to_string(done) + " kills, " + std::to_string(starts) + " starts, " +
                         std::to_string(onDisk) + " won levels on the disk at the end");
}

}  // namespace Soak
