/*
 * Bakes level recipes into JSON assets, in parallel and through the cache. `BakeLevel` finds the
 * picture, settles the clip and asks the cache for a summary; the work behind it is `MakeLevel`,
 * which fills a draft, lets the chosen kind of board complete it and stores the level. The summary
 * then leads to the level's file, which is registered in the output. Once the jobs are done,
 * `BakeLevels` records on one thread which bundle each picture belongs to.
 */
#include "levels/levels.h"

#include "engine/assets/checksum.h"
#include "engine/core/serialize.h"
#include "levels/picture_grid.h"
#include "pictures/clips.h"
#include "support/jobs.h"

namespace Bake {
namespace {

/// What the option `kind=` can name.
const std::map<std::string, void (*)(LevelDraft&)> BoardKinds = {
    {"arrows", MakeArrowBoard},
    {"lines", MakeLinesBoard},
};

int SeedOf(const std::string& id, int variant) {
    // Seven hexadecimal digits are 28 bits, at most 268435455, which fits an `int` with room for
    // the seeds that the Lines board counts up from here. Eight could make `stoi` throw.
    return std::stoi(Engine::Checksum(fmt::format("{} {}", id, variant)).substr(0, 7), nullptr, 16);
}

void ReadCommonOptions(LevelOptions& options, Code::LevelData& level) {
    level.IsCollectionsLevel = options.Take("collection").has_value();
    level.Video = Engine::VideoClip(options.Take("clip").value_or(""));
    level.Alphaclip = static_cast<std::uint8_t>(options.TakeNumber("alphaclip", level.Alphaclip, 1, 254));
    level.Saturation = options.TakeNumber("saturation", level.Saturation, 0, 4);
    // A written zoom is at least 1, so 0 can only mean that none was given, and `FitStartZoom` may
    // choose one.
    level.StartZoom = options.TakeNumber("zoom", 0, 1, 200);
    level.CustomStartZoom = level.StartZoom > 0;
}

/// A board that is small enough to tap as a whole is played in full view; on a larger one the game zooms in. A small
/// one opens as close as a pinch may draw it in, so that its tiles are of a size to play with rather than islands in
/// an empty screen.
void FitStartZoom(Code::LevelData& level) {
    constexpr float CellsAcrossPerZoom = 0.92f;
    constexpr float CellsUpPerZoom = 1.3f;
    constexpr float Closest = 6;
    constexpr float Farthest = 18;
    // A board of 10 by 10 gives 11.2 / 0.92 = 12.2 across and 11 / 1.3 = 8.5 up, so it opens at
    // 12.2. One of 4 by 4 is held at 6, and one 16 wide needs 18.7, over the limit, so it gets no
    // zoom here.
    const float zoom =
        std::max({(level.Width + 1.2f) / CellsAcrossPerZoom, (level.Height + 1) / CellsUpPerZoom, Closest});
    if (level.CustomStartZoom || level.IsLinesLevel() || zoom > Farthest) return;
    level.CustomStartZoom = true;
    level.StartZoom = zoom;
}

LevelSummary MakeLevel(Bakery& bakery, const LevelRecipe& recipe, const Picture& picture) {
    if (picture.Width != picture.Height || picture.Width < 128) {
        throw ContentError(recipe.Place, "a level's picture is a square of 128 pixels or more");
    }
    LevelDraft draft{recipe, picture.Render()};
    // Refers to the draft's own copy, so what is taken here and by the board function counts for
    // `CheckAllTaken`, while the caller's recipe keeps its options.
    LevelOptions& options = draft.Recipe.Options;
    draft.Seed = SeedOf(recipe.Id, options.TakeCount("seed"));
    draft.Level.id = recipe.Id;
    draft.Level.Tags = recipe.Tags;
    draft.Level.MainSprite = draft.Level.CollectionsSprite = Engine::Sprite(recipe.Picture);
    ReadCommonOptions(options, draft.Level);

    const std::string kind = options.Take("kind").value_or("arrows");
    if (!BoardKinds.contains(kind)) throw ContentError(recipe.Place, "there is no kind of board '{}'", kind);
    BoardKinds.at(kind)(draft);
    // Has to follow the board function, which sets the width and height that this reads. The check
    // for leftovers also waits for it, since a board may take options of its own.
    FitStartZoom(draft.Level);
    options.CheckAllTaken();
    draft.Summary.File = bakery.Cache.Store(Engine::ToJson(draft.Level), ".json").filename();
    return draft.Summary;
}

/// A `motion=` becomes the `clip=` that is baked from it.
void BakeClipOf(Bakery& bakery, LevelRecipe& recipe) {
    // Both options are taken out, and a motion wins over a clip. The result goes back as a plain
    // `clip=`, which `ReadCommonOptions` takes later.
    std::optional<std::string> clip = recipe.Options.Take("clip");
    if (const auto motion = recipe.Options.Take("motion")) {
        clip = BakeMotion(bakery, *motion, recipe.Picture, recipe.Id, recipe.Bundle, recipe.Place);
    }
    if (!clip) return;
    if (!bakery.Output.Has(*clip)) throw ContentError(recipe.Place, "there is no clip '{}'", *clip);
    recipe.Options.Add("clip=" + *clip);
}

BakedLevel BakeLevel(Bakery& bakery, LevelRecipe recipe) {
    const Picture picture = bakery.Pictures.Find(recipe.Picture, recipe.Place);
    // Must come before the line below is composed, so that the cache key holds the final clip
    // name.
    BakeClipOf(bakery, recipe);
    // The bundle is left out because it goes only into the catalog entry: moving a level to
    // another bundle does not change its key.
    const std::string line = fmt::format("{} {} {} {} {}", recipe.Id, recipe.Picture, recipe.MostArrows,
                                         Engine::ToJson(recipe.Tags), recipe.Options.Text());
    const Path summaryFile = bakery.Cache.Get({Fingerprint::Levels, picture.Identity, line}, ".summary",
                                              [&] { return Engine::ToJson(MakeLevel(bakery, recipe, picture)); });

    const auto summary = Engine::FromJson<LevelSummary>(ReadFile(summaryFile));
    // The summary holds just a file name; the level is looked for in the summary's own folder.
    const Path file = summaryFile.parent_path() / summary.File;
    bakery.Output.Add(recipe.Id, file, recipe.Place, {.Labels = {"LevelData"}, .Bundle = recipe.Bundle});
    return {std::move(recipe), summary, file};
}

}  // namespace

void LevelDraft::LayOutCells() {
    const PictureGrid grid = PictureGrid::WithAtMost(Recipe.MostArrows, Picture, Level.Alphaclip);
    // Also reached when each filled cell stood alone and was dropped. `LayOut` needs at least one.
    if (grid.FilledCount() == 0) throw ContentError(Recipe.Place, "at this size the picture covers no cell");
    grid.LayOut(Level);
}

std::vector<BakedLevel> BakeLevels(Bakery& bakery, PictureUses& uses, const std::vector<LevelRecipe>& more) {
    std::vector<LevelRecipe> recipes = ReadLevelLists(bakery.Read("assets/levels", {".txt"}));
    recipes.insert(recipes.end(), more.begin(), more.end());
    // Sized beforehand so that each job writes only its own slot, without a lock, and the results
    // keep the order of the recipes.
    std::vector<BakedLevel> levels(recipes.size());
    RunJobs("levels", recipes.size(), [&](std::size_t index) { levels[index] = BakeLevel(bakery, recipes[index]); });

    for (const LevelRecipe& recipe : recipes) {
        if (!bakery.Pictures.IsFromSet(recipe.Picture)) continue;
        // A picture travels in its level's bundle, unless something outside that bundle shows it too.
        PictureUse& use = uses.try_emplace(recipe.Picture, recipe.Place, recipe.Bundle).first->second;
        // Once cleared it stays empty: after bundles "a" and "b", a third level in "a" differs
        // from "" and clears it again.
        if (use.Bundle != recipe.Bundle) use.Bundle.clear();
    }
    return levels;
}

}  // namespace Bake
