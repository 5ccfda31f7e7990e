#include "pictures/sprites.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <span>
#include <string_view>

#include "pictures/atlas.h"
#include "pictures/edges.h"
#include "support/jobs.h"

namespace Bake {
namespace {

constexpr int LargestAtlasSprite = 320;
// The small sprites of a folder share one atlas, except in folders whose screens draw a few of them at a time, where a
// screen would decode and upload the whole atlas for one sprite. A medal's progress shows one medal, whose stages are
// named for it and end in their number: each medal gets a page of its own. The calendar shows this month's cup and a
// win the player's league: each of those gets a page of its own. The screens that show them all draw a batch for each
// page instead of one. Within a folder, a sprite whose root names a `data-page` shares that page with the others that
// name it instead of the folder's: a level draws its skin's sprites and those of its own kind, not every skin's.
enum class Paging { ByFolder, ByFamily, BySprite };

Paging PagingOf(std::string_view folder) {
    if (folder == "medals") return Paging::ByFamily;
    if (folder == "cups" || folder == "leagues") return Paging::BySprite;
    return Paging::ByFolder;
}

/// The sprite's name without the number of its stage: "medals/sets_2" is of the family "medals/sets".
std::string_view Family(std::string_view name) {
    const auto digits = name.find_last_not_of("0123456789");
    if (digits == std::string_view::npos || digits + 1 == name.size() || name[digits] != '_') return name;
    return name.substr(0, digits);
}

std::string PageOf(const SourceFile& svg) {
    const Path folder = svg.Path.parent_path();
    switch (PagingOf(folder.filename().string())) {
        case Paging::ByFamily: return std::string(Family(svg.Name));
        case Paging::BySprite: return svg.Name;
        case Paging::ByFolder: break;
    }
    const auto page = RootAttribute(svg, "data-page");
    if (!page) return folder.string();
    if (page->empty() || page->find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
        throw ContentError(svg.Start(), "data-page takes a name of small letters, digits and underscores");
    return folder.string() + "#" + *page;
}

void FindUsesIn(const SourceFile& file, const std::string& prefix, PictureUses& uses) {
    constexpr auto NameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_ ";
    const std::string& text = file.Text;
    const std::string opening = '"' + prefix;
    for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
        const auto name = at + opening.size();
        const auto end = text.find_first_not_of(NameCharacters, name);
        if (end != std::string::npos && end > name && text[end] == '"')
            uses.try_emplace(text.substr(at + 1, end - at - 1), file.PlaceAt(at));
    }
}

/// Exactly `Count` numbers; one number stands for all of them.
template <std::size_t Count>
void ReadNumbers(const SourceFile& svg, std::string_view attribute, std::span<float, Count> numbers) {
    const auto text = RootAttribute(svg, attribute);
    if (!text) return;
    const auto words = Split(*text, " ,");
    if (words.size() != 1 && words.size() != Count)
        throw ContentError(svg.Start(), "{} takes {} numbers, or one for all", attribute, Count);
    for (std::size_t i = 0; i < Count; ++i) numbers[i] = ParseNumber(words[i % words.size()], svg.Start(), -4096, 4096);
}

Engine::CatalogSprite WholeTexture(const Picture& picture) {
    return {.TextureSize = {picture.Width, picture.Height}, .Rect = {0, 0, picture.Width, picture.Height}};
}

struct Art {
    std::string Key;
    Bake::Picture Picture;
    Engine::CatalogSprite Sprite;
};

Art ReadArt(const Bakery& bakery, const SourceFile& svg) {
    Art art{svg.Name, bakery.Pictures.Compose(svg), {}};
    art.Sprite = WholeTexture(art.Picture);
    ReadNumbers(svg, "data-border", std::span(art.Sprite.Border));
    ReadNumbers(svg, "data-pivot", std::span(art.Sprite.Pivot));
    ReadNumbers(svg, "data-pixels-per-unit", std::span<float, 1>(&art.Sprite.PixelsPerUnit, 1));
    art.Sprite.Repeats = RootAttribute(svg, "data-tiled") == "true";
    return art;
}

/// The sides at which the picture's art is cut off by its frame, found once for each drawing of it, but for those that
/// `meets` names: a piece that joins its neighbours there, as a track's tile or a wave does.
void FindCut(Bakery& bakery, const Picture& picture, const std::string& key, const Place& place, EdgeCuts& cuts,
             std::string_view meets = {}) {
    const Path found = bakery.Cache.Get({Fingerprint::Pictures, "edge cut", picture.Identity}, ".txt",
                                        [&] { return FindEdgeCut(picture.Render()).Sides(); });
    const std::vector<std::string> allowed = Split(meets, " ,");
    std::string sides;
    for (const std::string& side : Split(ReadFile(found), " ,")) {
        if (std::ranges::find(allowed, side) != allowed.end()) continue;
        sides += (sides.empty() ? "" : ", ") + side;
    }
    if (!sides.empty()) cuts.Add(place, key, sides);
}

Path BakeTexture(Bakery& bakery, const Picture& picture) {
    return bakery.Cache.Get({Fingerprint::Pictures, picture.Identity}, ".webp",
                            [&] { return EncodeWebp(picture.Render()); });
}

/// The sprite with `PlainCentreLevels` found, on a texture of that size. Only a nine-slice stretches its centre.
Engine::CatalogSprite WithPlainCentre(Bakery& bakery, const Art& art, std::array<int, 2> textureSize) {
    Engine::CatalogSprite sprite = art.Sprite;
    if (std::ranges::all_of(sprite.Border, [](float side) { return side == 0; })) return sprite;
    const int mostLevels = AlignedLevels(textureSize[0], textureSize[1]);
    const std::string borders = fmt::format("{} {}", fmt::join(sprite.Border, " "), mostLevels);
    const Path found =
        bakery.Cache.Get({Fingerprint::Pictures, "plain centre", art.Picture.Identity, borders}, ".txt", [&] {
            const Image image = art.Picture.Render();
            return std::to_string(PlainCentreLevels(image, sprite.Border, mostLevels));
        });
    sprite.PlainCentreLevels = std::stoi(ReadFile(found));
    return sprite;
}

void BakeAlone(Bakery& bakery, const Art& art) {
    bakery.Output.Add(art.Key, BakeTexture(bakery, art.Picture), art.Picture.Place,
                      {.Sprite = WithPlainCentre(bakery, art, art.Sprite.TextureSize)});
}

void BakeAtlas(Bakery& bakery, const std::vector<Art>& arts, const Atlas& atlas) {
    std::string identity;
    for (const AtlasSlot& slot : atlas.Slots) identity += arts[slot.Index].Picture.Identity;
    const Path file = bakery.Cache.Get({Fingerprint::Pictures, "atlas", AtlasLayout(atlas), identity}, ".webp", [&] {
        Image page(atlas.Width, atlas.Height);
        for (const AtlasSlot& slot : atlas.Slots) DrawIntoAtlas(page, slot, arts[slot.Index].Picture.Render());
        return EncodeWebp(page);
    });

    for (const AtlasSlot& slot : atlas.Slots) {
        const Art& art = arts[slot.Index];
        Engine::CatalogSprite sprite = WithPlainCentre(bakery, art, {atlas.Width, atlas.Height});
        sprite.TextureSize = {atlas.Width, atlas.Height};
        sprite.Rect = {slot.X, slot.Y, art.Picture.Width, art.Picture.Height};
        bakery.Output.Add(art.Key, file, art.Picture.Place, {.Sprite = sprite});
    }
}

void BakeTogether(Bakery& bakery, const std::vector<Art>& arts) {
    std::vector<std::array<int, 2>> sizes;
    sizes.reserve(arts.size());
    for (const Art& art : arts) sizes.push_back(art.Sprite.TextureSize);
    for (const Atlas& atlas : PackAtlases(sizes)) BakeAtlas(bakery, arts, atlas);
}

}  // namespace

PictureUses FindPictureUses(const Bakery& bakery) {
    PictureUses uses;
    for (const auto folder : {"src", "assets", "tools/drive"}) {
        for (const SourceFile& file : bakery.Read(folder, {".h", ".cpp", ".inc", ".json", ".txt"})) {
            for (const std::string& prefix : bakery.Pictures.SetPrefixes()) FindUsesIn(file, prefix, uses);
        }
    }
    return uses;
}

void BakeSetPictures(Bakery& bakery, const PictureUses& uses) {
    const std::vector<std::pair<std::string, PictureUse>> list(uses.begin(), uses.end());
    EdgeCuts cuts;
    RunJobs("pictures", list.size(), [&](std::size_t index) {
        const auto& [key, use] = list[index];
        const Picture picture = bakery.Pictures.Find(key, use.Place);
        bakery.Output.Add(key, BakeTexture(bakery, picture), use.Place,
                          {.Bundle = use.Bundle, .Sprite = WholeTexture(picture)});
        // Interface glyphs are drawn on a grid that their strokes may reach; the other sets are pictures.
        if (!key.starts_with("glyph/")) FindCut(bakery, picture, key, use.Place, cuts);
    });
    cuts.Check();
}

void BakeArt(Bakery& bakery) {
    std::vector<std::function<void()>> jobs;
    std::map<std::string, std::vector<Art>> smallByPage;
    for (const SourceFile& svg : bakery.Pictures.Art()) {
        Art art = ReadArt(bakery, svg);
        if (art.Sprite.Repeats || std::max(art.Picture.Width, art.Picture.Height) > LargestAtlasSprite) {
            jobs.push_back([&bakery, art] { BakeAlone(bakery, art); });
            continue;
        }
        smallByPage[PageOf(svg)].push_back(std::move(art));
    }
    for (const auto& [page, arts] : smallByPage) jobs.push_back([&] { BakeTogether(bakery, arts); });
    EdgeCuts cuts;
    for (const SourceFile& svg : bakery.Pictures.Art()) {
        jobs.push_back([&bakery, &svg, &cuts] {
            const Art art = ReadArt(bakery, svg);
            const bool framed = std::ranges::any_of(art.Sprite.Border, [](float side) { return side != 0; });
            if (framed || art.Sprite.Repeats) return;
            FindCut(bakery, art.Picture, art.Key, svg.Start(), cuts,
                    RootAttribute(svg, "data-meets-frame").value_or(""));
        });
    }
    RunJobs("art", jobs.size(), [&](std::size_t index) { jobs[index](); });
    cuts.Check();
}

}  // namespace Bake
