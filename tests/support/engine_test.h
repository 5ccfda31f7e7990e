#pragma once

#include <gtest/gtest.h>

#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/scene/loop.h"

/// Gives each test a fresh engine, and fails it for any logged error that it has not taken.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Engine::Log::SetPrintedLevel(Engine::LogLevel::Warning); }
    ~EngineTest() override {
        Engine::Loop::Shutdown();
        for (const std::string& error : _errors) ADD_FAILURE() << "Logged: " << error;
    }

    /// The errors and exceptions logged since the last call.
    Engine::List<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    Engine::List<std::string> _errors;
    Engine::Log::Listener _listener{[this](Engine::LogLevel level, std::string_view line) {
        if (level >= Engine::LogLevel::Error) _errors.Add(std::string(line));
    }};
};
