/*
 * Keeps the table of commands, which registration fills and the lookups read, and writes screen
 * positions into answers.
 */
#include "drive/command.h"

#include <cmath>
#include <map>

#include "engine/render/screen.h"

namespace Drive {

namespace {

using CommandsByFile = std::map<std::string_view, Command>;

// Built at the first call, so that commands registering from static initialisers find it ready,
// whatever order their files start in. The keys are views: their text must outlive the table, as
// the macro's literals do.
std::map<std::string_view, CommandsByFile>& Registry() {
    static std::map<std::string_view, CommandsByFile> registry;
    return registry;
}

}  // namespace

bool RegisterCommand(std::string_view name, std::string_view file, Command command) {
    // A second command with the same name and file is refused with false, and the first stays.
    return Registry()[name].emplace(file, command).second;
}

std::vector<Command> CommandsNamed(std::string_view name) {
    std::vector<Command> commands;
    if (const auto found = Registry().find(name); found != Registry().end()) {
        for (const auto& [file, command] : found->second) commands.push_back(command);
    }
    return commands;
}

std::string CommandNames() {
    std::string names;
    for (const auto& [name, _] : Registry()) names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

void WritePosition(Json& object, Engine::Vector2 position, const char* xKey, const char* yKey) {
    const Engine::Vector2 inWindow = Engine::Screen::ToWindow(position);
    object[xKey] = std::lround(inWindow.x);
    object[yKey] = std::lround(inWindow.y);
}

}  // namespace Drive
