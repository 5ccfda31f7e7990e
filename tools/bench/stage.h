#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/record.h"

/// Files a `void(const std::string& folder)` that runs in a process of its own and prints one line of JSON.
#define REGISTER_STAGE(name, ...) RUN_AT_STARTUP(::Bench::Stages().emplace(name, __VA_ARGS__))

namespace Bench {

using Stage = void (*)(const std::string& folder);

std::map<std::string, Stage>& Stages();

struct StageResult {
    /// From starting the process to its line.
    double Milliseconds = 0;
    nlohmann::json Answer;
};

/// Runs the stage in a new process of this program, on that data folder, and waits until it has exited. The process
/// has this one's environment, with `variables` (each `NAME=value`) added.
StageResult RunStage(const std::string& name, const std::string& folder,
                     const std::vector<std::string>& variables = {});

/// In a stage: the time since the bench started its process.
double MillisecondsSinceStarted();

/// Prints the stage's answer. Call it once, when the stage is done.
void Answer(const nlohmann::json& answer);

/// The memory of this process that is in RAM, in kilobytes, as `resident_kb`; with the part that no file backs, its
/// heaps and the driver's, as `anonymous_kb`. The rest, the code of the program and its libraries, the system may take
/// back and read again when it runs short.
nlohmann::json ResidentMemory();

}  // namespace Bench
