/*
 * Command line of the baker. Without a subcommand it bakes everything into the output folder;
 * `levels`, `pictures` and `shots` draw contact sheets or search pictures instead, and do not
 * write the baked output. One `Options` is filled by the parser and handed to whichever task was
 * chosen. Errors thrown by a task end up in `main`, which prints them and returns 1.
 */
#include <CLI/CLI.hpp>
#include <ctime>

#include "calendar.h"
#include "contact_sheet.h"
#include "level_tables.h"
#include "pictures/clips.h"
#include "sounds/sounds.h"

namespace Bake {
namespace {

// Shared by all the subcommands: `Sheet` is the target of each of them, and `Words` holds search
// words for `pictures` but file names for `shots`.
struct Options {
    Path Project;
    Path Packages;
    Path Cache;
    Path Out;
    std::string Sheet;
    std::string List;
    std::vector<std::string> Words;
    bool Unused = false;
    std::string Today;
};

/// The day of the bake, in UTC, unless the options name one.
Engine::DateTime Today(const Options& options) {
    if (options.Today.empty()) return Engine::DateTime::FromUnix(std::time(nullptr)).Date();
    int year = 0;
    int month = 0;
    int day = 0;
    // Both tests are needed: `sscanf` only proves that three numbers were read, not that they form
    // a date.
    if (std::sscanf(options.Today.c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3 ||
        !Engine::DateTime::IsValid(year, month, day))
        throw std::runtime_error("--today takes a date such as 2027-05-07");
    return {year, month, day};
}

void BakeAll(Bakery& bakery, const Options& options) {
    // Read first because its levels are baked along with those of the lists.
    const Calendar calendar = ReadCalendar(bakery, Today(options));
    PictureUses uses = FindPictureUses(bakery);
    BakeFonts(bakery);
    BakeTexts(bakery);
    BakeArt(bakery);
    // Has to precede the levels, since `BakeClipOf` throws for a clip that the output does not
    // have yet.
    BakeClips(bakery);
    const std::vector<BakedLevel> levels = BakeLevels(bakery, uses, calendar.Levels);
    BakeLevelTables(bakery, levels);
    // Waits for `BakeLevels`, which adds its pictures to `uses` and clears the bundle of those
    // shared between bundles.
    BakeSetPictures(bakery, uses);
    BakeSounds(bakery);
    NamedLists lists = ListsOf(levels);
    BakeCalendar(bakery, calendar, lists);
    BakeRecords(bakery, lists);
    // Comes last: it lays out only what the steps above have added, and reads the assets without a
    // lock, so no job may still be adding.
    bakery.Output.Write(options.Out, bakery.Cache);
}

void DrawLevels(Bakery& bakery, const Options& options) {
    // `BakeLevels` needs somewhere to put the uses, but a sheet has no need of them.
    PictureUses uses;
    // Needed even for a sheet, as levels may name clips that must already be in the output.
    BakeClips(bakery);
    std::vector<BakedLevel> levels = BakeLevels(bakery, uses, ReadCalendar(bakery, Today(options)).Levels);
    // Filters after baking, so a mistake in another list still stops the sheet. With no list given
    // the prefix is empty, and each level stays.
    std::erase_if(levels, [&](const BakedLevel& level) { return !level.Recipe.List.starts_with(options.List); });
    DrawLevelSheet(bakery, levels, options.Sheet);
}

void FindPictures(const Bakery& bakery, const Options& options) {
    std::vector<std::string> keys;
    for (const std::string& word : options.Words)
        std::ranges::move(bakery.Pictures.Search(word), std::back_inserter(keys));
    if (options.Unused) {
        // Only the lists under `assets/levels` count as use here; the calendar's levels are not
        // looked at.
        for (const LevelRecipe& level : ReadLevelLists(bakery.Read("assets/levels", {".txt"})))
            std::erase(keys, level.Picture);
    }
    for (const std::string& key : keys) fmt::print("{}\n", key);
    if (!options.Sheet.empty()) DrawPictureSheet(bakery, keys, options.Sheet);
}

}  // namespace
}  // namespace Bake

int main(int argc, char** argv) {
    Bake::Options options;
    CLI::App program("Turns what is authored under assets/ into what the game loads.", "plimsor-bake");
    program.set_config("--config", "", "A file of these options; the build writes bake.ini");
    // The four folders are required for the subcommands too, but the file given to `--config` can
    // supply them.
    program.add_option("--project", options.Project, "The folder with src/ and assets/")->required();
    program.add_option("--packages", options.Packages, "The npm packages of the art and the font")->required();
    program.add_option("--cache", options.Cache, "Where finished work is kept")->required();
    program.add_option("--out", options.Out, "The folder to bake into")->required();
    program.add_option("--today", options.Today, "The day of the bake, which the calendar's months are around");

    CLI::App* levels = program.add_subcommand("levels", "Draws a contact sheet of levels");
    levels->add_option("sheet", options.Sheet, "The PNG to write")->required();
    levels->add_option("list", options.List, "Only the lists whose names start so");
    CLI::App* pictures = program.add_subcommand("pictures", "Finds pictures by name or category");
    pictures->add_option("words", options.Words, "Part of a key, or a category such as animals or food")->required();
    pictures->add_flag("--unused", options.Unused, "Only those that are not a level yet");
    pictures->add_option("--sheet", options.Sheet, "Also draw them into this PNG");
    CLI::App* shots = program.add_subcommand("shots", "Draws a contact sheet of screenshots");
    shots->add_option("sheet", options.Sheet, "The PNG to write")->required();
    shots->add_option("shots", options.Words, "The PNG files to draw, in order")->required();
    // Returns from `main` by itself for wrong arguments and for `--help`, so nothing below runs
    // then.
    CLI11_PARSE(program, argc, argv);

    try {
        // Handled before the bakery is made, because a sheet of screenshots needs only the files
        // named.
        if (*shots) {
            Bake::DrawShotSheet(options.Words, options.Sheet);
            return 0;
        }
        // Made inside the `try`, so that a failure to set it up is also printed and returns 1.
        Bake::Bakery bakery(options.Project, options.Packages, options.Cache);
        if (*levels) {
            DrawLevels(bakery, options);
        } else if (*pictures) {
            FindPictures(bakery, options);
        } else {
            Bake::BakeAll(bakery, options);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
