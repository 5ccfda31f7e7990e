#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "foundation/injection/container.h"
#include "platform/data_folder.h"
#include "platform/startup_error.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "soaks/soak.h"

namespace Soak {
namespace {

constexpr std::int64_t Year = 365 * Day;

/// What a child process tells, and how it ended.
struct ChildEnd {
    std::vector<std::string> Lines;
    bool Clean = false;
};

/// Runs `body` in a child process of its own, so that it may change its user or its limits. Each line that it
/// hands to `tell` comes back; anything it throws is a line too.
ChildEnd InChild(const std::function<void(const std::function<void(const std::string&)>& tell)>& body) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const auto tell = [pipe = ends[1]](const std::string& line) {
            const std::string text = line + "\n";
            [[maybe_unused]] const ssize_t written = ::write(pipe, text.data(), text.size());
        };
        try {
            body(tell);
            ::_exit(0);
        } catch (const std::exception& error) {
            tell(error.what());
        }
        ::_exit(1);
    }
    ::close(ends[1]);
    std::string text;
    char block[4096];
    for (ssize_t count; (count = ::read(ends[0], block, sizeof block)) > 0;) text.append(block, count);
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);

    ChildEnd end{.Clean = WIFEXITED(status) && WEXITSTATUS(status) == 0};
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) end.Lines.push_back(line);
    if (WIFSIGNALED(status)) end.Lines.push_back("ended on signal " + std::to_string(WTERMSIG(status)));
    return end;
}

int WonLevels() {
    return Code::Container::Current()->Resolve<Code::PlayerDataController>()->Model().TotalCompleteCount;
}

void ChangeAll(const Platform::Path& folder, const std::function<void(const Platform::Path&)>& change) {
    change(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) change(entry.path());
}

struct Weather {
    std::string Name;
    /// Errors are expected when nothing can be written.
    bool MayLogErrors = false;
    std::function<void(const Platform::Path& folder, int levels, unsigned seed,
                       const std::function<void(const std::string&)>& tell)>
        Play;
};

/// Plays a little on the folder, then `levels` more under the weather.
std::vector<Weather> AllWeathers() {
    return {
        // Offline, the services that cannot be reached are logged as errors; play has to go on all the same.
        {"every stand-in failing", true,
         [](const Platform::Path& folder, int levels, unsigned seed, const auto& tell) {
             Drive::Driver driver(LaunchOn(folder, seed, StartTime));
             Do(driver, "network off");
             Do(driver, "ads fail");
             Do(driver, "advance " + std::to_string(levels));
             Do(driver, "monkey 200");
             Do(driver, "advance 1");
             for (const std::string& error : driver.TakeErrors()) tell("logged " + error);
         }},
        {"a data folder that turns read-only", true,
         [](const Platform::Path& folder, int levels, unsigned seed, const auto& tell) {
             // Its owner alone may write, and the owner must not be the super-user, who may write anything: the
             // super-user plays as "nobody", anyone else as themselves.
             if (::geteuid() == 0) {
                 const passwd* nobody = ::getpwnam("nobody");
                 if (!nobody) throw std::runtime_error("there is no user \"nobody\" to play as");
                 ChangeAll(folder, [&](const Platform::Path& path) {
                     [[maybe_unused]] const int changed = ::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid);
                 });
                 if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
                     throw std::runtime_error("cannot play as \"nobody\"");
             }
             {
                 Drive::Driver driver(LaunchOn(folder, seed, StartTime));
                 Do(driver, "advance 2");
                 ChangeAll(folder, [](const Platform::Path& path) {
                     std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                                  std::filesystem::perm_options::remove);
                 });
                 Do(driver, "advance " + std::to_string(levels));
                 Do(driver, "monkey 100");
                 Do(driver, "advance 1");
             }
             // Starting on a folder that cannot be written is refused in so many words.
             try {
                 const Drive::Driver again(LaunchOn(folder, seed, std::nullopt));
                 tell("the game started on a read-only data folder");
             } catch (const Platform::StartupError&) {  // NOLINT(bugprone-empty-catch): the refusal is the answer
             }
         }},
        {"a full data folder", true,
         [](const Platform::Path& folder, int levels, unsigned seed, const auto& tell) {
             int before = 0;
             {
                 Drive::Driver driver(LaunchOn(folder, seed, StartTime));
                 Do(driver, "advance 2");
                 before = WonLevels();
                 // Every write of even one byte fails, as on a full disk.
                 ::signal(SIGXFSZ, SIG_IGN);
                 const rlimit full{0, RLIM_INFINITY};
                 ::setrlimit(RLIMIT_FSIZE, &full);
                 Do(driver, "advance " + std::to_string(levels));
                 Do(driver, "monkey 100");
                 Do(driver, "advance 1");
                 const rlimit room{RLIM_INFINITY, RLIM_INFINITY};
                 ::setrlimit(RLIMIT_FSIZE, &room);
             }
             // Once there is room again, the game starts with what it had saved before.
             Drive::Driver driver(LaunchOn(folder, seed, std::nullopt));
             Do(driver, "advance 1");
             if (WonLevels() < before + 1) {
                 tell("after the disk was full, " + std::to_string(WonLevels()) + " won levels came back of " +
                      std::to_string(before + 1));
             }
         }},
        {"the clock a year ahead and a year back", false,
         [](const Platform::Path& folder, int levels, unsigned seed, const auto& tell) {
             for (const std::int64_t now : {StartTime, StartTime + Year, StartTime}) {
                 Drive::Driver driver(LaunchOn(folder, seed, now));
                 Do(driver, "advance " + std::to_string(levels));
                 Do(driver, "monkey 100");
                 Do(driver, "advance 1");
                 for (const std::string& error : driver.TakeErrors()) tell("logged " + error);
             }
         }},
    };
}

}  // namespace

// Play goes on when the world around the game misbehaves.
int RunWeather(const RunOptions& options) {
    Report report("weather", options);
    const int levels = static_cast<int>(options.LengthOr(10, 2));
    int passed = 0;
    const std::vector<Weather> weathers = AllWeathers();
    for (const Weather& weather : weathers) {
        const Platform::TemporaryFolder folder;
        const ChildEnd end =
            InChild([&](const auto& tell) { weather.Play(folder.Root(), levels, options.Seed, tell); });
        bool failed = !end.Clean;
        for (const std::string& line : end.Lines) {
            if (weather.MayLogErrors && end.Clean && line.starts_with("logged ")) continue;
            report.Fail(weather.Name + ": " + line);
            failed = true;
        }
        if (!end.Clean && end.Lines.empty()) report.Fail(weather.Name + ": the game failed");
        passed += failed ? 0 : 1;
        // The folder may belong to another user now.
        ChangeAll(folder.Root(), [](const Platform::Path& path) {
            [[maybe_unused]] const int changed = ::chown(path.c_str(), ::getuid(), ::getgid());
            std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        });
    }
    return report.Finish(std::to_string(passed) + " of " + std::to_string(weathers.size()) +
                         " weathers played through, " + std::to_string(levels) + " levels in each");
}

}  // namespace Soak
