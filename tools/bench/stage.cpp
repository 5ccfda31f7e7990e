/*
 * Runs a named stage in a fresh process of this same program and brings back its answer with the
 * time it took. RunStage starts the child with a pipe as its standard output and waits for one
 * line, which the stage sends through Answer. The start time travels in an environment variable,
 * from which MillisecondsSinceStarted works out the elapsed time inside the child.
 */
#include "bench/stage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Bench {

namespace {

constexpr const char* StartedVariable = "PLIMSOR_BENCH_STAGE_STARTED";

// Stops at a newline, at the end of the stream or on a read error. A child that exits silently
// therefore yields an empty line, which RunStage treats as a failure.
std::string ReadLine(int descriptor) {
    std::string line;
    char character = 0;
    while (read(descriptor, &character, 1) == 1 && character != '\n') line += character;
    return line;
}

std::string Tail(const std::string& file) {
    std::ifstream stream(file);
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // Keeps the end of a long log: of 5000 bytes, those from offset 3000 on.
    return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
}

double StatusKilobytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow the key directly, so a longer field name with the same beginning
        // does not match. From "VmRSS:  5120 kB", stod skips the blanks and stops at the unit,
        // giving 5120.
        if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':')
            return std::stod(line.substr(key.size() + 1));
    }
    throw std::runtime_error("the memory's " + std::string(key) + " is not known");
}

}  // namespace

std::map<std::string, Stage>& Stages() {
    // Built on first use, so registrations at startup can come from other source files in whatever
    // order those are initialised.
    static std::map<std::string, Stage> stages;
    return stages;
}

StageResult RunStage(const std::string& name, const std::string& folder, const std::vector<std::string>& added) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe for the stage " + name);
    const std::string log = folder + "/stage.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    // Errors go to a file instead of the pipe, so they cannot mix with the answer; Tail quotes
    // them if the stage fails.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    // The stage may time a moment of its own from its start; the machine's steady clock is one for all processes.
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    variables.push_back(fmt::format("{}={}", StartedVariable, start.time_since_epoch().count()));
    variables.insert(variables.end(), added.begin(), added.end());
    std::vector<char*> environment;
    environment.reserve(variables.size() + 1);
    // These pointers lead into the strings of `variables`, which must not grow or change until the
    // child is spawned. The list has to end with a null.
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);

    std::string program = "/proc/self/exe";
    std::string stageOption = "--stage", folderOption = "--stage-data", stageName = name, stageFolder = folder;
    char* arguments[] = {program.data(),      stageOption.data(), stageName.data(),
                         folderOption.data(), stageFolder.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copy of the write end, or ReadLine would wait forever on a child
    // that died without answering.
    close(output[1]);
    if (failure != 0) {
        close(output[0]);
        throw std::runtime_error("could not start the stage " + name);
    }
    const std::string line = ReadLine(output[0]);
    // Taken as soon as the line arrives, so the child's own shutdown is not counted.
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Fails on death by a signal, on a non-zero exit code, and on a normal exit without an answer.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || line.empty())
        throw std::runtime_error("the stage " + name + " failed:\n" + Tail(log));
    return {milliseconds, nlohmann::json::parse(line)};
}

double MillisecondsSinceStarted() {
    const char* started = std::getenv(StartedVariable);
    if (!started) throw std::runtime_error("the stage was not started by the bench");
    // The variable holds a bare tick count. Both processes run the same program, so they agree on
    // the length of a tick.
    const std::chrono::steady_clock::duration since =
        std::chrono::steady_clock::now().time_since_epoch() - std::chrono::steady_clock::duration(std::stoll(started));
    return std::chrono::duration<double, std::milli>(since).count();
}

void Answer(const nlohmann::json& answer) {
    // dump() without an indent stays on one line, as ReadLine needs, and endl flushes it at once,
    // since the parent is timing its arrival.
    std::cout << answer.dump() << std::endl;
}

nlohmann::json ResidentMemory() {
    return {{"resident_kb", StatusKilobytes("VmRSS")}, {"anonymous_kb", StatusKilobytes("RssAnon")}};
}

}  // namespace Bench
