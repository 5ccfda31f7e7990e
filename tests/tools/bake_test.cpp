/*
 * Runs the real baker as a program on small temporary projects and looks at what comes out. A test
 * writes source files and bakes them, then either looks for the expected complaint or mounts the
 * output folder and reads the assets back. Each project has its own cache and output, which
 * outlive a single bake, so baking twice in one project shows what is kept.
 */
#include <gmock/gmock.h>

#include "content/data/month_levels_data.h"
#include "drive/png.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/baked_pictures.h"
#include "engine/core/random.h"
#include "levels/generator/board_solver.h"
#include "support/bake_project.h"
#include "support/engine_test.h"
#include "support/level_checks.h"

using namespace Code;

namespace {

class Baker : public EngineTest {
protected:
    // An empty complaint means success. A failed bake ends only this helper, before it mounts, and
    // the test that called it goes on.
    void BakeAndMount() {
        ASSERT_EQ(Project.Bake(), "");
        AssetFiles::Mount(Project.Baked());
    }

    BakeProject Project;
};

TEST_F(Baker, NamesTheFileAndLineOfAMistake) {
    struct Mistake {
        const char *File, *Text, *Complaint;
    };
    const Mistake mistakes[] = {
        {"src/view.cpp", "\nSprite(\"glyph/no-such\");", "view.cpp:2: error: there is no picture 'glyph/no-such'"},
        {"assets/levels/a.txt", "\ntest/gone 20 Cat", "a.txt:2: error: there is no picture"},
        {"assets/levels/a.txt", "test/disc 20 Catt", "a.txt:1: error: there is no tag 'Catt'"},
        {"assets/levels/a.txt", "test/disc 0 Cat", "a.txt:1: error: '0' is not a number"},
        {"assets/levels/a.txt", "test/disc 20 Cat bigg=2", "a.txt:1: error: this level has no option 'bigg'"},
        {"assets/levels/a.txt", "test/disc 20 Cat big=9", "a.txt:1: error: no board has room"},
        {"assets/levels/a.txt", "test/disc 4 Cat board=></..", "a.txt:1: error: the board cannot be cleared"},
        {"assets/levels/a.txt", "test/disc 20 Cat\ntest/disc 30 Cat", "a.txt:2: error: 'test/disc' is already"},
        {"assets/configs/A.json", "{\n\"Icon\": \"test/gone\"}", "A.json:2: error: there is no asset 'test/gone'"},
        {"assets/configs/A.json", "{\n\"L\": [\"@levels/gone\"]}", "A.json:2: error: there is no list"},
        {"assets/configs/A.json", "{\n\n\"L\": }", "A.json:3: error"},
        {"assets/scores/a.txt", "sound a\nharp C4 H4", "a.txt:2: error: 'H4' is not a note"},
        {"assets/art/test/big.svg", R"(<svg width="9" height="9" data-page="Big arrows"/>)",
         "big.svg:1: error: data-page"},
    };
    for (const auto& [file, text, complaint] : mistakes) {
        // A fresh project for each mistake keeps the files of one from drawing complaints in the
        // next.
        const BakeProject project;
        project.Write(file, text);
        EXPECT_THAT(project.Bake(), testing::HasSubstr(complaint));
    }
}

// A tour at a wide size gives a hundred pictures, which together are far larger than an SVG reader takes in one
// document.
TEST_F(Baker, DrawsAContactSheetOfShotsMuchLargerThanOneSvgMayBe) {
    std::string shots;
    Engine::RandomStream noise(7);
    for (int shot = 0; shot < 100; ++shot) {
        // Noise hardly compresses, so each shot stays near its 200 x 300 x 4 = 240,000 bytes, and
        // the hundred come to some 24 million. The fixed seed repeats the same shots in every run.
        Engine::Texture::Bytes pixels(200 * 300 * 4);
        for (std::uint8_t& channel : pixels) channel = static_cast<std::uint8_t>(noise.NextBits());
        const std::string name = fmt::format("shot-{}.png", shot);
        Project.Write(name, Drive::EncodePng(Engine::Texture(200, 300, std::move(pixels))));
        shots += " " + name;
    }
    ASSERT_EQ(Project.Bake("shots sheet.png" + shots), "");
}

// Some two thousand cards, some of whose pictures link inside themselves, on one sheet.
TEST_F(Baker, DrawsEveryPictureOfASetOnOneSheet) {
    // Only the standard output is thrown away: Bake still sends the errors to their own file,
    // after these options.
    ASSERT_EQ(Project.Bake("pictures emoji --sheet sheet.png >/dev/null"), "");
}

TEST_F(Baker, GivesTheSameBytesFromColdAndKeepsBoardsWhenAListGrows) {
    const BakeProject twin;
    for (const BakeProject* project : {&twin, static_cast<const BakeProject*>(&Project)}) {
        project->Write("assets/levels/a.txt", "test/disc 60 Ball bundle=remote_a");
        project->Write("assets/scores/a.txt", "sound a seconds=0.3\nmarimba C4 E4");
        ASSERT_EQ(project->Bake(), "");
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(twin.Baked())) {
        const auto name = entry.path().lexically_relative(twin.Baked());
        // Compared inside EXPECT_TRUE so that a mismatch prints the file's name and not its bytes.
        if (entry.is_regular_file())
            EXPECT_TRUE(Platform::Files::Read(entry) == Platform::Files::Read(Project.Baked() / name)) << name;
    }

    // In the twin's list the picture moves from the first line to the second, while the other
    // project bakes it alone: its board must depend neither on its place nor on its neighbours.
    twin.Write("assets/levels/a.txt", "flat/fox 40 Fox\ntest/disc 60 Ball");
    Project.Write("assets/levels/a.txt", "test/disc 60 Ball");
    BakeAndMount();
    const std::string alone = AssetFiles::Read("level_test_disc");
    ASSERT_EQ(twin.Bake(), "");
    AssetFiles::Mount(twin.Baked());
    EXPECT_EQ(AssetFiles::Read("level_test_disc"), alone);
}

TEST_F(Baker, PutsThePictureUnderItsCells) {
    Project.Write("assets/art/test/corner.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160"
        data-border="1 2 3 4" data-pivot="0 1"><path d="M80 20h60v40H80z" fill="#00F"/><path d="M80 60h20v20H80z" fill="#F00"/></svg>)");
    // With cells of 20 pixels, the blue covers 3 by 2 cells and the red one more, which makes the
    // 7 asked for. The colours leave 20 pixels free at the top, 80 at the bottom, 80 at the left
    // and 20 at the right, hence the offsets 1, 4, 4, 1 below.
    Project.Write("assets/levels/a.txt", "test/corner 7 Art");
    BakeAndMount();
    BakedPictures::DecodeInBackground();

    const Ref<LevelData> level = ReadAsset<LevelData>("level_test_corner");
    const SpriteFrame& frame = level->MainSprite.Frame();
    EXPECT_EQ(frame.Border.Top, 4);
    EXPECT_EQ(frame.Pivot, Vector2(0, 1));
    EXPECT_EQ(frame.Texture, Sprite("test/disc").Texture());
    EXPECT_THAT(level->AlphaOffsets, testing::ElementsAre(1, 4, 4, 1));
    EXPECT_EQ(level->GetUniqueColors(), 2);
    for (const short index : level->CellIndices) {
        // Skips the 4 empty cells at the left and the bottom, then goes 10 pixels on to the cell's
        // middle: cell (0, 0) gives (90, 90), which is 70 from the top and so in the red square.
        const Vector2Int fromBottomLeft = (Vector2Int(index % level->Width, index / level->Width) + 4) * 20 + 10;
        // The frame's rectangle is measured from the top of the page and GetPixel from the bottom,
        // so the frame's lower edge is turned round first.
        const int bottom = frame.Texture->Height() - static_cast<int>(frame.Rect.Max().y);
        const Color pixel =
            frame.Texture->GetPixel(static_cast<int>(frame.Rect.Min.x) + fromBottomLeft.x, bottom + fromBottomLeft.y);
        EXPECT_EQ(pixel.Pack(), level->SourceColors[index]);
        frame.Texture->ReleasePixels();
    }
}

TEST_F(Baker, AMotionMovesThePictureFromFrameToFrame) {
    Project.Write("assets/motions/slide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128"
        data-seconds="1"><use href="$picture" x="{0..-80}" width="128" height="128"/></svg>)");
    Project.Write("assets/levels/a.txt", "test/disc 20 Ball motion=slide");
    BakeAndMount();

    const VideoClip clip = ReadAsset<LevelData>("level_test_disc")->Video;
    EXPECT_FLOAT_EQ(clip.Length(), 1);
    EXPECT_EQ(clip.FrameEnds().size(), 20u);
}

TEST_F(Baker, MakesEverySpecialBoard) {
    Project.Write("assets/levels/special.txt", R"(
        flat/fox 300 Fox id=big      big=12
        flat/fox 300 Fox id=double   double=30
        flat/fox 300 Fox id=long     long=12
        flat/fox 300 Fox id=straight straight=12
        flat/fox 300 Fox id=baskets  baskets=2 eggs=4
        flat/fox 300 Fox id=cauldron ingredients=Bat,Pumpkin,Frog
        flat/fox 300 Fox id=areas    areas=15,20
        flat/fox 300 Fox id=hard     hard=15)");
    // The slice counts from 0 and leaves out its end: [1:3] takes the second and third levels,
    // double and long.
    Project.Write("assets/data/Page/ids.json", R"(["first", "@levels/special[1:3]"])");
    Project.Write("assets/data/Page/secrets.json", R"(["@hard-secrets/hard"])");
    BakeAndMount();

    for (const std::string& id : AssetFiles::KeysWithLabel("LevelData")) ExpectSoundLevel(*ReadAsset<LevelData>(id));
    EXPECT_EQ(ReadAsset<LevelData>("big")->Links.Count(), 12);
    EXPECT_EQ(ReadAsset<LevelData>("double")->Links.Count(), 30);
    EXPECT_EQ(ReadAsset<LevelData>("long")->LongArrows.Count(), 12);
    EXPECT_TRUE(ReadAsset<LevelData>("straight")->LongArrows[11].IsStraightArrow);
    EXPECT_EQ(ReadAsset<LevelData>("baskets")->EasterEggsIndices.Count(), 8);
    EXPECT_EQ(ReadAsset<LevelData>("cauldron")->HalloweenIngredientPlacements.Count(), 3);
    // The areas of 15 and 20 cells share one list.
    EXPECT_EQ(ReadAsset<LevelData>("areas")->BlockedAreaIndices.Count(), 35);
    const auto secrets = FromJson<List<HardSecretCellData>>(AssetFiles::Read("secrets"));
    EXPECT_EQ(secrets.Count(), 15);
    // Solved once more with the secret cells, which ExpectSoundLevel does not pass to the solver.
    EXPECT_TRUE(ClearInWaves(*ReadAsset<LevelData>("hard"), secrets));
    EXPECT_EQ(AssetFiles::Read("ids"), R"(["first","double","long"])");
}

TEST_F(Baker, ACalendarBakedInALaterMonthKeepsTheDaysItHadAndAddsOnes) {
    Project.Write("assets/calendar/pictures.txt", "@from 2026-01-01\nflat/fox 40 Fox\ntest/disc 30 Ball");
    Project.Write("assets/configs/CalendarLevelsConfig.json", R"({"Years": ["@calendar/years"]})");
    // A given day keeps the result free of the real date. From May 2027 the calendar reaches back
    // to March but not to February, and June 2028, thirteen months ahead, is still too far.
    ASSERT_EQ(Project.Bake("--today 2027-05-07"), "");
    AssetFiles::Mount(Project.Baked());
    const std::string day = AssetFiles::Read("level_day_2027_05_07");
    EXPECT_NE(AssetFiles::Read("month_2027_03"), "");
    EXPECT_FALSE(AssetFiles::Has("month_2027_02"));
    EXPECT_FALSE(AssetFiles::Has("month_2028_06"));

    // Bakes the same project again, with what the first bake left in its cache. June 2028 is now
    // twelve months ahead and joins the calendar.
    ASSERT_EQ(Project.Bake("--today 2027-06-30"), "");
    AssetFiles::Mount(Project.Baked());
    EXPECT_EQ(AssetFiles::Read("level_day_2027_05_07"), day);
    EXPECT_TRUE(AssetFiles::Has("month_2028_06"));
    const auto june = FromJson<MonthLevelsData>(AssetFiles::Read("month_2027_06"));
    EXPECT_EQ(june.Levels.Count(), 30);
    EXPECT_EQ(june.Levels.First(), "level_day_2027_06_01");
    EXPECT_THAT(AssetFiles::Read("CalendarLevelsConfig"),
                testing::HasSubstr(R"({"Month":6,"MonthAsset":"month_2028_06")"));
}

}  // namespace
