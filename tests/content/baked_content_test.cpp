#include <nlohmann/json.hpp>
#include <set>

#include "content/data/level_collection.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/catalog.h"
#include "engine/world/video_player.h"
#include "support/engine_test.h"
#include "support/level_checks.h"

using namespace Code;

namespace {

using BakedContent = EngineTest;

Json ReadJson(const std::string& key) {
    return Json::parse(AssetFiles::Read(key));
}

Dictionary<std::string, int> ReadTable(const std::string& key) {
    Dictionary<std::string, int> table;
    std::istringstream text(AssetFiles::Read(key));
    for (std::string id, value; std::getline(text, id, ';') && std::getline(text, value, ';');)
        table.Set(id, std::stoi(value));
    return table;
}

TEST_F(BakedContent, EveryLevelCanBeClearedAndHasItsPicture) {
    const List<std::string> ids = AssetFiles::KeysWithLabel("LevelData");
    EXPECT_GE(ids.Count(), 333);
    for (const std::string& id : ids) {
        const Ref<LevelData> level = ReadAsset<LevelData>(id);
        if (!level->IsLinesLevel()) ExpectSoundLevel(*level);
        EXPECT_GE(level->MainSprite.PixelSize().x, 256) << id;
        EXPECT_TRUE(!level->Video || level->Video.Length() > 0) << id;
    }
}

TEST_F(BakedContent, TheGalleryClimbsThroughTheBandsAndTheTablesAgree) {
    const Json bands = ReadJson("GameDifficultyConfig").at("DifficultyParams");
    const auto difficulties = ReadTable("LevelDifficultyInfo");
    const auto winRates = ReadTable("WinRates");
    const auto gallery = ReadJson("GameConfig").at("Levels").get<std::vector<std::string>>();
    ASSERT_GE(gallery.size(), 240u);

    std::map<int, std::set<int>> ratesByBand;
    List<int> sizes;
    for (const std::string& id : gallery) {
        const int cells = sizes.Add(ReadAsset<LevelData>(id)->CellIndices.Count());
        const Json& band = bands.at(difficulties.At(id));
        EXPECT_TRUE(band.at("Min") < cells && cells <= band.at("Max")) << id;
        ratesByBand[difficulties.At(id)].insert(winRates.At(id));
    }
    ASSERT_EQ(ratesByBand.size(), bands.size());
    for (int band = 1; band < std::ssize(bands); ++band)
        EXPECT_LT(*ratesByBand[band].rbegin(), *ratesByBand[band - 1].begin());
    EXPECT_LT(sizes.First(), 25);
    EXPECT_GT(std::ranges::max(sizes), 750);
    for (int hard = 5; hard + 1 < sizes.Count(); hard += 6) EXPECT_GT(sizes[hard], sizes[hard + 1]) << gallery[hard];
}

// The Lines trail's levels show pictures of the gallery's own set, as its other levels do, each of its own.
TEST_F(BakedContent, TheLinesTrailShowsPicturesOfTheGallerysSet) {
    const Json trail = ReadJson("LinesTangleTrail");
    std::set<std::string> pictures;
    for (const Json& stage : trail.at("Stages")) {
        for (const Json& id : stage.at("Levels")) {
            const std::string picture = ReadAsset<LevelData>(id.get<std::string>())->MainSprite.Key();
            EXPECT_TRUE(picture.starts_with("emoji/")) << id << " shows " << picture;
            EXPECT_TRUE(pictures.insert(picture).second) << id << " shows " << picture << " again";
        }
    }
    EXPECT_EQ(pictures.size(), 30u);
}

TEST_F(BakedContent, ACollectionsCoverClipLeavesItsCornersClearForTheLockLooks) {
    // The lock looks tint what the cover draws, so an opaque ground would lock as a plain square.
    int clips = 0;
    for (const std::string& id : AssetFiles::KeysWithLabel("LevelCollection")) {
        const Ref<LevelCollection> collection = ReadAsset<LevelCollection>(id);
        if (!collection->VideoClip) continue;
        ++clips;
        VideoPlayer& player = Node::Create("Cover").Add<VideoPlayer>();
        player.TargetTexture = std::make_shared<RenderTexture>(1, 1);
        player.SetClip(collection->VideoClip);
        player.Play();
        Loop::Frame();
        const int right = player.TargetTexture->Width() - 1, bottom = player.TargetTexture->Height() - 1;
        for (const auto [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}})
            EXPECT_EQ(player.TargetTexture->GetPixel(x, y).A, 0) << id << " at " << x << ", " << y;
    }
    EXPECT_GE(clips, 1);
}

// At its board's coarse grid the pig's face keeps what makes it a pig: two eyes and two nostrils, each pair a mirror
// image across the face, the nostrils apart in a pink snout, and no stray dark cell left of a line too thin to hold.
TEST_F(BakedContent, ThePigsFaceShowsBothEyesAndBothNostrilsAtItsBoardsSize) {
    const Ref<LevelData> level = ReadAsset<LevelData>("level_pig_face");
    const auto channel = [&](int x, int y, int shift) {
        return static_cast<int>(level->SourceColors[y * level->Width + x] >> shift & 0xFF);
    };
    const auto isDark = [&](int x, int y) { return channel(x, y, 0) + channel(x, y, 8) + channel(x, y, 16) < 240; };
    const auto isPink = [&](int x, int y) { return channel(x, y, 0) > 200 && channel(x, y, 8) < 160; };
    std::vector<std::pair<int, int>> dark;
    for (int y = 0; y < level->Height; ++y) {
        for (int x = 0; x < level->Width; ++x) {
            if (level->SourceColors[y * level->Width + x] != 0 && isDark(x, y)) dark.emplace_back(x, y);
        }
    }
    ASSERT_EQ(dark.size(), 4u) << "two eyes and two nostrils";
    for (const auto [x, y] : dark) EXPECT_TRUE(isDark(level->Width - 1 - x, y)) << x << ", " << y << " has no twin";
    // Rows run from the bottom up: the nostrils are the lower pair.
    const auto [left, row] =
        std::ranges::min(dark, {}, [](const auto& cell) { return std::pair(cell.second, cell.first); });
    EXPECT_LT(row, dark.back().second) << "the nostrils stand under the eyes";
    const int right = level->Width - 1 - left;
    ASSERT_GT(right - left, 1) << "the nostrils run into one";
    for (int x = left - 1; x <= right + 1; ++x) {
        if (x != left && x != right) EXPECT_TRUE(isPink(x, row)) << "the snout at " << x << ", " << row;
    }
}

