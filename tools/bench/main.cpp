/*
 * Runs the chosen benchmarks, prints their figures as a table or as one JSON object, and turns a
 * missed limit into exit code 1. Run lets each benchmark fill its own report, kept in a map by
 * name; Summarise then picks the worst value per key, and both the reports and the summary are
 * checked. The same program also plays the child's part: with --stage set, main calls that stage
 * in place of the benchmarks.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/launch_options.h"
#include "bench/benchmark.h"
#include "bench/stage.h"
#include "engine/core/log.h"

namespace {

using Json = nlohmann::ordered_json;

// Key is compared with Figure::Key and becomes the printed name. Limit is an upper bound, so under
// every key a larger value is the worse one.
struct Summary {
    const char* Key;
    double Limit;
};

/// The figures that the game is judged by, each the worst of those filed under it, in the order they are printed.
constexpr Summary Summaries[] = {
    {"frame_over_replay", 1.15},
    {"growth_10x", 12},
    {"draw_calls", 40},
    {"idle_allocations", 0},
    {"start_over_empty_window", 2.0},
    {"real_start_seconds", 0.5},
    {"memory_over_empty_window", 1.5},
    {"save_share_of_frame", 0.25},
};

// Empty for a figure without bounds. With both bounds set, their texts are joined before a single
// outcome, such as "  at most 1.15: ok".
std::string Verdict(const Bench::Figure& figure) {
    std::string verdict;
    if (figure.Limit) verdict += fmt::format("  at most {}", *figure.Limit);
    if (figure.Floor) verdict += fmt::format("  at least {}", *figure.Floor);
    if (!verdict.empty()) verdict += figure.Holds() ? ": ok" : ": MISSED";
    return verdict;
}

std::string Spread(const Bench::Figure& figure) {
    // Lowest stands for the pair: whoever sets it must set Highest too, which is dereferenced here
    // and in Describe without a test of its own.
    if (!figure.Lowest) return "";
    return fmt::format("  ({:.3f} to {:.3f})", *figure.Lowest, *figure.Highest);
}

void Print(const std::string& benchmark, const Bench::Figure& figure) {
    fmt::print("{:<18} {:<30} {:>10.3f} {}{}{}\n", benchmark, figure.Name, figure.Value, figure.Unit, Spread(figure),
               Verdict(figure));
}

Json Describe(const Bench::Figure& figure) {
    Json described = {{"value", figure.Value}};
    if (!figure.Unit.empty()) described["unit"] = figure.Unit;
    if (figure.Lowest) {
        described["lowest"] = *figure.Lowest;
        described["highest"] = *figure.Highest;
    }
    if (figure.Limit) described["at_most"] = *figure.Limit;
    if (figure.Floor) described["at_least"] = *figure.Floor;
    // Written only when there is a bound, so that a reader can tell "held" from "nothing to hold".
    if (figure.Limit || figure.Floor) described["ok"] = figure.Holds();
    return described;
}

/// The worst figure filed under each key, with the key's limit and that figure's spread.
std::vector<Bench::Figure> Summarise(const std::map<std::string, Bench::Report>& reports) {
    std::vector<Bench::Figure> summary;
    // Looping over Summaries on the outside is what gives the result its fixed order.
    for (const Summary& key : Summaries) {
        const Bench::Figure* worst = nullptr;
        for (const auto& [benchmark, report] : reports) {
            for (const Bench::Figure& figure : report) {
                // The first match is taken whatever its value; after that a strict comparison
                // keeps the earlier of two equal figures.
                if (figure.Key == key.Key && (!worst || figure.Value > worst->Value)) worst = &figure;
            }
        }
        // A key that no benchmark run this time has filed under is left out, rather than shown as
        // 0 and passed.
        if (!worst) continue;
        summary.push_back({.Name = key.Key,
                           .Value = worst->Value,
                           .Limit = key.Limit,
                           .Lowest = worst->Lowest,
                           .Highest = worst->Highest});
    }
    return summary;
}

/// False when a figure missed its limit.
bool Run(const std::vector<std::string>& chosen, bool asJson) {
    std::map<std::string, Bench::Report> reports;
    for (const auto& [name, measure] : Bench::Benchmarks()) {
        if (!chosen.empty() && std::ranges::count(chosen, name) == 0) continue;
        measure(reports[name]);
        // The table grows as each benchmark finishes. JSON waits for the end, because the summary
        // figures come first in the object.
        if (!asJson) {
            for (const Bench::Figure& figure : reports[name]) Print(name, figure);
        }
    }
    const std::vector<Bench::Figure> summary = Summarise(reports);

    // The summary needs its own check, since its limits come from Summaries: a figure of 1.2 filed
    // under frame_over_replay breaks 1.15 even if it carries no limit itself.
    bool allHold = std::ranges::all_of(summary, &Bench::Figure::Holds);
    Json details = Json::object();
    for (const auto& [benchmark, report] : reports) {
        for (const Bench::Figure& figure : report) {
            allHold &= figure.Holds();
            // Keyed by name, so names must be unique within a benchmark; a repeated one would
            // replace the earlier entry.
            details[benchmark][figure.Name] = Describe(figure);
        }
    }
    if (asJson) {
        Json figures = Json::object();
        for (const Bench::Figure& figure : summary) figures[figure.Name] = figure.Value;
        figures["details"] = details;
        fmt::print("{}\n", figures.dump(2));
    } else {
        fmt::print("\n");
        for (const Bench::Figure& figure : summary) Print("", figure);
    }
    return allHold;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("Measures the game, and fails if a figure misses its limit.", "plimsor-bench");
    std::vector<std::string> chosen;
    bool asJson = false;
    std::string stage;
    std::string stageFolder;
    command.add_option("benchmarks", chosen, "Which to run; all by default")
        ->check(CLI::IsMember(&Bench::Benchmarks()));
    command.add_flag("--json", asJson, "Print one object: the summary figures, and every figure under \"details\"");
    // What a benchmark runs in a fresh process of its own, to time a launch or weigh the memory.
    command.add_option("--stage", stage)->group("")->check(CLI::IsMember(&Bench::Stages()));
    // An empty group name keeps an option out of the help text.
    command.add_option("--stage-data", stageFolder)->group("");
    Engine::Log::SetPrintedLevel(Engine::LogLevel::Warning);
    return Code::RunCommand(command, argc, argv, [&] {
        // A stage takes precedence: benchmark names and --json are then ignored. The lookup with
        // at() finds its entry because IsMember has already checked the name.
        if (!stage.empty()) {
            Bench::Stages().at(stage)(stageFolder);
            return 0;
        }
        return Run(chosen, asJson) ? 0 : 1;
    });
}
