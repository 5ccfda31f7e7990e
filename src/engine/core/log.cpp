/*
 * Sends log lines to standard error and to the registered listeners. The other writing functions
 * end in `Write`, which adds the prefix, prints the line or keeps it in `Held`, then calls the
 * listeners. One mutex guards all of `Sinks`, so each line is handled whole before another
 * thread's.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/list.h"

namespace Engine::Log {
namespace {

struct Sinks {
    // Recursive, because listeners run under the lock and may call `Write` again on the same
    // thread.
    std::recursive_mutex Mutex;
    List<Action<LogLevel, std::string_view>> Listeners;
    LogLevel PrintedLevel = LogLevel::Info;
    bool IsNotifying = false;
    /// Lines to print, kept back while a `HeldBack` exists.
    std::optional<std::vector<std::string>> Held;
};

/// Enough for any start; a program that runs on without ever releasing its lines keeps no more of them.
constexpr std::size_t MostHeldLines = 2000;

void Print(const std::string& line) {
    std::fputs(line.c_str(), stderr);
}

/// Never freed, so that static destructors can log.
Sinks& TheSinks() {
    static auto* sinks = new Sinks;
    return *sinks;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    static constexpr std::array Prefixes{"", "warning: ", "error: ", "exception: "};
    Sinks& sinks = TheSinks();
    const std::scoped_lock lock(sinks.Mutex);
    // Relies on the order of `LogLevel`, whose values also index `Prefixes`: Warning is 1, so "low
    // fuel" becomes "warning: low fuel".
    if (level >= sinks.PrintedLevel) {
        std::string line = Prefixes[static_cast<size_t>(level)];
        line.append(message).push_back('\n');
        if (!sinks.Held)
            Print(line);
        else if (sinks.Held->size() < MostHeldLines)
            sinks.Held->push_back(std::move(line));
    }
    // A listener that logs, or fails, must not hear itself.
    if (std::exchange(sinks.IsNotifying, true)) return;
    // `Guarded` logs a throw by entering `Write` again, where the flag stops the nested line
    // before this loop. The throw ends there, so the remaining listeners are still called and the
    // flag is reset.
    for (const auto& listener : sinks.Listeners) Guarded([&] { listener(level, message); });
    sinks.IsNotifying = false;
}

void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Exception(const Engine::Error& error) {
    if (!error.IsCancellation()) Write(LogLevel::Exception, error.Message());
}

void Exception(const std::exception& exception) {
    Write(LogLevel::Exception, exception.what());
}

void SetPrintedLevel(LogLevel level) {
    const std::scoped_lock lock(TheSinks().Mutex);
    TheSinks().PrintedLevel = level;
}

HeldBack::HeldBack() {
    const std::scoped_lock lock(TheSinks().Mutex);
    TheSinks().Held.emplace();
}

HeldBack::~HeldBack() {
    const std::scoped_lock lock(TheSinks().Mutex);
    TheSinks().Held.reset();
}

void HeldBack::Release() {
    const std::scoped_lock lock(TheSinks().Mutex);
    // Printed under the lock, so a line from another thread comes after the kept ones. The reset
    // then makes `Write` print directly.
    if (const auto& held = TheSinks().Held) std::ranges::for_each(*held, Print);
    TheSinks().Held.reset();
}

Listener::Listener(Action<LogLevel, std::string_view> onLine) : _onLine(std::move(onLine)) {
    const std::scoped_lock lock(TheSinks().Mutex);
    TheSinks().Listeners.Add(_onLine);
}

Listener::~Listener() {
    const std::scoped_lock lock(TheSinks().Mutex);
    TheSinks().Listeners.Remove(_onLine);
}

}  // namespace Engine::Log
