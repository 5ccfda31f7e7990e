#pragma once

#include <map>
#include <optional>

#include "engine/core/dictionary.h"
#include "levels/data/level_tag.h"
#include "support/source_file.h"

namespace Bake {

/// The `name=value` words of a level. Whoever knows an option takes it; one that is left over is a mistake.
class LevelOptions {
public:
    Bake::Place Place;

    void Add(const std::string& word);
    std::optional<std::string> Take(const std::string& name);
    float TakeNumber(const std::string& name, float fallback, float min, float max);
    int TakeCount(const std::string& name, int fallback = 0);
    void CheckAllTaken() const;
    std::string Text() const;

private:
    std::map<std::string, std::string> _values;
};

/// One line of a level list.
struct LevelRecipe {
    Bake::Place Place;
    std::string List;
    std::string Id;
    std::string Picture;
    int MostArrows = 0;
    Engine::HashSet<Code::LevelTag> Tags;
    std::string Bundle;
    LevelOptions Options;
};

/// A line of a list, with the options that it is given from outside it.
LevelRecipe ReadLevelLine(const WordLine& line, const std::string& list, LevelOptions options);

/// Throws for a wrong line, and for a picture that is used twice outside the calendar's set.
std::vector<LevelRecipe> ReadLevelLists(const std::vector<SourceFile>& files);

}  // namespace Bake
