/*
 * Derives tables from the finished levels: difficulty, estimated win rate, levels by tag, and the
 * named lists that records can refer to. A level's cell count picks its difficulty band, and the
 * band with the size and wave count gives the rate. The tables go to the output, while the lists
 * are only returned, for the step that bakes the records.
 */
#include "level_tables.h"

#include <nlohmann/json.hpp>

#include "engine/core/serialize.h"

namespace Bake {
namespace {

using Engine::Dictionary;
using Engine::List;

/// The levels with more than `Min` and up to `Max` cells.
struct Band {
    int Difficulty = 0;
    int Min = 0;
    int Max = 800;

    RECORD(Difficulty, Min, Max);
};

struct Bands {
    int DefaultDifficulty = 0;
    List<Band> DifficultyParams;

    RECORD(DefaultDifficulty, DifficultyParams);

    // The lower bound is exclusive, so bands can share a border: with 0 to 100 and 100 to 200, a
    // level of 100 cells is in the first. Where bands overlap the last one wins. A level outside
    // them all gets the default difficulty with the range 0 to 800.
    Band Of(int cells) const {
        const auto fitting =
            DifficultyParams.Where([&](const Band& band) { return band.Min < cells && cells <= band.Max; });
        return fitting.IsEmpty() ? Band{DefaultDifficulty} : fitting.Last();
    }
};

Bands ReadBands(const Bakery& bakery) {
    const Path path = bakery.Project / "assets/configs/GameDifficultyConfig.json";
    // Without the config there are no bands, and each level gets difficulty 0.
    if (!exists(path)) return {};
    const SourceFile file{path, "", ReadFile(path)};
    try {
        return Engine::FromJson<Bands>(ParseJson(file).dump());
    } catch (const Engine::JsonError& error) {
        throw ContentError(file.Start(), "{}", error.what());
    }
}

/// In hundredths of a percent. Each band has its own share of the range, so a harder band always has lower rates.
/// Within it, a level is harder the larger it is, and the more waves it takes for its size.
int EstimateWinRate(const LevelSummary& level, const Band& band, int bandCount) {
    constexpr float Easiest = 9800;
    constexpr float Hardest = 2300;
    const auto cells = static_cast<float>(level.Cells);
    const float size = Engine::InverseLerp(static_cast<float>(band.Min), static_cast<float>(band.Max), cells);
    const float depth = Engine::InverseLerp(0.15f, 0.45f, static_cast<float>(level.Waves) / cells);
    // The two weights add up to 0.95, less than the step of 1 between bands. Take 150 cells and 45
    // waves in the band 100 to 200 with difficulty 1 of 4 bands: size and depth are both 0.5,
    // hardness is 1.475, and the rate is 9800 - 7500 * 0.36875, rounded to 7034.
    const float hardness = static_cast<float>(band.Difficulty) + 0.55f * size + 0.4f * depth;
    // At least one band is assumed, since the count is zero when there is no config.
    return Engine::RoundToInt(Engine::Lerp(Easiest, Hardest, hardness / static_cast<float>(std::max(bandCount, 1))));
}

}  // namespace

void BakeLevelTables(Bakery& bakery, const std::vector<BakedLevel>& levels) {
    const Bands bands = ReadBands(bakery);
    std::string difficulties;
    std::string winRates;
    Dictionary<Code::LevelTag, List<std::string>> tagsLevels;
    for (const auto& [recipe, summary, file] : levels) {
        const Band band = bands.Of(summary.Cells);
        // Ids and values alternate in one flat row, as in "a;1;b;2;".
        difficulties += fmt::format("{};{};", recipe.Id, band.Difficulty);
        winRates += fmt::format("{};{};", recipe.Id, EstimateWinRate(summary, band, bands.DifficultyParams.Count()));
        for (const Code::LevelTag tag : recipe.Tags) tagsLevels[tag].Add(recipe.Id);
    }

    const Place place{(bakery.Project / "assets/levels").string()};
    const std::string tags = fmt::format(R"({{"TagsLevels":{}}})", Engine::ToJson(tagsLevels));
    bakery.Output.Add("LevelDifficultyInfo", bakery.Cache.Store(difficulties, ".txt"), place);
    bakery.Output.Add("WinRates", bakery.Cache.Store(winRates, ".txt"), place);
    bakery.Output.Add("LevelTagsConfig", bakery.Cache.Store(tags, ".json"), place, {.Labels = {"Config"}});
}

NamedLists ListsOf(const std::vector<BakedLevel>& levels) {
    NamedLists lists;
    std::map<std::string, List<std::string>> idsByList;
    for (const auto& [recipe, summary, file] : levels) {
        // Ids keep the order of the levels, and a reference with a range such as [0:10] depends on
        // that order.
        idsByList[recipe.List].Add(recipe.Id);
        // A level without hard secrets gets no list, so a record that refers to one fails with an
        // error.
        if (!summary.HardSecrets.IsEmpty()) lists["hard-secrets/" + recipe.Id] = Engine::ToJson(summary.HardSecrets);
    }
    for (const auto& [list, ids] : idsByList) lists["levels/" + list] = Engine::ToJson(ids);
    return lists;
}

}  // namespace Bake
