/*
 * Turns the text of level lists into recipes, one for each line that describes a level.
 * `ReadLevelLists` walks the files and remembers the options of the latest `@with`;
 * `ReadLevelLine` gets a copy of them, adds the line's own words and takes out the options it
 * knows. The rest travel in the recipe for later steps to take, until `CheckAllTaken` throws for a
 * leftover. Repeated pictures are looked for last, across all the files together.
 */
#include "levels/level_list.h"

#include <fmt/ranges.h>

#include <ranges>

namespace Bake {
namespace {

constexpr int MostArrowsAllowed = 4000;

/// "emoji/red-apple" gives "red_apple", and "flat/red-apple" gives "flat_red_apple".
std::string NameOfPicture(std::string key) {
    if (key.starts_with("emoji/")) key.erase(0, key.find('/') + 1);
    std::ranges::replace_if(key, [](char letter) { return letter == '/' || letter == '-'; }, '_');
    return key;
}

Engine::HashSet<Code::LevelTag> ParseTags(const std::string& word, const Place& place) {
    Engine::HashSet<Code::LevelTag> tags;
    for (const std::string& name : Split(word, ",")) {
        const auto tag = Engine::ParseEnum<Code::LevelTag>(name);
        // The letter test keeps a number from passing as a tag, whatever `ParseEnum` makes of
        // digits.
        if (!tag || !std::isalpha(name.front())) throw ContentError(place, "there is no tag '{}'", name);
        tags.Add(*tag);
    }
    return tags;
}

void CheckPicturesDiffer(const std::vector<LevelRecipe>& recipes) {
    std::map<std::string, Place> used;
    for (const LevelRecipe& recipe : recipes) {
        // `emplace` leaves an earlier entry alone, so the error can name the first use.
        const auto [first, isNew] = used.emplace(recipe.Picture, recipe.Place);
        if (!isNew && !recipe.Picture.starts_with("flat/")) {
            throw ContentError(recipe.Place, "'{}' is already a level at {}:{}; `tools/pictures --unused` lists others",
                               recipe.Picture, first->second.File, first->second.Line);
        }
    }
}

}  // namespace

LevelRecipe ReadLevelLine(const WordLine& line, const std::string& list, LevelOptions options) {
    const auto& [place, words] = line;
    if (words.size() < 3) throw ContentError(place, "a level needs a picture, a size and tags");
    options.Place = place;
    // The line's own words come after the shared ones and `Add` overwrites, so `zoom=9` here beats
    // `zoom=12` from `@with`.
    for (const std::string& word : words | std::views::drop(3)) options.Add(word);

    LevelRecipe recipe{place, list};
    recipe.Picture = words[0];
    // Taken even when the line has an `id`, or a shared `prefix` would be left over and fail
    // `CheckAllTaken`.
    const std::string prefix = options.Take("prefix").value_or("level_");
    recipe.Id = options.Take("id").value_or(prefix + NameOfPicture(recipe.Picture));
    if (recipe.Id.empty() || recipe.Id.find(';') != std::string::npos) {
        throw ContentError(place, "'{}' cannot be an id", recipe.Id);
    }
    recipe.MostArrows = static_cast<int>(ParseNumber(words[1], place, 1, MostArrowsAllowed));
    recipe.Tags = ParseTags(words[2], place);
    recipe.Bundle = options.Take("bundle").value_or("");
    recipe.Options = std::move(options);
    return recipe;
}

void LevelOptions::Add(const std::string& word) {
    // A word without '=' is a flag, stored with an empty value. Only the first '=' divides:
    // "a=b=c" is "a" with the value "b=c".
    const auto equals = word.find('=');
    _values[word.substr(0, equals)] = equals == std::string::npos ? "" : word.substr(equals + 1);
}

std::optional<std::string> LevelOptions::Take(const std::string& name) {
    // Taking removes the option, so a second `Take` of the same name finds nothing.
    auto option = _values.extract(name);
    return option ? std::optional(std::move(option.mapped())) : std::nullopt;
}

float LevelOptions::TakeNumber(const std::string& name, float fallback, float min, float max) {
    // The range binds only a written value. The fallback may lie outside it, as the 0 for `zoom`
    // does, whose least is 1.
    const auto value = Take(name);
    return value ? ParseNumber(*value, Place, min, max) : fallback;
}

int LevelOptions::TakeCount(const std::string& name, int fallback) {
    return static_cast<int>(TakeNumber(name, static_cast<float>(fallback), 0, 1000));
}

void LevelOptions::CheckAllTaken() const {
    if (!_values.empty()) throw ContentError(Place, "this level has no option '{}'", _values.begin()->first);
}

std::string LevelOptions::Text() const {
    // The map is sorted by name, so reordering the words of a line does not change the cache key
    // that `BakeLevel` builds from this.
    return fmt::format("{}", _values);
}

std::vector<LevelRecipe> ReadLevelLists(const std::vector<SourceFile>& files) {
    std::vector<LevelRecipe> recipes;
    for (const SourceFile& file : files) {
        LevelOptions shared;
        for (const WordLine& line : file.Lines()) {
            if (line.Words.front() == "@with") {
                // Replaces the earlier options rather than adding to them; a bare `@with` clears
                // them.
                shared = {};
                for (const std::string& word : line.Words | std::views::drop(1)) shared.Add(word);
            } else {
                recipes.push_back(ReadLevelLine(line, file.Name, shared));
            }
        }
    }
    CheckPicturesDiffer(recipes);
    return recipes;
}

}  // namespace Bake
