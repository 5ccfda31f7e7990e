#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <mutex>

#include "engine/core/list.h"

namespace Engine::Log {
namespace {

struct Sinks {
    std::recursive_mutex Mutex;
    List<Action<LogLevel, std::string_view>> Listeners;
    LogLevel PrintedLevel = LogLevel::Info;
    bool IsNotifying = false;
};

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
    if (level >= sinks.PrintedLevel) {
        std::fprintf(stderr, "%s%.*s\n", Prefixes[static_cast<size_t>(level)], static_cast<int>(message.size()),
                     message.data());
    }
    // A listener that logs, or fails, must not hear itself.
    if (std::exchange(sinks.IsNotifying, true)) return;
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

Listener::Listener(Action<LogLevel, std::string_view> onLine) : _onLine(std::move(onLine)) {
    const std::scoped_lock lock(TheSinks().Mutex);
    TheSinks().Listeners.Add(_onLine);
}

Listener::~Listener() {
    const std::scoped_lock lock(TheSinks().Mutex);
    TheSinks().Listeners.Remove(_onLine);
}

}  // namespace Engine::Log
