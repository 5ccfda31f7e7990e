#pragma once

#include <nlohmann/json.hpp>

#include "drive/arguments.h"
#include "drive/driver.h"

namespace Drive {

/// Reads its arguments, acts, and adds its fields to the answer.
using Command = void (*)(Driver& driver, Arguments& arguments, Json& answer);

/// Functions registered under one name all run, so that an area of the game can add fields to an answer. The one
/// that comes first by file name runs first.
bool RegisterCommand(std::string_view name, std::string_view file, Command command);
std::vector<Command> CommandsNamed(std::string_view name);
/// Every registered name, in alphabetical order and joined by ", ".
std::string CommandNames();

/// Adds a screen position to an answer, in whole window pixels.
void WritePosition(Json& object, Engine::Vector2 position, const char* xKey = "x", const char* yKey = "y");

}  // namespace Drive

/// Defines and registers a command. Its body has `driver`, `arguments` and `answer`.
#define DRIVER_COMMAND(name)                                                                               \
    static void Command_##name(::Drive::Driver&, ::Drive::Arguments&, ::Drive::Json&);                     \
    static const bool registered_##name = ::Drive::RegisterCommand(#name, __FILE_NAME__, &Command_##name); \
    static void Command_##name([[maybe_unused]] ::Drive::Driver& driver,                                   \
                               [[maybe_unused]] ::Drive::Arguments& arguments, [[maybe_unused]] ::Drive::Json& answer)
