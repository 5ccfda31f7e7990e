#include <CLI/CLI.hpp>

#include "contact_sheet.h"
#include "level_tables.h"
#include "pictures/clips.h"
#include "sounds/sounds.h"

namespace Bake {
namespace {

struct Options {
    Path Project;
    Path Packages;
    Path Cache;
    Path Out;
    std::string Sheet;
    std::string List;
    std::vector<std::string> Words;
    bool Unused = false;
};

void BakeAll(Bakery& bakery, const Path& out) {
    PictureUses uses = FindPictureUses(bakery);
    BakeFonts(bakery);
    BakeTexts(bakery);
    BakeArt(bakery);
    BakeClips(bakery);
    const std::vector<BakedLevel> levels = BakeLevels(bakery, uses);
    BakeLevelTables(bakery, levels);
    BakeSetPictures(bakery, uses);
    BakeSounds(bakery);
    BakeRecords(bakery, ListsOf(levels));
    bakery.Output.Write(out, bakery.Cache);
}

void DrawLevels(Bakery& bakery, const Options& options) {
    PictureUses uses;
    BakeClips(bakery);
    std::vector<BakedLevel> levels = BakeLevels(bakery, uses);
    std::erase_if(levels, [&](const BakedLevel& level) { return !level.Recipe.List.starts_with(options.List); });
    DrawLevelSheet(bakery, levels, options.Sheet);
}

void FindPictures(const Bakery& bakery, const Options& options) {
    std::vector<std::string> keys;
    for (const std::string& word : options.Words)
        std::ranges::move(bakery.Pictures.Search(word), std::back_inserter(keys));
    if (options.Unused) {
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
    CLI::App program("Turns what is authored under assets/ into what the game loads.");
    program.set_config("--config", "", "A file of these options; the build writes bake.ini");
    program.add_option("--project", options.Project, "The folder with src/ and assets/")->required();
    program.add_option("--packages", options.Packages, "The npm packages of the art and the font")->required();
    program.add_option("--cache", options.Cache, "Where finished work is kept")->required();
    program.add_option("--out", options.Out, "The folder to bake into")->required();

    CLI::App* levels = program.add_subcommand("levels", "Draws a contact sheet of levels");
    levels->add_option("sheet", options.Sheet, "The PNG to write")->required();
    levels->add_option("list", options.List, "Only the lists whose names start so");
    CLI::App* pictures = program.add_subcommand("pictures", "Finds pictures by name or category");
    pictures->add_option("words", options.Words, "Part of a key, or a category such as animals or food")->required();
    pictures->add_flag("--unused", options.Unused, "Only those that are not a level yet");
    pictures->add_option("--sheet", options.Sheet, "Also draw them into this PNG");
    CLI11_PARSE(program, argc, argv);

    try {
        Bake::Bakery bakery(options.Project, options.Packages, options.Cache);
        if (*levels) {
            DrawLevels(bakery, options);
        } else if (*pictures) {
            FindPictures(bakery, options);
        } else {
            Bake::BakeAll(bakery, options.Out);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
