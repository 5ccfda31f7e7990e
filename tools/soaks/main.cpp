/*
 * Turns the command line into one Soak::RunOptions that the five subcommands share, then passes it
 * to the run of the chosen subcommand and returns that run's result as the exit status. Parsing
 * and running have separate try blocks: a ParseError ends in the parser's own message and code,
 * while an exception out of a run is printed and gives 2.
 */
#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "soaks/soak.h"

int main(int argc, char** argv) {
    CLI::App command("Plays the game for a long time, or in bad weather, and prints what went wrong.", "plimsor-soak");
    // Exactly one subcommand must be given, which is why the last return below can take fuzz
    // without asking whether it was parsed.
    command.require_subcommand(1);
    Soak::RunOptions options;
    command.add_flag("--short", options.Short, "The brief run of the continuous integration");
    command.add_option("--seed", options.Seed, "Decides every choice of the run");
    command.add_option("--length", options.Length, "Days, inputs, kills, levels or seconds, in place of the run's own");

    CLI::App* days = command.add_subcommand("days", "Daily play from a new install: 60 days, every event and offer");
    CLI::App* monkey = command.add_subcommand("monkey", "A million random inputs, from an early and a late save");
    monkey->add_option("--jobs", options.Jobs, "Processes that share the inputs, each with a seed of its own")
        ->check(CLI::Range(1, 64));
    monkey->add_option("--save", options.Save, "Only the inputs from the early or the late save")
        ->check(CLI::IsMember({"early", "late"}));
    CLI::App* kills = command.add_subcommand("kills", "500 kills at random moments, and a start after each");
    kills
        ->add_option("--replay", options.Replay,
                     "Plays a failed life again from its folder, with its seed, and takes commands there")
        ->check(CLI::ExistingDirectory);
    CLI::App* weather =
        command.add_subcommand("weather", "Failing stand-ins, a read-only and a full data folder, clock jumps");
    CLI::App* fuzz = command.add_subcommand("fuzz", "Ten minutes of fuzzing for each reader of outside bytes");
    fuzz->add_option("--target", options.Target, "saves, patches, rewards, levels or bundles; all by default");
    fuzz->add_option("--replay", options.Replay, "Runs one case again")->check(CLI::ExistingFile);
    fuzz->add_option("--work", options.Work, "Where the cases are kept");
    for (CLI::App* run : {days, monkey, kills, weather, fuzz}) {
        // Hands options that a subcommand doesn't know up to the command, so that "monkey --seed
        // 7" works as "--seed 7 monkey" does. The replay lines that Report::Finish prints put
        // --seed after the run's name and need this.
        run->fallthrough();
    }

    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for --help arrives here too, as a ParseError whose exit code is 0.
        return command.exit(error);
    }
    // What the game logs goes to standard error, for the record; the figures go to standard output.
    Engine::Log::SetPrintedLevel(Engine::LogLevel::Warning);
    try {
        if (days->parsed()) return Soak::RunDays(options);
        if (monkey->parsed()) return Soak::RunMonkey(options);
        if (kills->parsed()) return Soak::RunKills(options);
        if (weather->parsed()) return Soak::RunWeather(options);
        return Soak::RunFuzz(options, argv[0]);
    } catch (const std::exception& error) {
        std::cerr << "plimsor-soak: " << error.what() << std::endl;
        // Kept apart from 1, which Report::Finish gives when a run ended with failures.
        return 2;
    }
}
