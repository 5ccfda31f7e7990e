#pragma once

#include <string>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/core/function.h"

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine log. It goes to standard error and may be written from any thread.
namespace Log {

void Write(LogLevel level, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const Engine::Error& error);
void Exception(const std::exception& exception);

/// Lines below this level are not printed; listeners still hear them.
void SetPrintedLevel(LogLevel level);

/// Keeps the printed lines back while it exists, and drops them unless `Release` prints them first: a program that may
/// still fail to start says why alone, not after a page of what it did meanwhile. Listeners hear every line at once.
/// One at a time.
class HeldBack {
public:
    HeldBack();
    HeldBack(const HeldBack&) = delete;
    HeldBack& operator=(const HeldBack&) = delete;
    ~HeldBack();

    /// Prints the lines kept so far, in order, and every line from now on at once.
    void Release();
};

/// Hears every line for as long as it exists, on the thread that wrote the line.
class Listener {
public:
    explicit Listener(Action<LogLevel, std::string_view> onLine);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    Action<LogLevel, std::string_view> _onLine;
};

}  // namespace Log

/// Runs `work` and logs whatever it throws. For the places where the engine calls into the game.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (...) {
        Log::Exception(Error::Current());
    }
}

}  // namespace Engine