/// Calls `visit` with every text in a document and the name of the member that holds it.
void ForEachText(const Json& value, const std::string& member,
                 const Action<const std::string&, const std::string&>& visit) {
    if (value.is_string() && value != "") visit(member, value.get<std::string>());
    if (!value.is_structured()) return;
    for (const auto& [name, child] : value.items()) ForEachText(child, value.is_object() ? name : member, visit);
}

TEST_F(BakedContent, EveryTermAndLevelThatAConfigNamesExists) {
    const Json terms = ReadJson("text/en");
    for (const auto& [key, entry] : AssetFiles::Contents().Assets) {
        if (!entry.File.ends_with(".json") || entry.HasLabel("LevelData") || entry.HasLabel("Language")) continue;
        ForEachText(ReadJson(key), "", [&](const std::string& member, const std::string& text) {
            if (member.ends_with("Term") || member.ends_with("Terms") || member == "TermFull") {
                // A counted term is stored by its plural forms.
                EXPECT_TRUE(terms.contains(text) || terms.contains(text + ".other"))
                    << key << " names the term " << text;
            } else if (member.ends_with("Level") || member.ends_with("Levels") || member.ends_with("LevelId")) {
                EXPECT_TRUE(AssetFiles::Has(text)) << key << " names the level " << text;
            }
        });
    }
}

// A medal's progress shows one medal, the calendar this month's cup and a win the player's league: the page of such
// a picture holds only its own group (a medal's stages, or the picture alone), so that showing it decodes a fraction
// of what every medal, cup or league is together.
TEST_F(BakedContent, APictureShownAloneHasAPageOfItsOwnGroup) {
    const struct {
        std::string Folder;
        bool ByStage;
        std::size_t Groups;
    } cases[] = {{"medals/", true, 15}, {"cups/", false, 12}, {"leagues/", false, 12}};
    for (const auto& [folder, byStage, groups] : cases) {
        std::map<std::string, std::string> groupOfPage;
        std::map<std::string, long> drawnOnPage;
        std::map<std::string, long> pixelsOfPage;
        for (const auto& [key, entry] : AssetFiles::Contents().Assets) {
            const auto& sprite = entry.Sprite;
            if (!key.starts_with(folder) || !sprite || sprite->TextureSize[0] == sprite->Rect[2]) continue;
            const std::string group = byStage ? key.substr(0, key.rfind('_')) : key;
            const auto [page, isNew] = groupOfPage.try_emplace(entry.File, group);
            EXPECT_EQ(page->second, group) << key << " shares its page with " << page->second;
            drawnOnPage[entry.File] += long{sprite->Rect[2]} * sprite->Rect[3];
            pixelsOfPage[entry.File] = long{sprite->TextureSize[0]} * sprite->TextureSize[1];
        }
        EXPECT_EQ(groupOfPage.size(), groups) << folder;
        for (const auto& [file, drawn] : drawnOnPage) EXPECT_LE(pixelsOfPage[file], 2 * drawn) << groupOfPage[file];
    }
}

// A level draws the board pieces of its skin and of its own kind: the pages of a skin's pieces hold none that only
// other skins draw, nor those of the rarer kinds of level (long arrows, bombs, timers), so that a level decodes and
// uploads a fraction of every board piece together.
TEST_F(BakedContent, ASkinsBoardPagesHoldNoPieceOfAnotherSkinOrARarerKind) {
    const auto isPiece = [](const std::string& text) { return text.starts_with("board/") && AssetFiles::Has(text); };
    std::map<std::string, std::set<std::string>> skinsOfPiece;
    const List<std::string> skins = AssetFiles::KeysWithLabel("Skin");
    for (const std::string& skin : skins) {
        ForEachText(ReadJson(skin), "", [&](const std::string&, const std::string& text) {
            if (isPiece(text)) skinsOfPiece[text].insert(skin);
        });
    }
    std::set<std::string> rarer;
    for (const char* config : {"SkinsConfig", "MergeViewsConfig", "TimerModeConfig"}) {
        ForEachText(ReadJson(config), "", [&](const std::string&, const std::string& text) {
            if (isPiece(text)) rarer.insert(text);
        });
    }
    ASSERT_GE(skins.Count(), 2);
    ASSERT_GE(rarer.size(), 3u);

    const auto pageOf = [](const std::string& key) { return AssetFiles::Contents().Assets.Find(key)->File; };
    for (const std::string& skin : skins) {
        std::set<std::string> pages;
        for (const auto& [piece, namers] : skinsOfPiece)
            if (namers.contains(skin)) pages.insert(pageOf(piece));
        for (const auto& [piece, namers] : skinsOfPiece)
            if (!namers.contains(skin)) EXPECT_FALSE(pages.contains(pageOf(piece))) << skin << " decodes " << piece;
        for (const std::string& piece : rarer)
            EXPECT_FALSE(pages.contains(pageOf(piece))) << skin << " decodes " << piece;
    }
}

}  // namespace
