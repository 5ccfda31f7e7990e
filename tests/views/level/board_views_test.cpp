#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/world/sprite_renderer.h"
#include "support/clips.h"
#include "support/ui_test.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/board/level_video_bg_view.h"

namespace Code {
namespace {

using BoardViewsTest = UiTest;

// Two players of one clip take turns, each fading over a fifth of the clip, so that the seam never shows: the first
// shows at once, and the second is first seen as the first fades out. The rim round each fades with it.
TEST_F(BoardViewsTest, AMovingPictureCrossFadesItsTwoPlayersAndShowsOneAtATime) {
    const auto view = Kit::View<LevelVideoBgView>(Root);
    // One second long.
    const VideoClip clip("tenths", ClipBytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    view->SetVideo(clip, {0, 0}, {100, 100});
    view->StartVideoLoop(Root, [] {});
    const List<Handle<Image>> images = view->Self().Find("Mask")->GetAllInChildren<Image>();
    ASSERT_EQ(images.Count(), 2);
    // Each player's rim shows as it does, the two players' copies in turn.
    const List<Handle<Image>> rims = view->Self().Find("Halo")->GetAllInChildren<Image>().Where(
        [](const Handle<Image>& copy) { return copy->Self().Name.starts_with("Rim"); });
    ASSERT_FALSE(rims.IsEmpty());

    struct Moment {
        float Seconds;
        float First;
        float Second;
    };
    const Moment moments[] = {{0, 1, 0},    {0.5f, 1, 0},       {0.9f, 0.5f, 0.5f},
                              {1.3f, 0, 1}, {1.7f, 0.5f, 0.5f}, {2.1f, 1, 0}};
    float seconds = 0;
    for (const Moment& moment : moments) {
        for (; seconds < moment.Seconds; seconds += Loop::FrameSeconds) Loop::Frame();
        Loop::Frame();
        seconds += Loop::FrameSeconds;
        SCOPED_TRACE(moment.Seconds);
        EXPECT_NEAR(images[0]->Color.A, moment.First, 0.1f);
        EXPECT_NEAR(images[1]->Color.A, moment.Second, 0.1f);
        for (int i = 0; i < rims.Count(); ++i) EXPECT_EQ(rims[i]->Color.A, images[i % 2]->Color.A) << i;
    }
}

// A moving picture's players have no frame to show until the clip is set and its first frame is decoded; till then,
// and again once the clip is let go, the view is hidden rather than a blank white square over the screen.
TEST_F(BoardViewsTest, AMovingPictureStaysHiddenUntilItsOwnerShowsItsFirstFrame) {
    const auto view = Kit::View<LevelVideoBgView>(Root);
    EXPECT_EQ(view->GetCanvasGroup().Alpha, 0);

    const VideoClip clip("tenths", ClipBytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    view->SetVideo(clip, {0, 0}, {100, 100});
    view->StartVideoLoop(Root, [view] { view->GetCanvasGroup().Alpha = 1; });
    for (int frame = 0; frame < 10; ++frame) Loop::Frame();
    EXPECT_EQ(view->GetCanvasGroup().Alpha, 1);

    view->CleanupVideo();
    EXPECT_EQ(view->GetCanvasGroup().Alpha, 0);
}

// An arrow takes the colour of the picture under it, but one too pale to read on its white square is shaded darker
// until it does, its hue kept; one that reads already keeps its colour.
TEST_F(BoardViewsTest, APaleArrowIsShadedDarkerToReadOnItsSquare) {
    EXPECT_NEAR(ContrastRatio(Color::Black(), Color::White()), 21, 0.01f);
    EXPECT_NEAR(ContrastRatio(Color::Hex(0x777777), Color::White()), 4.48f, 0.05f);
    const struct {
        Color Picture;
        bool Kept;
    } cases[] = {{Color::White(), false},
                 {Color::Hex(0xF3F5F8), false},
                 {Color::Hex(0xFFF4C2), false},
                 {Color::Hex(0xE0343C), true},
                 {Color::Hex(0x2A3A8C), true}};
    for (const auto& shown : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << shown.Picture.Pack());
        LevelArrowView& view = Template<LevelArrowView>::Default().Instantiate(Root);
        view.AddArrowView({0, 0}, shown.Picture);
        const Handle<Node> arrow = view.Self().Find("Arrows")->Child(0).Find("Arrow");
        const Color drawn = arrow->Get<SpriteRenderer>()->Color;
        EXPECT_GE(ContrastRatio(drawn, LevelArrowView::SquareColor), LevelArrowView::LeastArrowContrast - 0.01f);
        if (shown.Kept) {
            EXPECT_EQ(drawn, shown.Picture);
        } else {
            EXPECT_LT(ContrastRatio(drawn, LevelArrowView::SquareColor), LevelArrowView::LeastArrowContrast + 0.1f)
                << "no darker than it needs";
            // Each channel scaled by one factor: the same hue.
            const float factor = drawn.R / shown.Picture.R;
            EXPECT_NEAR(drawn.G, shown.Picture.G * factor, 0.01f);
            EXPECT_NEAR(drawn.B, shown.Picture.B * factor, 0.01f);
        }
    }
}

// A cell's rarer parts are made when its view first shows one, on a plain cell's later use as on a fresh view: they
// stand at their row's orders from the first frame, follow the view to another row, and hide on its next plain use.
TEST_F(BoardViewsTest, ARarePartOfACellIsMadeAtItsRowsOrders) {
    LevelArrowView& view = Template<LevelArrowView>::Default().Instantiate(Root);
    const auto square = view.Self().Find("Square")->Get<SpriteRenderer>();
    view.SetOrderInLayer(3);
    view.UpdateView();
    EXPECT_FALSE(view.Self().Find("Question")) << "a plain cell makes none";

    view.SetSecret(true);
    view.UpdateView();
    const Handle<Node> question = view.Self().Find("Question");
    ASSERT_TRUE(question);
    const auto mark = question->Get<SpriteRenderer>();
    EXPECT_TRUE(mark->Enabled());
    EXPECT_EQ(mark->SortingOrder, square->SortingOrder + 4);
    view.SetOrderInLayer(5);
    EXPECT_EQ(mark->SortingOrder, square->SortingOrder + 4);

    view.SetSecret(false);
    view.UpdateView();
    EXPECT_FALSE(mark->Enabled());
    EXPECT_EQ(view.Self().Find("Question").Get(), question.Get()) << "kept for the next use";
}

}  // namespace
}  // namespace Code
