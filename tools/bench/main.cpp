#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/launch_options.h"
#include "bench/benchmark.h"
#include "engine/core/log.h"

namespace {

using Json = nlohmann::ordered_json;

void Print(const std::string& benchmark, const Bench::Figure& figure) {
    const std::string verdict =
        figure.Limit ? fmt::format("  limit {}: {}", *figure.Limit, figure.Holds() ? "ok" : "EXCEEDED") : "";
    fmt::print("{:<18} {:<24} {:>10.3f} {}{}\n", benchmark, figure.Name, figure.Value, figure.Unit, verdict);
}

Json Describe(const std::string& benchmark, const Bench::Figure& figure) {
    return {{"benchmark", benchmark},
            {"name", figure.Name},
            {"value", figure.Value},
            {"unit", figure.Unit},
            {"limit", figure.Limit ? Json(*figure.Limit) : Json()},
            {"ok", figure.Holds()}};
}

/// False when a limit was exceeded.
bool Run(const std::vector<std::string>& chosen, bool asJson) {
    bool allHold = true;
    Json figures = Json::array();
    for (const auto& [name, measure] : Bench::Benchmarks()) {
        if (!chosen.empty() && std::ranges::count(chosen, name) == 0) continue;
        Bench::Report report;
        measure(report);
        for (const Bench::Figure& figure : report) {
            allHold &= figure.Holds();
            asJson ? figures.push_back(Describe(name, figure)) : Print(name, figure);
        }
    }
    if (asJson) fmt::print("{}\n", figures.dump(2));
    return allHold;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("Measures the game, and fails if a figure exceeds its limit.", "plimsor-bench");
    std::vector<std::string> chosen;
    bool asJson = false;
    command.add_option("benchmarks", chosen, "Which to run; all by default")
        ->check(CLI::IsMember(&Bench::Benchmarks()));
    command.add_flag("--json", asJson, "Print the figures as JSON");
    Engine::Log::SetPrintedLevel(Engine::LogLevel::Warning);
    return Code::RunCommand(command, argc, argv, [&] { return Run(chosen, asJson) ? 0 : 1; });
}
