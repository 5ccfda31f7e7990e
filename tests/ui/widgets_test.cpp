#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "drive/photographer.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/inspector.h"
#include "engine/ui/screen_space.h"
#include "sdks/stand_ins/consent_form_view.h"
#include "support/drawn_words.h"
#include "support/ui_test.h"
#include "ui/kit/buttons.h"
#include "ui/kit/cards.h"
#include "ui/kit/edge_marks.h"
#include "ui/kit/lives.h"
#include "ui/kit/safe_area.h"
#include "ui/kit/scroll_edge_fade.h"
#include "ui/kit/tip_room.h"
#include "ui/kit/width_limit.h"
#include "ui/widgets/calendar_gift_info_view.h"
#include "ui/widgets/camera_extensions.h"
#include "ui/widgets/scroll_snap.h"
#include "ui/widgets/text_panel.h"
#include "ui/widgets/text_popup_view.h"
#include "ui/widgets/ui_utils.h"
#include "ui/widgets/zelvo_groups.h"
#include "ui/windows/floating_text_window.h"

namespace Code {
namespace {

using WidgetsTest = UiTest;

/// How much of the ground shows over what lies `depth` inside an end of a list: the shade and its cover, which both
/// stand at the list's edge, one over the other.
float ShownAt(const Handle<Image>& fade, const Handle<Image>& cover, bool top, float depth) {
    float clear = 1;
    for (const Handle<Image>& image : {fade, cover}) {
        const float share = std::clamp(depth / image->Self().Height(), 0.f, 1.f);
        const Color outer = top ? image->Gradient->TopLeft : image->Gradient->BottomLeft;
        const Color inner = top ? image->Gradient->BottomLeft : image->Gradient->TopLeft;
        clear *= 1 - Lerp(outer, inner, share).A;
    }
    return 1 - clear;
}

// A card that fades as one shows its face and its lip, half faded, each halfway between its own colour and the ground
// under it: no lip blends in where the face stands over it, as it would on a card whose parts were each faded on
// their own. Its parts are drawn square and white, as the art's shapes do not matter here.
TEST_F(WidgetsTest, ACardThatFadesAsOneShowsNoLipThroughItsFace) {
    Screen::SetWindowSize(450, 974);
    const Handle<Node> root = Kit::RootCanvas(Node::Create("Window"), 0).Root;
    const Theme::Tone tone{Color::Hex(0x40C0FF), Color::Hex(0xFF4000)};
    const Kit::Item<Kit::Plate> card = Kit::FadingCard(root, tone, 40).Size(600, 400).At(0, 200);
    card->Self().Get<CanvasGroup>()->Alpha = 0.5f;
    const auto white = std::make_shared<Texture>(1, 1);
    white->SetPixel(0, 0, Color::White());
    for (const Handle<Image>& part : card->Self().GetAllInChildren<Image>()) {
        part->Sprite = Sprite::Create(white);
        part->Type = ImageType::Simple;
    }
    Layout::Refresh(*root);
    DrawList list;
    list.Reset(Screen::Width(), Screen::Height());
    Drawable::DrawAll(list);
    const TexturePtr picture = Drive::Photographer().Photograph(list);
    const Rect face = ScreenSpace::RectOf(card->Face->Self());
    const Rect lip = ScreenSpace::RectOf(card->Lip->Self());
    const auto pixel = [&](Vector2 at) { return picture->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)); };
    const Color ground = pixel({face.Center().x, face.Max().y + 20});
    const auto halfOver = [&](Vector2 at, Color color, const char* part) {
        const Color drawn = pixel(at), half = Lerp(ground, color, 0.5f);
        for (const float Color::* channel : {&Color::R, &Color::G, &Color::B})
            EXPECT_NEAR(drawn.*channel, half.*channel, 0.02f) << part;
    };
    halfOver(face.Center(), tone.Face, "the face");
    halfOver({lip.Center().x, (face.Min.y + lip.Min.y) / 2}, tone.Lip, "the lip below the face");
    root->Destroy();
}

TEST_F(WidgetsTest, ASwipeMovesOnByOneItemAndASlowDragReturns) {
    const auto strip = Kit::ScrollStrip(Root, 0).Padding(32, 0);
    for (int i = 0; i < 3; ++i) Kit::Group(strip).Width(1061);
    strip.With<ScrollSnap>();
    const struct {
        float Travel;
        int Frames;
        float Rest;
    } drags[] = {{-100, 60, 0}, {-100, 3, -1061}, {-700, 90, -2122}, {-300, 3, -2122}, {100, 3, -1061}};
    for (const auto& drag : drags) {
        Drag({800, 1200}, {drag.Travel, 0}, drag.Frames);
        Loop::Run(1);
        EXPECT_NEAR(strip.Content->AnchoredPosition().x, drag.Rest, 0.01f) << drag.Travel << " in " << drag.Frames;
    }
}

// A panel slides in from a screen's width to a side, or from `distance` up (down for a negative one), and out again.
TEST_F(WidgetsTest, APanelSlidesBetweenItsPlaceAndOneOffTheScreen) {
    Node& panel = Root->AddChild("Panel");
    const float width = UiUtils::GetWidth();
    const struct {
        const char* Name;
        std::function<Tween()> Slide;
        Vector2 From, To;
    } slides[] = {
        {"in from the left", [&] { return UiUtils::ShowSidewaysSlide(panel, true); }, {-width, 0}, {0, 0}},
        {"out to the right", [&] { return UiUtils::HideSidewaysSlide(panel, false); }, {0, 0}, {width, 0}},
        {"in from below", [&] { return UiUtils::ShowBottomSlide(panel, -300); }, {0, -300}, {0, 0}},
        {"out upward", [&] { return UiUtils::HideBottomSlide(panel, 300); }, {0, 0}, {0, 300}},
    };
    for (const auto& slide : slides) {
        panel.SetAnchoredPosition({7, 7});
        slide.Slide();
        EXPECT_EQ(panel.AnchoredPosition(), slide.From) << slide.Name;
        Loop::Run(0.45f);
        EXPECT_EQ(panel.AnchoredPosition(), slide.To) << slide.Name;
    }
}

// A window closed while its list coasts after a flick has the list back on an item, and standing still, as it opens.
TEST_F(WidgetsTest, AListHiddenAsItCoastsComesBackOnAnItem) {
    Node& window = Root->AddChild("window").Stretch();
    Canvas& canvas = window.Add<Canvas>();
    const auto strip = Kit::ScrollStrip(window, 0).Padding(32, 0);
    for (int i = 0; i < 3; ++i) Kit::Group(strip).Width(1061);
    strip.With<ScrollSnap>()->Coasts = true;
    Drag({800, 1200}, {-500, 0}, 3);
    canvas.SetEnabled(false);
    Loop::Run(1);
    canvas.SetEnabled(true);
    Loop::Frame();
    const float rest = strip.Content->AnchoredPosition().x;
    EXPECT_NEAR(std::remainder(rest, 1061.f), 0, 0.01f) << rest;
    Loop::Run(1);
    EXPECT_EQ(strip.Content->AnchoredPosition().x, rest);
}

// A column rests while its window is closed, yet has its width the moment the window opens, for what is placed by it
// then, before the frame's layout.
TEST_F(WidgetsTest, AColumnInAWindowBuiltClosedHasItsWidthAsTheWindowOpens) {
    Node& window = Node::Build("window", Root, [](Node& node) { node.Add<Canvas>().SetEnabled(false); });
    window.SetSize({1000, 1000});
    const Handle<WidthLimit> limit = Kit::WideColumn(window, 700).With<WidthLimit>();
    Loop::Frame();
    window.SetSize({600, 1000});
    Loop::Frame();
    window.Get<Canvas>()->SetEnabled(true);
    EXPECT_EQ(limit->Self().Width(), 600 - 2 * Theme::Margin);
}

TEST_F(WidgetsTest, AListShadesOnlyTheEndsItRunsOnPastAndInTheColourOfTheGroundThere) {
    const auto page = Kit::Page(Kit::Group(Root).Fill(), Theme::Sunrise);
    const auto list = Kit::ScrollList(page).FillHeight(600, 600);
    for (int i = 0; i < 10; ++i) Kit::Group(list).Height(300);
    const Handle<ScrollEdgeFade> fades = Kit::EdgeFades(list, page.Back, 100, 100);
    ASSERT_TRUE(fades->TopCover && fades->BottomCover);
    Loop::Frame();
    const float end = list.Content->Height() - list.Root->Height();
    // Cut by a quarter of the shade, the list's end is already hidden at the edge as good as whole.
    const struct {
        float Scrolled, Top, Bottom;
    } places[] = {{0, 0, 1}, {25, 0.75f, 1}, {50, 1, 1}, {end - 25, 1, 0.75f}, {end, 1, 0}};
    for (const auto& place : places) {
        SCOPED_TRACE(testing::Message() << "scrolled " << place.Scrolled);
        list.Content->SetAnchoredY(place.Scrolled);
        Loop::Frame();
        EXPECT_NEAR(ShownAt(fades->Top, fades->TopCover, true, 0), place.Top, 0.01f);
        EXPECT_NEAR(ShownAt(fades->Bottom, fades->BottomCover, false, 0), place.Bottom, 0.01f);
        EXPECT_EQ(fades->Top->Gradient->BottomLeft.A, 0);
    }

    // Scrolled a little, the shade reaches in only twice as far as the list runs on past it: what stands just inside
    // reads clear of it.
    list.Content->SetAnchoredY(10);
    Loop::Frame();
    EXPECT_GT(ShownAt(fades->Top, fades->TopCover, true, 0), 0.3f) << "the cut at the edge is shaded";
    EXPECT_NEAR(ShownAt(fades->Top, fades->TopCover, true, 20), 0, 0.01f) << "20 in is clear";

    // Run on past its outer part, the shade keeps that part covered and then ramps out, with no step on the way.
    list.Content->SetAnchoredY(300);
    Loop::Frame();
    EXPECT_GT(ShownAt(fades->Top, fades->TopCover, true, 20), 0.9f) << "a row cut a fifth in is hidden";
    float last = 1;
    for (float depth = 0; depth <= 100; depth += 5) {
        const float shown = ShownAt(fades->Top, fades->TopCover, true, depth);
        EXPECT_LE(shown, last + 0.001f) << depth;
        EXPECT_GT(shown, last - 0.11f) << "no hard line " << depth << " in";
        last = shown;
    }
    EXPECT_NEAR(last, 0, 0.01f);

    // The page runs from its top colour to its bottom one over the whole screen; the top shade starts 600 down.
    const Color expected = Lerp(Theme::Sunrise.Top, Theme::Sunrise.Bottom, 600.f / 2436);
    const Color shade = fades->Top->Gradient->TopLeft;
    EXPECT_NEAR(shade.R, expected.R, 0.002f);
    EXPECT_NEAR(shade.G, expected.G, 0.002f);
    EXPECT_NEAR(shade.B, expected.B, 0.002f);
}

// A row seen through a clip wider than itself fades out at the clip's sides, only where it runs on past them.
TEST_F(WidgetsTest, ARowShadesTheSidesOfItsClipThatItRunsOnPast) {
    const auto clip = Kit::Clip(Root).Width(1400).Height(400);
    const auto strip = Kit::ScrollStrip(clip, 0).Width(1000).Padding(0, 0);
    for (int i = 0; i < 4; ++i) Kit::Group(strip).Width(1000);
    const Handle<ScrollEdgeFade> fades = Kit::SideFades(strip, clip, Theme::Ground, 200);
    Loop::Frame();
    EXPECT_NEAR(fades->Left->Self().WorldRect().Min.x, clip.Root->WorldRect().Min.x, 0.01f);
    const struct {
        float Scrolled, Left, Right;
    } places[] = {{0, 0, 1}, {-300, 0.5f, 1}, {-2700, 1, 0.5f}, {-3000, 1, 0}};
    for (const auto& place : places) {
        strip.Content->SetAnchoredX(place.Scrolled);
        Loop::Frame();
        EXPECT_NEAR(fades->Left->Gradient->TopLeft.A, place.Left, 0.01f) << place.Scrolled;
        EXPECT_NEAR(fades->Right->Gradient->TopRight.A, place.Right, 0.01f) << place.Scrolled;
        EXPECT_EQ(fades->Left->Gradient->TopRight.A, 0);
        EXPECT_EQ(fades->Right->Gradient->BottomLeft.A, 0);
    }
    EXPECT_EQ(fades->Left->Gradient->BottomLeft.WithAlpha(1), Theme::Ground.WithAlpha(1));

    // A card whose row pads it out past the clip's edges, though it stands whole within them, is not shaded.
    const auto narrow = Kit::Clip(Root).Width(1000).Height(400);
    const auto padded = Kit::ScrollStrip(narrow, 0).Width(1200).Padding(100, 0);
    Kit::Group(padded).Width(1000);
    const Handle<ScrollEdgeFade> clear = Kit::SideFades(padded, narrow, Theme::Ground, 200);
    // The first frame lays the row out, the next shades it.
    Loop::Frame();
    Loop::Frame();
    EXPECT_EQ(clear->Left->Gradient->TopLeft.A, 0);
    EXPECT_EQ(clear->Right->Gradient->TopRight.A, 0);
}

// A row whose card on show may stand at either side shades only a card that a side cuts: the card standing whole at a
// side stays plain, whatever runs on past it, and the one cut at the left fades as the one cut at the right does.
TEST_F(WidgetsTest, ARowShadingCutCardsOnlyLeavesACardWholeAtASidePlain) {
    const auto clip = Kit::Clip(Root).Width(1000).Height(400);
    const auto strip = Kit::ScrollStrip(clip, 100).Padding(0, 0);
    for (int i = 0; i < 4; ++i) Kit::Group(strip).Width(800);
    const Handle<ScrollEdgeFade> fades = Kit::SideFades(strip, clip, Theme::Ground, 100);
    fades->CutCardsOnly = true;
    Loop::Frame();
    // Cards at 0, 900, 1800 and 2700: the second whole at the left, then the last whole at the right.
    const struct {
        float Scrolled, Left, Right;
    } places[] = {{0, 0, 1}, {-900, 0, 1}, {-950, 0.5f, 1}, {-2450, 1, 0.5f}, {-2500, 1, 0}};
    for (const auto& place : places) {
        strip.Content->SetAnchoredX(place.Scrolled);
        Loop::Frame();
        EXPECT_NEAR(fades->Left->Gradient->TopLeft.A, place.Left, 0.01f) << place.Scrolled;
        EXPECT_NEAR(fades->Right->Gradient->TopRight.A, place.Right, 0.01f) << place.Scrolled;
    }
}

// A bought card swells past the room its list keeps for it: while it does, it stands clear of the list's clip, and
// goes back in once it settles, or is cut short. A card the list shows only in part stays clipped, so that what the
// list hides does not show over what lies beyond it.
TEST_F(WidgetsTest, ABoughtCardSwellsClearOfItsListsClipOnlyWhereItStandsWhole) {
    const auto list = Kit::ScrollList(Kit::Group(Root).Fill(), 20).FillHeight(600, 600);
    Node& whole = *Kit::Group(list, "Whole").Height(300).Root;
    for (int i = 0; i < 10; ++i) Kit::Group(list).Height(300);
    Loop::Frame();
    const Rect area = list.Root->WorldRect();
    Node* across = nullptr;  // the card that stands across the list's foot
    for (Node* card : list.Content->Children()) {
        const Rect rect = card->WorldRect();
        if (rect.Min.y < area.Min.y && rect.Max().y > area.Min.y) across = card;
    }
    ASSERT_NE(across, nullptr);
    Node& cut = *across;
    const auto isLifted = [](const Node& card) {
        const Handle<Canvas> canvas = card.Get<Canvas>();
        return canvas && canvas->OverrideSorting;
    };

    Kit::BounceBought(whole, Root);
    Kit::BounceBought(cut, Root);
    Loop::Run(0.3f);
    EXPECT_FALSE(isLifted(whole)) << "before it swells";
    Loop::Run(0.4f);
    EXPECT_GT(whole.LocalScale().x, 1.05f);
    EXPECT_TRUE(isLifted(whole));
    EXPECT_EQ(whole.Get<Canvas>()->PlacedOrder().Order, Canvas::Above(*list.Root)->PlacedOrder().Order);
    EXPECT_FALSE(isLifted(cut));
    Loop::Run(0.6f);
    EXPECT_FLOAT_EQ(whole.LocalScale().x, 1);
    EXPECT_FALSE(isLifted(whole)) << "once settled";

    const Tween again = Kit::BounceBought(whole, Root);
    Loop::Run(0.7f);
    ASSERT_TRUE(isLifted(whole));
    again.Kill();
    Loop::Run(0.1f);
    EXPECT_FALSE(isLifted(whole)) << "cut short";

    // A card its list gives back to the pool mid-swell comes out of it clipped as any other.
    Kit::BounceBought(whole, whole.CurrentUse());
    Loop::Run(0.7f);
    ASSERT_TRUE(isLifted(whole));
    whole.RenewUse();
    Loop::Run(0.1f);
    EXPECT_FALSE(isLifted(whole)) << "given back to the pool";
}

// However long its text, a pill's figures keep a clear gap after its picture.
TEST_F(WidgetsTest, APillsTextKeepsClearOfItsPicture) {
    for (const char* text : {"1", "0/12", "12345", "1234567"}) {
        const auto pill = Kit::Pill(Kit::Group(Root).Size(400, 200), "emoji/framed-picture", text);
        Layout::Refresh(*Root);
        const Rect icon = pill->Icon->Self().WorldRect();
        EXPECT_GE(DrawnWords(*pill->Caption).Min.x - icon.Max().x, 16) << text;
    }
}

// A touch on what an end's shade hides more than half of reaches nothing there, though a drag from it still moves the
// list; what the shade leaves mostly in sight answers as before.
TEST_F(WidgetsTest, WhatAListsShadeHidesMoreThanHalfOfTakesNoTap) {
    const auto page = Kit::Page(Kit::Group(Root).Fill(), Theme::Sunrise);
    const auto list = Kit::ScrollList(page).FillHeight(600, 600);
    const auto taps = std::make_shared<int>(0);
    List<Handle<Node>> rows;
    for (int i = 0; i < 10; ++i) {
        const auto button = Kit::BareButton(Kit::Group(list).Height(300), "Row").Fill();
        button->OnClick.Connect(Root, [taps] { ++*taps; });
        rows.Add(button.Root);
    }
    const Handle<ScrollEdgeFade> fades = Kit::EdgeFades(list, page.Back, 100, 100);
    Loop::Frame();
    const float end = list.Content->Height() - list.Root->Height();
    const Rect area = list.Root->WorldRect();
    int held = 0;
    for (const float scrolled : {0.f, 10.f, 25.f, 300.f, end - 30, end}) {
        for (const float depth : {5.f, 20.f, 45.f, 55.f, 80.f}) {
            for (const bool top : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << "scrolled " << scrolled << ", " << depth << " in from the " << (top ? "top" : "foot"));
                list.Content->SetAnchoredY(scrolled);
                Loop::Frame();
                const float shown = top ? ShownAt(fades->Top, fades->TopCover, true, depth)
                                        : ShownAt(fades->Bottom, fades->BottomCover, false, depth);
                // Close to half, a rounding either way is no fault.
                if (std::abs(shown - 0.5f) < 0.02f) continue;
                const Vector2 point = ScreenSpace::FromWorld(
                    *list.Root, {area.Center().x, top ? area.Max().y - depth : area.Min.y + depth});
                // The list's padding at its ends holds no row.
                if (!rows.Any([&point](const Handle<Node>& row) { return ScreenSpace::Contains(*row, point); }))
                    continue;
                const int before = *taps;
                Press(point);
                Release(point);
                EXPECT_EQ(*taps - before, shown < 0.5f ? 1 : 0) << "the ground shows " << shown;
                held += shown > 0.5f;
            }
        }
    }
    EXPECT_GT(held, 4);

    // Pressed where the shade hides the rows, the list still follows the finger.
    list.Content->SetAnchoredY(300);
    Loop::Frame();
    const Vector2 from = ScreenSpace::FromWorld(*list.Root, {area.Center().x, area.Max().y - 5});
    Drag(from, {0, -200}, 10);
    EXPECT_LT(list.Content->AnchoredPosition().y, 250) << "dragged back toward the top";
}

TEST_F(WidgetsTest, WhatIsPlacedPastTheEndOfAListsContentShadesThatEnd) {
    const auto area = Kit::ScrollArea(Root).FillHeight(600, 600);
    Kit::Group(area.Content).Size(200, 200).Top(-150);
    const Handle<ScrollEdgeFade> fades = Kit::EdgeFades(area, Theme::Ground, 100, 100);
    Loop::Frame();
    area.Content->SetHeight(area.Root->Height());
    Loop::Frame();
    EXPECT_EQ(fades->Top->Gradient->TopLeft, Theme::Ground);
    EXPECT_EQ(fades->Bottom->Gradient->BottomLeft.A, 0);
}

// Carets asked for again stand where they stood; asked for fainter, with their edge moved on the window, or after a
// copy of them showed others, they follow what is asked.
TEST_F(WidgetsTest, EdgeMarksStandWhereTheyAreAskedFrameAfterFrame) {
    const Kit::Box edge = Kit::Group(Root).Width(1000).Height(100).Top(200);
    const EdgeMarks marks = EdgeMarks::On(edge, {0, 1}, "Top");
    Loop::Frame();
    const float left = ScreenSpace::FromLocal(*marks.Row, marks.Row->LocalRect().Min).x;
    const List<float> along{left + 200, left + 500};
    // The middle across the window and the strength of each mark on show.
    const auto seen = [&] {
        List<Vector2> marked;
        for (int index = 0; index < marks.Row->ChildCount(); ++index) {
            const Node& mark = marks.Row->Child(index);
            if (mark.ActiveSelf()) marked.Add({ScreenSpace::CenterOf(mark).x, mark.Get<Image>()->Color.A});
        }
        return marked;
    };
    const auto expectAt = [&](const List<float>& places, float shown) {
        const List<Vector2> marked = seen();
        ASSERT_EQ(marked.Count(), places.Count());
        for (int index = 0; index < places.Count(); ++index) {
            EXPECT_NEAR(marked[index].x, places[index], 0.5f);
            EXPECT_NEAR(marked[index].y, EdgeMarks::Strength * shown, 1e-4f);
        }
    };
    marks.Show(1, along, 40, 0);
    marks.Show(1, along, 40, 0);
    expectAt(along, 1);
    marks.Show(0.5f, along, 40, 0);
    expectAt(along, 0.5f);
    edge.Root->SetAnchoredX(edge.Root->AnchoredPosition().x + 60);
    marks.Show(0.5f, along, 40, 0);
    expectAt(along, 0.5f);
    const EdgeMarks copy = marks;
    copy.Show(1, {left + 300}, 40, 0);
    marks.Show(0.5f, along, 40, 0);
    expectAt(along, 0.5f);

    // One under something that stands on the edge stands beside it over its own lines, and stands down once they no
    // longer reach past it, though their middle stays where it was.
    const List<Vector2> held{{left + 450, left + 550}};
    marks.Show(1, along, 40, 0, held, 0, std::nullopt, {{left + 100, left + 300}, {left + 300, left + 700}});
    List<Vector2> marked = seen();
    ASSERT_EQ(marked.Count(), 2);
    EXPECT_TRUE(marked[1].x < left + 450 || marked[1].x > left + 550) << marked[1].x;
    marks.Show(1, along, 40, 0, held, 0, std::nullopt, {{left + 100, left + 300}, {left + 460, left + 540}});
    marked = seen();
    ASSERT_EQ(marked.Count(), 1);
    EXPECT_NEAR(marked[0].x, along[0], 0.5f);

    // Told what its lines leave free inside the edge, it stands there instead, under the span, at its own size, in the
    // middle of that room; where the room is too shallow for it, in the middle of a stretch between two spans over its
    // lines where a third of its width is free, as between two countdowns, else on the rim as one held without
    // `reach` does.
    const Rect rect = marks.Row->LocalRect();
    const float unit =
        (ScreenSpace::FromLocal(*marks.Row, rect.Max()).x - ScreenSpace::FromLocal(*marks.Row, rect.Min).x) /
        rect.Size.x;
    const float end = ScreenSpace::FromLocal(*marks.Row, rect.Center() + Vector2(0, rect.Size.y / 2)).y;
    const float inward = ScreenSpace::FromLocal(*marks.Row, rect.Center()).y < end ? -1.0f : 1.0f;
    const List<Vector2> narrowed{{left + 100, left + 300}, {left + 460, left + 540}};
    // Each mark on show: its middle on the window and its side there.
    const auto placed = [&] {
        List<std::pair<Vector2, float>> found;
        for (int index = 0; index < marks.Row->ChildCount(); ++index) {
            const Node& mark = marks.Row->Child(index);
            const Rect local = mark.LocalRect();
            const float side = ScreenSpace::FromLocal(mark, local.Max()).x - ScreenSpace::FromLocal(mark, local.Min).x;
            if (mark.ActiveSelf()) found.Add({ScreenSpace::CenterOf(mark), std::abs(side)});
        }
        return found;
    };
    // The caret is 27.2 units wide: a stretch of 10 holds a third of it, one of 8 does not. On the rim it stands as far
    // off the spans' middles as its lines let it, which between two spans is its own place.
    const float rimEnd = left + 460 + unit * 20 * EdgeMarks::Caret.x / 2;
    const struct {
        const char* Where;
        float Deep;
        List<Vector2> Held;
        float Middle;
        float Size;
        std::optional<float> At = std::nullopt;
    } cases[] = {
        {"in the room", 60, held, 30, 40},
        {"between the spans", 20, {{left + 440, left + 495}, {left + 505, left + 560}}, 0, 40},
        {"on the rim", 20, {{left + 440, left + 496}, {left + 504, left + 560}}, 10, 20},
        // Room out past the edge, as under a tile whose face reaches across it, is none.
        {"on the rim, past a face across the edge", -60, {{left + 440, left + 496}, {left + 504, left + 560}}, 10, 20},
        // Under one span, whose middle lies past its own, it keeps to the far end of its lines, as under a countdown
        // whose pill would else seem to have it for a tail.
        {"on the rim, off the middle of the span over it", 20, {{left + 450, left + 580}}, 10, 20, rimEnd},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Where);
        const List<Vector2> clear{{end, end}, {end, end + inward * test.Deep * unit}};
        marks.Show(1, along, 40, 0, test.Held, -10, 20, narrowed, clear);
        const auto found = placed();
        ASSERT_EQ(found.Count(), 2) << "none stands down";
        EXPECT_NEAR(found[1].first.x, test.At.value_or(along[1]), 0.5f) << "over its own lines";
        EXPECT_NEAR(found[1].first.y, end + inward * test.Middle * unit, 0.5f);
        EXPECT_NEAR(found[1].second, test.Size * unit, 0.5f);
    }
}

// A lock's line that is too long for one line at its size takes two, rather than shrinking, and stays on its strip.
TEST_F(WidgetsTest, ALockNoticeBreaksALongLineRatherThanShrinkingIt) {
    const Handle<Label> line = Kit::LockNotice(Root, {}, 150);
    const Handle<Node> strip = line->Self().Parent();
    Kit::Place(strip).Width(900);
    for (const char* text :
         {"Win 6 more levels to open the calendar", "Schaffe noch 6 Level, um den Kalender zu öffnen",
          "Пройди ещё 6 уровней, чтобы открыть календарь"}) {
        line->SetText(text);
        Layout::Refresh(*Root);
        EXPECT_EQ(line->FittedFontSize(), line->FontSize) << text;
        EXPECT_LE(line->LineCount(), 2) << text;
        EXPECT_TRUE(line->FitsItsRect()) << text;
        const Rect shown = line->Self().WorldRect(), around = strip->WorldRect();
        EXPECT_TRUE(around.Contains(shown.Min) && around.Contains(shown.Max())) << text;
    }
}

// "How it works" reads down one line: every step's picture stands in one column, clear of the card's edge, with its
// words beside it starting at one margin, and an arrow under each picture but the last.
TEST_F(WidgetsTest, AnInfoCardsStepsStandInOneColumnClearOfItsEdge) {
    const Kit::InfoFrame frame = Kit::InfoOverlay(
        Root, "common.ok", {{"emoji/star", "common.ok"}, {"emoji/star", "common.ok"}, {"emoji/star", "common.ok"}});
    Layout::Refresh(*Root);
    const Rect card = frame.Panel->WorldRect();
    const float unit = card.Width() / frame.Panel->Width();
    for (int i = 0; i < frame.StepIcons.Count(); ++i) {
        const Rect icon = frame.StepIcons[i]->Self().Parent()->WorldRect(),
                   text = frame.StepTexts[i]->Self().WorldRect();
        EXPECT_NEAR(icon.Min.x, frame.StepIcons[0]->Self().Parent()->WorldRect().Min.x, 0.5f) << i;
        EXPECT_GE(icon.Min.x - card.Min.x, 64 * unit) << i;
        EXPECT_NEAR(text.Min.x, frame.StepTexts[0]->Self().WorldRect().Min.x, 0.5f) << i;
        EXPECT_EQ(frame.StepTexts[i]->Alignment, TextAlign::Left) << i;
        EXPECT_GE(card.Max().x - text.Max().x, 64 * unit) << i;
        if (i == 0) continue;
        const Rect arrow = frame.Panel->Child(frame.Steps[i]->SiblingIndex() - 1).Child(0).WorldRect();
        EXPECT_GT(arrow.Center().x, icon.Min.x);
        EXPECT_LT(arrow.Center().x, icon.Max().x);
    }
}

TEST_F(WidgetsTest, ATextPanelKeepsToItsLimits) {
    const auto panel = Kit::Add<TextPanel>(Root);
    panel->Text = Kit::Text(panel);
    panel->EmptyTextSize = 40;
    panel->MaxTextWidth = 200;
    panel->SetTextAndResize("A text wider than the limit");
    EXPECT_EQ(panel.Root->Width(), 240);
    panel->MinTotalWidth = 300;
    panel->Resize();
    EXPECT_EQ(panel.Root->Width(), 300);
    EXPECT_EQ(panel->Text->Self().Width(), 200);
}

TEST_F(WidgetsTest, HandMadeGroupsPlaceTheirActiveChildren) {
    const auto group = Kit::Group(Root).Size(1000);
    const Handle<Node> first = Kit::Group(group), second = Kit::Group(group);
    Kit::Group(group).Hidden();

    const auto row = group.With<ZelvoHorizontalGroup>();
    row->Padding = 20;
    row->Rebuild();
    EXPECT_EQ(first->AnchoredPosition(), Vector2(-70, 0));
    EXPECT_EQ(second->AnchoredPosition(), Vector2(50, 0));

    const auto column = group.With<ZelvoVerticalGroup>();
    column->IsReverse = true;
    column->Rebuild();
    EXPECT_EQ(second->AnchoredPosition(), Vector2(0, 450));
    EXPECT_EQ(first->AnchoredPosition(), Vector2(0, 350));
}

TEST_F(WidgetsTest, TheSafeAreaTakesBackPartOfTheInsets) {
    Screen::SetWindowSize(1080, 2400);
    Screen::SetSafeInsets(80, 60);
    const auto safe = Kit::Safe(Root);
    EXPECT_NEAR(safe.Root->AnchorMin().y, 0.0125f, 1e-5f);
    EXPECT_NEAR(safe.Root->AnchorMax().y, 0.976167f, 1e-5f);
}

TEST_F(WidgetsTest, TheCameraStaysOnThePicture) {
    Screen::SetWindowSize(500, 1000);
    const PictureFrame frame{{{0, 0}, {20, 30}}, 0.1f, 0.1f};
    EXPECT_EQ(CameraExtensions::GetCameraPos(frame, 10, {-50, -50}).Position, Vector2(5, 8));
    EXPECT_EQ(CameraExtensions::GetCameraPos(frame, 99, {10, 15}).Size, 15);
    EXPECT_FLOAT_EQ(CameraExtensions::GetZoomOutCameraData(frame).CameraSize, 18.75f);
    EXPECT_FLOAT_EQ(CameraExtensions::GetZoomOutCameraData({{{0, 0}, {20, 10}}}).CroppedCameraSize, 5);
}

// A floating text stands on a plate of its own, which holds all of its lines and stays on the screen, wherever it is
// asked to start and however long it is.
TEST_F(WidgetsTest, AFloatingTextStandsWholeOnItsPlateOnTheScreenWithinTheColumn) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto window = Kit::View<FloatingTextWindow>(root);
        Kit::Place(window->Self()).Fill();
        Layout::Refresh(*root);
        const Rect screen = root->WorldRect();
        for (const auto& [x, text, scale] :
             {std::tuple{0.5f, "Win a level to jump here", 2.5f}, std::tuple{0.f, "-1", 1.5f},
              std::tuple{0.2f, "Unlocks in 2 levels", 1.f},
              std::tuple{1.f, "Find every treasure to open the chest, and every one after it too", 1.5f}}) {
            SCOPED_TRACE(text);
            window->ShowText(x, 0.5f, text, scale);
            Loop::Run(0.3f);
            const Node& view = *window->Self().Children().Last();
            const Handle<Node> shape = view.Find("Shape");
            ASSERT_TRUE(shape) << "the text has a plate";
            const Rect plate = shape->WorldRect();
            const Rect lines = view.GetInChildren<Label>()->Self().WorldRect();
            EXPECT_TRUE(plate.Contains(lines.Min) && plate.Contains(lines.Max()));
            EXPECT_TRUE(screen.Contains(plate.Min) && screen.Contains(plate.Max()));
            // On a wide window a long text wraps within the menu's column rather than across the window.
            const float column = Kit::MenuColumnWidth(root->Width()) * screen.Width() / root->Width();
            EXPECT_LE(plate.Width(), column + 0.5f) << "as wide as the menu's column at most";
            const Handle<Label> label = view.GetInChildren<Label>();
            EXPECT_GE(lines.Height() + 0.5f, label->PreferredHeight() * view.WorldScale().y) << "every line shows";
            // The texts shown before it are still rising and fading over it, as they are meant to.
            std::vector<Inspector::CrampedLabel> small = Inspector::CrampedLabels(36);
            std::erase_if(small, [](const Inspector::CrampedLabel& other) { return !other.Covered.empty(); });
            EXPECT_THAT(small, testing::IsEmpty()) << "at the type scale, however small asked";
        }
        window->Self().Destroy();
    });
}

// A floating text asked to stand over a board's arrows stands in the ground above them and covers none of them all
// the way up as it rises; one asked to stand over the bars, or the offers' icons under them, as a level's opening word
// may where the icons take a row of their own, stands under them.
TEST_F(WidgetsTest, AFloatingTipRisesClearOfTheBoardsArrowsAndTheBars) {
    const auto window = Kit::View<FloatingTextWindow>(Root);
    Kit::Place(window->Self()).Fill();
    Layout::Refresh(*Root);
    const TipArea area{.Floor = 0.12f, .Ceiling = 0.8f, .Kept = Rect::Between({0.3f, 0.15f}, {0.7f, 0.6f})};
    TipRoom::KeepClear(window->Self(), [area] { return std::optional(area); });
    for (const Vector2 asked : {Vector2(0.5f, 0.16f), Vector2(0.5f, 0.82f)}) {
        SCOPED_TRACE(testing::Message() << "asked at " << asked.y);
        window->ShowText(asked.x, asked.y, "Saves your last life by itself", 1);
        const Node& view = *window->Self().Children().Last();
        for (int step = 0; step < 8; ++step) {
            Loop::Run(0.1f);
            const Rect plate = TipRoom::OnScreen(*view.Find("Shape"));
            EXPECT_FALSE(plate.Overlaps(area.Kept)) << step;
            EXPECT_LE(plate.Max().y, area.Ceiling) << step;
        }
    }
}

// The word of encouragement at a level's start comes in below the rows above the board, never passing over them on its
// way, and moves lower still when the icons of offers come in under the bars after it, so that it never stands over
// them.
TEST_F(WidgetsTest, TheStartsWordOfEncouragementStandsBelowTheRowsAboveTheBoard) {
    const auto popup = Kit::View<TextPopupView>(Root);
    popup->SetText("About half of tries slip up here. Take your time!");
    Layout::Refresh(*Root);
    const auto ceiling = std::make_shared<float>(0.7f);
    TipRoom::KeepClear(popup->Self(), [ceiling] {
        return std::optional(
            TipArea{.Floor = 0.1f, .Ceiling = *ceiling, .Kept = Rect::Between({0.2f, 0.2f}, {0.8f, 0.5f})});
    });
    popup->Show(true, Root->Height());
    for (int frame = 0; frame < 30; ++frame) {
        Loop::Run(1 / 60.0f);
        if (popup->IsVisible()) EXPECT_LE(TipRoom::OnScreen(*popup->Self().Find("Close")).Max().y, 0.7f) << frame;
    }
    for (const float lower : {0.7f, 0.6f}) {
        *ceiling = lower;
        Loop::Run(1);
        const Rect bubble = TipRoom::OnScreen(*popup->Self().Find("Close"));
        EXPECT_LE(bubble.Max().y, lower) << "below the rows that end at " << lower;
        EXPECT_GT(bubble.Max().y, lower - 0.05f) << "and just below them";
    }
}

// A tip about a control stands just over it, on the screen, its tail pointing down at it, and stays there to be read,
// even where the control stands beside a board whose arrows tips otherwise keep clear of.
TEST_F(WidgetsTest, AControlsTipStandsOverItAndPointsAtIt) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto window = Kit::View<FloatingTextWindow>(root);
        Kit::Place(window->Self()).Fill();
        Layout::Refresh(*root);
        const TipArea area{.Floor = 0.1f, .Ceiling = 0.9f, .Kept = Rect::Between({0.05f, 0.2f}, {0.95f, 0.8f})};
        TipRoom::KeepClear(window->Self(), [area] { return std::optional(area); });
        const Rect screen = root->WorldRect();
        for (const float left : {0.02f, 0.45f, 0.86f}) {
            SCOPED_TRACE(left);
            Node& button = root->AddChild("control").SetAnchors({left, 0.1f}, {left + 0.12f, 0.18f});
            Layout::Refresh(*root);
            const Rect control = TipRoom::OnScreen(button);
            window->ShowTipAt(button, "Saves your last life by itself", 1);
            const Node& view = *window->Self().Children().Last();
            Loop::Run(0.3f);
            const Rect plate = TipRoom::OnScreen(*view.Find("Shape"));
            const Rect tail = TipRoom::OnScreen(*view.Find("Tail"));
            EXPECT_TRUE(screen.Contains(view.Find("Shape")->WorldRect().Min));
            EXPECT_TRUE(screen.Contains(view.Find("Shape")->WorldRect().Max()));
            EXPECT_GE(tail.Min.y, control.Max().y) << "over the control";
            EXPECT_LT(tail.Min.y, control.Max().y + 0.02f) << "and next to it";
            EXPECT_GE(plate.Min.y, tail.Min.y);
            const float point = tail.Center().x;
            EXPECT_TRUE(point > control.Min.x && point < control.Max().x) << "pointing at it";
            Loop::Run(0.6f);
            EXPECT_NEAR(TipRoom::OnScreen(*view.Find("Tail")).Min.y, tail.Min.y, 1e-4f) << "standing still";
            button.Destroy();
        }
        window->Self().Destroy();
    });
}

// On a wide window a tip about a control of the content's column, as a booster's button, keeps within that column's
// margins, however long its words, and still points at its control; on a narrow one, within the window's margins.
TEST_F(WidgetsTest, AControlsTipKeepsWithinItsColumn) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto window = Kit::View<FloatingTextWindow>(root);
        Kit::Place(window->Self()).Fill();
        Layout::Refresh(*root);
        const float width = root->Width();
        const float column = std::min(width, Theme::ColumnWidth);
        const float unit = root->WorldRect().Width() / width;
        const float least = root->WorldRect().Min.x + ((width - column) / 2 + Theme::Margin) * unit;
        const float most = root->WorldRect().Min.x + ((width + column) / 2 - Theme::Margin) * unit;
        for (const bool isRight : {false, true}) {
            SCOPED_TRACE(isRight ? "at the column's right" : "at the column's left");
            const float from =
                isRight ? (width + column) / 2 - Theme::Margin - 180 : (width - column) / 2 + Theme::Margin;
            Node& button = root->AddChild("control").SetAnchors({from / width, 0.1f}, {(from + 180) / width, 0.16f});
            Layout::Refresh(*root);
            window->ShowTipAt(button, "Rettet automatisch dein letztes Herz, wenn alle anderen fort sind", 1);
            Loop::Run(0.3f);
            const Node& view = *window->Self().Children().Last();
            const Rect plate = view.Find("Shape")->WorldRect();
            EXPECT_GE(plate.Min.x, least - 0.5f * unit);
            EXPECT_LE(plate.Max().x, most + 0.5f * unit);
            const float point = view.Find("Tail")->WorldRect().Center().x;
            const Rect control = button.WorldRect();
            EXPECT_TRUE(point > control.Min.x && point < control.Max().x) << "pointing at it";
            button.Destroy();
        }
        window->Self().Destroy();
    });
}

// A tip belongs to the screen of its control: when the control goes, is hidden or slides away with its screen, the
// tip goes with it at once, rather than lingering over the screen that comes next; one that only
// sinks under a press keeps its tip.
TEST_F(WidgetsTest, AControlsTipLeavesWithItsControl) {
    const auto window = Kit::View<FloatingTextWindow>(Root);
    Kit::Place(window->Self()).Fill();
    const std::pair<const char*, std::function<void(Node&)>> ways[] = {
        {"sinks", [](Node& control) { control.SetLocalScale(0.93f); }},
        {"is hidden", [](Node& control) { control.Parent()->SetActive(false); }},
        {"is destroyed", [](Node& control) { control.Parent()->Destroy(); }},
        {"slides away", [this](Node& control) { control.Parent()->SetAnchoredPosition({-Root->Width() / 3, 0}); }},
        {"fades out", [](Node& control) { control.Parent()->Add<CanvasGroup>().Alpha = 0; }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        const Handle<Node> screen = Root->AddChild("screen").Stretch();
        Node& control = screen->AddChild("control").SetAnchors({0.4f, 0.4f}, {0.5f, 0.45f});
        Layout::Refresh(*Root);
        window->ShowTipAt(control, "Opens on January 31", 1);
        const Node& tip = *window->Self().Children().Last();
        Loop::Run(0.3f);
        ASSERT_GT(tip.Get<CanvasGroup>()->Alpha, 0.99f);
        leave(control);
        Loop::Run(0.2f);
        const bool stays = std::string_view(way) == "sinks";
        EXPECT_EQ(tip.ActiveInHierarchy() && tip.Get<CanvasGroup>()->Alpha > 0.5f, stays);
        Loop::Run(2);
        if (screen) screen->Destroy();
        Loop::Run(0);
    }
}

// A heart or a ticket that a start spends shows as the top bar's counter of it does: its picture and "-1" in ink on an
// opaque white pill, which no arrow under it shows through, rather than on a veil, and with an opaque rim that keeps
// it whole over the white tiles and cards it passes; it comes in over 0.7 s as it rises, as every rising text does,
// and lives as every floating text does, 1.7 s.
TEST_F(WidgetsTest, WhatAStartSpendsShowsAsItsCounter) {
    const auto window = Kit::View<FloatingTextWindow>(Root);
    Kit::Place(window->Self()).Fill();
    const std::pair<std::function<void()>, std::string> spends[] = {
        {[&] { window->ShowEnergyUse(0.5f, 0.5f, 1); }, Lives::TopBarHeart()},
        {[&] { window->ShowTicketUse(0.5f, 0.5f); }, "emoji/admission-tickets"},
    };
    for (const auto& [spend, picture] : spends) {
        SCOPED_TRACE(picture);
        spend();
        Loop::Run(0.25f);
        const Node& view = *window->Self().Children().Last();
        const float coming = view.Get<CanvasGroup>()->Alpha;
        EXPECT_TRUE(coming > 0.2f && coming < 0.6f) << "coming in as it rises: " << coming;
        Loop::Run(0.5f);
        EXPECT_FLOAT_EQ(view.Get<CanvasGroup>()->Alpha, 1) << "all there once risen, at 0.75 s";
        const Handle<Kit::Plate> pill = view.GetInChildren<Kit::Plate>();
        ASSERT_TRUE(pill && pill->Self().ActiveInHierarchy());
        EXPECT_EQ(pill->Face->Color.A, 1) << "opaque";
        EXPECT_EQ(pill->Icon->Sprite.Key(), picture);
        EXPECT_EQ(pill->Caption->Text(), "-1");
        EXPECT_EQ(pill->Caption->Color, Theme::Ink) << "read as a counter, not as a warning";
        const Handle<Node> spent = pill->Self().Parent();
        EXPECT_EQ(spent->Children().Count(), 1) << "a veil around the pill";
        const Handle<Node> rim = pill->Self().Find("Rim");
        ASSERT_TRUE(rim && rim->ActiveInHierarchy()) << "no rim";
        EXPECT_EQ(rim->Get<Image>()->Color.A, 1) << "a rim that the tiles show through";
        Loop::Run(0.7f);
        EXPECT_GT(view.Get<CanvasGroup>()->Alpha, 0.3f) << "still reads at 1.45 s";
        Loop::Run(0.3f);
        EXPECT_FALSE(view.ActiveSelf() && view.Get<CanvasGroup>()->Alpha > 0.01f) << "gone at 1.75 s";
        Loop::Run(1);
    }
}

// What a start spends goes with the screen it starts. It waits for a screen still to come, as the level a start opens,
// and comes with it at the top of the room between its bars, off the board there, rather than over the middle of the
// board; a screen that never comes drops it. Once the screen has come up, the sign leaves as quickly as a window closes
// when the screen goes, as when the player backs out of a level at once.
TEST_F(WidgetsTest, WhatAStartSpendsComesAndLeavesWithTheScreenItStarts) {
    const auto window = Kit::View<FloatingTextWindow>(Root);
    Kit::Place(window->Self()).Fill();
    Layout::Refresh(*Root);
    const TipArea area{.Floor = 0.12f, .Ceiling = 0.82f, .Kept = Rect::Between({0.1f, 0.25f}, {0.9f, 0.7f})};
    TipRoom::KeepClear(window->Self(), [area] { return std::optional(area); });
    Node& screen = Root->AddChild("level").Stretch();
    Canvas& canvas = screen.Add<Canvas>();
    canvas.SetEnabled(false);
    window->ShowEnergyUse(0.5f, 0.5f, 1, &screen);
    const Node& sign = *window->Self().Children().Last();
    const auto shows = [&sign] { return sign.ActiveInHierarchy() && sign.Get<CanvasGroup>()->Alpha > 0.01f; };
    Loop::Run(0.3f);
    EXPECT_FALSE(shows()) << "shown before its screen came";
    canvas.SetEnabled(true);
    for (int step = 0; step < 8; ++step) {
        Loop::Run(0.1f);
        const Rect pill = TipRoom::OnScreen(sign.GetInChildren<Kit::Plate>()->Self());
        EXPECT_FALSE(pill.Overlaps(area.Kept)) << "over the board, at " << step;
        EXPECT_LE(pill.Max().y, area.Ceiling) << "over the bars, at " << step;
        EXPECT_GT(pill.Min.y, area.Kept.Max().y) << "under the board, at " << step;
    }
    EXPECT_TRUE(shows()) << "gone while its screen shows";
    canvas.SetEnabled(false);
    Loop::Run(0.2f);
    EXPECT_FALSE(shows()) << "left over the screen that came back";
    Loop::Run(2);

    window->ShowTicketUse(0.5f, 0.5f, &screen);
    const Node& late = *window->Self().Children().Last();
    Loop::Run(6);
    canvas.SetEnabled(true);
    Loop::Run(0.5f);
    EXPECT_FALSE(late.ActiveInHierarchy() && late.Get<CanvasGroup>()->Alpha > 0.01f)
        << "came with a screen long after its start";
    Loop::Run(2);
}

// A level is built under a held picture: the sign of its heart comes only once the picture gives way, off the board as
// it stands then, rather than fade in behind the picture where the half-built level left room, and go at once as the
// board came under it.
TEST_F(WidgetsTest, WhatAStartSpendsComesOnceAHeldPictureGivesWay) {
    const auto window = Kit::View<FloatingTextWindow>(Root);
    Kit::Place(window->Self()).Fill();
    Layout::Refresh(*Root);
    const TipArea halfBuilt{.Floor = 0.12f, .Ceiling = 0.82f, .Kept = Rect::Between({0.1f, 0.2f}, {0.9f, 0.4f})};
    TipArea built = halfBuilt;
    built.Kept = Rect::Between({0.3f, 0.2f}, {0.7f, 0.82f});
    for (int row = 0; row < 12; ++row) {
        const float y = 0.22f + 0.05f * static_cast<float>(row);
        for (int column = 0; column < 4; ++column) {
            const float x = 0.3f + 0.1f * static_cast<float>(column);
            built.Arrows.Add(Rect::Between({x, y}, {x + 0.1f, y + 0.05f}));
        }
    }
    bool held = true;
    TipRoom::KeepClear(window->Self(), [&] { return std::optional(held ? halfBuilt : built); });
    Node& screen = Root->AddChild("level").Stretch();
    screen.Add<Canvas>();
    Drawable::HoldPicture(10);
    window->ShowEnergyUse(0.5f, 0.5f, 1, &screen);
    const Node& sign = *window->Self().Children().Last();
    const auto shows = [&sign] { return sign.ActiveInHierarchy() && sign.Get<CanvasGroup>()->Alpha > 0.01f; };
    Loop::Run(0.5f);
    EXPECT_FALSE(shows()) << "came behind the held picture";
    held = false;
    Drawable::ReleasePicture();
    ASSERT_FALSE(Drawable::HoldsPicture());
    for (int step = 0; step < 14; ++step) {
        Loop::Run(0.1f);
        ASSERT_TRUE(shows()) << "gone at " << step;
        const Rect pill = TipRoom::OnScreen(sign.GetInChildren<Kit::Plate>()->Self());
        EXPECT_FALSE(built.Arrows.Any([&](const Rect& cell) { return cell.Overlaps(pill); })) << "on the arrows";
    }
    Loop::Run(1);
}

// Where a board's arrows reach up to the bars over its middle, the sign of a spent heart still comes, at the nearest
// spot between the bars that lies on none of them, as they stand nor as the opening glide brings them to rest, and
// stands there its whole life. A restart, whose screen is already up, places it so too, rather than over the middle.
TEST_F(WidgetsTest, WhatAStartSpendsFindsAClearSpotOffATallBoard) {
    const auto window = Kit::View<FloatingTextWindow>(Root);
    Kit::Place(window->Self()).Fill();
    Layout::Refresh(*Root);
    // Tiles a tenth wide and a twentieth high over the whole band; the top left is bare now, and less of it once the
    // board has come to rest.
    TipArea area{.Floor = 0.12f, .Ceiling = 0.82f, .Kept = Rect::Between({0.05f, 0.12f}, {0.95f, 0.82f})};
    for (float x = 0.05f; x < 0.94f; x += 0.1f) {
        for (float y = 0.12f; y < 0.81f; y += 0.05f) {
            const Rect cell = Rect::Between({x, y}, {x + 0.1f, y + 0.05f});
            if (y < 0.66f || x > 0.5f) area.Arrows.Add(cell);
            if (y < 0.66f || x > 0.4f) area.ArrowsAhead.Add(cell);
        }
    }
    TipRoom::KeepClear(window->Self(), [&area] { return std::optional(area); });
    Node& screen = Root->AddChild("level").Stretch();
    Canvas& canvas = screen.Add<Canvas>();
    for (const bool restart : {false, true}) {
        canvas.SetEnabled(restart);
        window->ShowEnergyUse(0.5f, 0.5f, 1, &screen);
        const Node& sign = *window->Self().Children().Last();
        Loop::Run(0.1f);
        canvas.SetEnabled(true);
        for (int step = 0; step < 14; ++step) {
            Loop::Run(0.1f);
            ASSERT_TRUE(sign.ActiveInHierarchy() && sign.Get<CanvasGroup>()->Alpha > 0.01f)
                << (restart ? "restart" : "start") << ": gone at " << step;
            const Rect pill = TipRoom::OnScreen(sign.GetInChildren<Kit::Plate>()->Self());
            EXPECT_LE(pill.Max().y, area.Ceiling) << "over the bars, at " << step;
            for (const List<Rect>* arrows : {&area.Arrows, &area.ArrowsAhead}) {
                EXPECT_FALSE(arrows->Any([&](const Rect& cell) { return cell.Overlaps(pill); }))
                    << (restart ? "restart" : "start") << ": on the arrows, at " << step;
            }
        }
        Loop::Run(1);
    }
}

// A spent heart's sign that makes way for arrows late in its life, as it fades, moves no text that its view shows
// next: the view goes back to its pool at the end of the sign's life, whatever the sign was about.
TEST_F(WidgetsTest, ASpentSignsLateMoveLeavesItsViewsNextTextAlone) {
    const auto window = Kit::View<FloatingTextWindow>(Root);
    Kit::Place(window->Self()).Fill();
    Layout::Refresh(*Root);
    TipArea area{.Floor = 0.12f, .Ceiling = 0.82f, .Kept = Rect::Between({0.1f, 0.15f}, {0.9f, 0.4f})};
    area.Arrows.Add(area.Kept);
    TipRoom::KeepClear(window->Self(), [&area] { return std::optional(area); });
    Node& screen = Root->AddChild("level").Stretch();
    screen.Add<Canvas>();
    window->ShowEnergyUse(0.5f, 0.5f, 1, &screen);
    Loop::Run(1.62f);
    // Arrows come over all of the top of the band but its left end.
    area.Arrows.Add(Rect::Between({0.3f, 0.5f}, {0.9f, 0.82f}));
    Loop::Run(0.1f);
    for (const Handle<FloatingTextView> view : window->Self().GetAllInChildren<FloatingTextView>()) {
        EXPECT_FALSE(view->Self().ActiveSelf() && view->Self().Find("Spent")->ActiveSelf())
            << "the sign outlived 1.7 s";
    }
    window->ShowText(0.5f, 0.3f, "Unlocks in 2 levels", 1);
    std::vector<std::pair<Handle<FloatingTextView>, Vector2>> texts;
    for (const Handle<FloatingTextView> view : window->Self().GetAllInChildren<FloatingTextView>()) {
        if (view->Self().ActiveSelf()) texts.emplace_back(view, view->Self().AnchoredPosition());
    }
    ASSERT_EQ(texts.size(), 1u);
    for (int frame = 0; frame < 20; ++frame) {
        Loop::Run(1.0f / 60);
        const Node& text = texts[0].first->Self();
        EXPECT_FLOAT_EQ(text.LocalScale().y, 1) << "frame " << frame;
        EXPECT_FLOAT_EQ(text.AnchoredPosition().x, texts[0].second.x) << "frame " << frame;
    }
    Loop::Run(2);
}

// A spent sign makes way for arrows that come under it once: to the nearest place still clear, where it stands. If they
// come under it there too, it goes rather than hop on.
TEST_F(WidgetsTest, ASpentSignMakesWayOnceAndThenGoes) {
    const auto window = Kit::View<FloatingTextWindow>(Root);
    Kit::Place(window->Self()).Fill();
    Layout::Refresh(*Root);
    TipArea area{.Floor = 0.12f, .Ceiling = 0.82f, .Kept = Rect::Between({0.1f, 0.15f}, {0.9f, 0.4f})};
    area.Arrows.Add(area.Kept);
    TipRoom::KeepClear(window->Self(), [&area] { return std::optional(area); });
    Node& screen = Root->AddChild("level").Stretch();
    screen.Add<Canvas>();
    window->ShowEnergyUse(0.5f, 0.5f, 1, &screen);
    const Node& sign = *window->Self().Children().Last();
    const auto shows = [&sign] { return sign.ActiveInHierarchy() && sign.Get<CanvasGroup>()->Alpha > 0.01f; };
    const auto pill = [&sign] { return TipRoom::OnScreen(*sign.Find("Rim")); };
    Loop::Run(0.3f);
    ASSERT_TRUE(shows());
    const Rect first = pill();
    // Arrows come under it where it stands, and a little round it.
    area.Arrows.Add(Rect::Between(first.Min - Vector2(0.02f), first.Max() + Vector2(0.02f)));
    Loop::Run(0.3f);
    ASSERT_TRUE(shows()) << "went rather than make way";
    const Rect second = pill();
    EXPECT_GT(Length(second.Center() - first.Center()), 0.01f) << "stood on over the arrows";
    EXPECT_FALSE(area.Arrows.Any([&](const Rect& cell) { return cell.Overlaps(second); })) << "moved onto arrows";
    // And again where it went.
    area.Arrows.Add(Rect::Between(second.Min - Vector2(0.02f), second.Max() + Vector2(0.02f)));
    Loop::Run(0.3f);
    EXPECT_FALSE(shows()) << "made way a second time, at " << pill().Center().x << ", " << pill().Center().y;
    Loop::Run(2);
}

// Where the only room clear of the board lies against the window's edge, a spent sign keeps the safe area and half the
// window's margin from it: it stands there if it fits so, at the least size it may take, and otherwise over the fewest
// arrows, not flush against the edge.
TEST_F(WidgetsTest, ASpentSignKeepsHalfTheMarginFromTheEdge) {
    const auto window = Kit::View<FloatingTextWindow>(Root);
    Kit::Place(window->Self()).Fill();
    Layout::Refresh(*Root);
    TipArea area{.Floor = 0.12f, .Ceiling = 0.82f, .Kept = Rect::Between({0.1f, 0.15f}, {0.9f, 0.4f})};
    TipRoom::KeepClear(window->Self(), [&area] { return std::optional(area); });
    Node& screen = Root->AddChild("level").Stretch();
    screen.Add<Canvas>();
    const auto raise = [&] {
        window->ShowEnergyUse(0.5f, 0.5f, 1, &screen);
        return Handle(window->Self().Children().Last());
    };
    // Its width as it stands, rim and all, where the room holds it at its full size.
    Handle<Node> sign = raise();
    Loop::Run(0.3f);
    const float full = TipRoom::OnScreen(*sign->Find("Rim")).Size.x;
    const float least = full / 1.5f;
    Loop::Run(2);
    const float edge = Screen::SafeArea().Min.x / Screen::Size().x + Theme::Margin / 2 / window->Self().Width();
    ASSERT_GT(edge, 0);
    // What a tip keeps from arrows beside it, eight thousandths of the screen's height.
    const float gap = 0.008f * Screen::Size().y / Screen::Size().x;
    for (const bool fits : {true, false}) {
        // A board that fills the band from a strip at the left edge on, up to the bars, whose items fill all above.
        const float strip = edge + least + gap + (fits ? 0.25f : -0.25f) * edge;
        area = {.Floor = 0.12f, .Ceiling = 0.82f, .Kept = Rect::Between({strip, 0.12f}, {1, 0.82f})};
        area.Arrows.Add(area.Kept);
        area.BarItems.Add(Rect::Between({0, 0.82f}, {1, 1}));
        sign = raise();
        for (int step = 0; step < 10; ++step) {
            Loop::Run(0.1f);
            ASSERT_TRUE(sign->ActiveInHierarchy() && sign->Get<CanvasGroup>()->Alpha > 0.01f)
                << (fits ? "fits" : "too narrow") << ": gone at " << step;
            const Rect pill = TipRoom::OnScreen(*sign->Find("Rim"));
            EXPECT_GE(pill.Min.x, edge - 1e-4f) << (fits ? "fits" : "too narrow") << ": within half the margin";
            if (fits) EXPECT_LE(pill.Max().x, strip - gap + 1e-4f) << "on the board, though the strip holds it";
        }
        Loop::Run(1);
    }
}

// Where no place between the bars holds a tip off a board's arrows, it goes where it hides the fewest of them: over
// the roomier of two holes, though the other is nearer where it was asked; of two holes alike, over the nearer.
TEST_F(WidgetsTest, ATipThatFindsNoClearPlaceHidesTheFewestArrows) {
    const auto window = Kit::View<FloatingTextWindow>(Root);
    // A board of cells a tenth wide and a twentieth high over the whole band, but for its holes.
    TipArea area;
    const auto board = [&area](std::initializer_list<Vector2Int> holes) {
        area = {.Floor = 0.092f, .Ceiling = 0.9f, .Kept = Rect::Between({0, 0.1f}, {1, 0.9f})};
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 16; ++y) {
                if (std::ranges::find(holes, Vector2Int(x, y)) != holes.end()) continue;
                area.Arrows.Add(Rect{{0.1f * x, 0.1f + 0.05f * y}, {0.1f, 0.05f}});
            }
        }
    };
    TipRoom::KeepClear(window->Self(), [&area] { return std::optional(area); });
    // Two cells by two: a hole of two cells holds half of it, one of a single cell a quarter.
    const Vector2 size(0.2f, 0.1f);
    board({{1, 3}, {2, 3}, {7, 12}});
    std::optional<Vector2> corner = TipRoom::LeastOnArrows({0.65f, 0.7f}, size, 0, 1);
    ASSERT_TRUE(corner);
    EXPECT_NEAR(corner->x, 0.1f, 0.005f) << "over the roomier hole";
    EXPECT_NEAR(corner->y, 0.25f, 0.005f) << "over the roomier hole, its lower row the hole's";
    EXPECT_NEAR(TipRoom::Hidden(Rect{*corner, size}), 0.01f, 1e-4f) << "two cells hidden";

    board({{1, 3}, {2, 3}, {6, 12}, {7, 12}});
    corner = TipRoom::LeastOnArrows({0.65f, 0.7f}, size, 0, 1);
    ASSERT_TRUE(corner);
    EXPECT_NEAR(corner->x, 0.6f, 0.005f) << "over the nearer of two holes alike";
    EXPECT_NEAR(corner->y, 0.7f, 0.005f) << "over the nearer of two holes alike";
    // Within the stretch across that it is given, though the roomier hole lies beyond it.
    board({{1, 3}, {2, 3}, {7, 12}});
    corner = TipRoom::LeastOnArrows({0.1f, 0.25f}, size, 0.5f, 1);
    ASSERT_TRUE(corner);
    EXPECT_GE(corner->x, 0.5f - 1e-4f);
    EXPECT_NEAR(TipRoom::Hidden(Rect{*corner, size}), 0.015f, 1e-4f) << "over the single cell's hole";
    // None where the band is too low for it.
    EXPECT_FALSE(TipRoom::LeastOnArrows({0.5f, 0.5f}, {0.2f, 0.9f}, 0, 1));
}

// A message, a tip over its control and one beside it live as long as a spent heart does, 1.7 s: still read late in
// their life, and gone by its end. A message comes in over 0.7 s as it rises, and so does a tip that says what a
// message would; a tip, which stands still where the player looks, reads at once.
TEST_F(WidgetsTest, EveryFloatingTextLivesAsLong) {
    const auto window = Kit::View<FloatingTextWindow>(Root);
    Kit::Place(window->Self()).Fill();
    Node& control = Root->AddChild("control").SetAnchors({0.8f, 0.4f}, {0.9f, 0.45f});
    Layout::Refresh(*Root);
    const std::tuple<const char*, std::function<void()>, bool> texts[] = {
        {"message", [&] { window->ShowText(0.5f, 0.3f, "Unlocks in 2 levels", 1); }, true},
        {"tip over", [&] { window->ShowTipAt(control, "Saves your last heart", 1); }, false},
        {"message over", [&] { window->ShowTipAt(control, "Saves your last heart", 1, nullptr, 0, true); }, true},
        {"tip beside", [&] { window->ShowTipBeside(control, "Saves your last heart", 1, 0, 1, TipSide::Left); }, false},
    };
    for (const auto& [kind, show, rises] : texts) {
        SCOPED_TRACE(kind);
        show();
        const Node& view = *window->Self().Children().Last();
        Loop::Run(0.35f);
        const float alpha = view.Get<CanvasGroup>()->Alpha;
        if (rises) EXPECT_TRUE(alpha > 0.3f && alpha < 0.95f) << "coming in as it rises: " << alpha;
        if (!rises) EXPECT_FLOAT_EQ(alpha, 1) << "read at once";
        Loop::Run(1.1f);
        EXPECT_GT(view.Get<CanvasGroup>()->Alpha, 0.3f) << "still reads at 1.45 s";
        Loop::Run(0.3f);
        EXPECT_FALSE(view.ActiveSelf() && view.Get<CanvasGroup>()->Alpha > 0.01f) << "gone at 1.75 s";
        Loop::Run(1);
    }
}

// A bar's count reads over the fill's edge: it stands whole on an opaque pill that hides the edge behind it, rather
// than with a rim round its letters, which beside a slash on the edge reads as a second one. The pill goes with the
// count's text.
TEST_F(WidgetsTest, ABarsCountStandsOnAPillThatHidesTheFillsEdge) {
    for (const float height : {36.f, 56.f}) {
        SCOPED_TRACE(height);
        const auto bar = Kit::Bar(Kit::Group(Root).Size(300, 100), Theme::Green, height);
        bar->Fill->FillAmount = 0.5f;
        EXPECT_EQ(bar->Caption->FontMaterial.Properties().OutlineWidth, 0) << "no rim to draw a second stroke";
        const Handle<Kit::CountPlate> pill = bar->Caption->Self().GetInParents<Kit::CountPlate>();
        ASSERT_TRUE(pill);
        bar->Caption->SetText("7/10");
        Loop::Run(0.1f);
        ASSERT_TRUE(pill->Face->Enabled());
        EXPECT_EQ(pill->Face->Color.A, 1) << "opaque";
        const Rect face = pill->Face->Self().WorldRect();
        const Rect count = bar->Caption->Self().WorldRect();
        const float edge = bar->Self().WorldRect().Center().x;
        EXPECT_TRUE(face.Min.x < edge && edge < face.Max().x) << "the half-way edge passes behind the pill";
        EXPECT_LE(face.Min.x, count.Min.x);
        EXPECT_GE(face.Max().x, count.Max().x);
        EXPECT_GE(face.Height() + 0.01f, height) << "as tall as the bar, at least";
        bar->Caption->SetText("");
        Loop::Run(0.1f);
        EXPECT_FALSE(pill->Face->Enabled()) << "no empty pill on a bar without a count";
    }
}

// A gift's bubble stands above the gift where it keeps inside its list, and hangs under a gift at the list's top, so
// that it does not cover what stands over the list.
TEST_F(WidgetsTest, AGiftsBubbleHangsUnderAGiftWithoutRoomAboveIt) {
    const auto area = Kit::Group(Root).Size(1000, 1400);
    const auto bubble = Kit::View<CalendarGiftInfoView>(Root, true);
    for (const auto& [y, above] : {std::pair{600.0f, false}, std::pair{-400.0f, true}}) {
        const auto gift = Kit::Group(area).Size(100).At(0, y);
        Layout::Refresh(*Root);
        bubble->PlaceBy(*gift.Root, *area.Root, 50);
        const float unit = area.Root->WorldRect().Height() / area.Root->Height();
        const float tip = bubble->Self().Position().y;
        EXPECT_NEAR(tip, gift.Root->Position().y + (above ? 50 : -50) * unit, 0.5f) << y;
        EXPECT_LE(tip + (above ? CalendarGiftInfoView::Reach * unit : 0), area.Root->WorldRect().Max().y) << y;
    }
}

// A price that cannot be paid is grey whatever its own colour, and gets that colour back once it can be paid; where a
// tap on it opens the bank, a plus at its end says so. Either way the tap still reaches its owner, and its words read.
TEST_F(WidgetsTest, APriceThatCannotBePaidIsGreyAndMarkedWhereItsTapOpensTheBank) {
    const auto button = Kit::PriceButton(Kit::Group(Root).Size(900, 400), "Price", TextSpriteID::Ticket, 3);
    const auto clicks = std::make_shared<int>(0);
    button->OnClick.Connect(Root, [clicks] { ++*clicks; });
    const auto mark = [&] {
        const Handle<Node> found = button->Body->Find("GetMore");
        return found && found->ActiveInHierarchy();
    };
    const struct {
        bool Payable;
        bool OpensBank;
        Color Face;
        bool Marked;
    } cases[] = {{false, false, Theme::Muted.Face, false},
                 {true, true, Theme::Violet.Face, false},
                 {false, true, Theme::Muted.Face, true},
                 {true, false, Theme::Violet.Face, false}};
    for (const auto& shown : cases) {
        button->SetPayable(shown.Payable, shown.OpensBank);
        EXPECT_EQ(button->Face->Color, shown.Face) << shown.Payable << shown.OpensBank;
        // Greyed, its words still read plainly: as large and bold as a button's are, a third of black to white.
        EXPECT_GE(ContrastRatio(button->Face->Color, button->Caption->Color), 3) << shown.Payable << shown.OpensBank;
        EXPECT_EQ(button->Lip->Color, shown.Payable ? Theme::Violet.Lip : Theme::Muted.Lip);
        EXPECT_EQ(mark(), shown.Marked) << shown.Payable << shown.OpensBank;
        // The plus stands at the price's end, as the coin counter's does, inside the button and off its price.
        Loop::Run(0.1f);
        Layout::Refresh(*Root);
        const Rect caption = button->Caption->Self().WorldRect();
        if (shown.Marked) {
            const Rect plus = button->Body->Find("GetMore")->WorldRect();
            EXPECT_TRUE(button->Body->WorldRect().Contains(plus.Min) && button->Body->WorldRect().Contains(plus.Max()));
            EXPECT_FALSE(plus.Overlaps(caption));
        } else {
            EXPECT_NEAR(caption.Center().x, button->Body->WorldRect().Center().x, 1) << "the price has its room back";
        }
    }

    // A colour given while the price cannot be paid waits for it.
    button->SetPayable(false, true);
    button->SetTone(Theme::Green);
    EXPECT_EQ(button->Face->Color, Theme::Muted.Face);
    Loop::Run(1);
    Tap(button.Root);
    EXPECT_EQ(*clicks, 1);
    button->SetPayable(true);
    EXPECT_EQ(button->Face->Color, Theme::Green.Face);
    EXPECT_FALSE(mark());
}

// The text buttons of one row speak at one size, the largest at which each one's words fit: a long caption takes its
// neighbour's size down with its own, and once it is short again, or hidden, the neighbour has its full size back.
// Words that must shrink first take the room up to the ends of their faces: they stand larger than on a lone button
// as wide, whose words keep well off its rounded ends.
TEST_F(WidgetsTest, TheTextButtonsOfARowShareOneTextSize) {
    const auto row = Kit::Row(Kit::Group(Root).Size(900, 200), 40);
    const auto left = Kit::TextButton(row, "Left");
    const auto right = Kit::TextButton(row, "Right");
    const auto lone = Kit::TextButton(Kit::Group(Root).Size(430, 200), "Lone").Size(430, 184);
    const float full = left->Caption->FontSize;
    const struct {
        const char* Right;
        bool Shown;
        bool Shrunk;
    } cases[] = {{"Again", true, false},
                 {"Recommencer le niveau", true, true},
                 {"Recommencer le niveau", false, false},
                 {"Again", true, false}};
    left->Caption->SetText("Back");
    for (const auto& shown : cases) {
        SCOPED_TRACE(testing::Message() << shown.Right << (shown.Shown ? "" : ", hidden"));
        right->Caption->SetText(shown.Right);
        right->Self().SetActive(shown.Shown);
        for (int frame = 0; frame < 2; ++frame) {
            Layout::Refresh(*Root);
            Loop::Frame();
        }
        const float size = left->Caption->FittedFontSize();
        EXPECT_EQ(size < full, shown.Shrunk) << size;
        if (!shown.Shown) continue;
        EXPECT_EQ(right->Caption->FittedFontSize(), size);
        EXPECT_TRUE(right->Caption->FitsItsRect());
        lone->Caption->SetText(shown.Right);
        if (shown.Shrunk) EXPECT_GT(size, lone->Caption->FittedFontSize() * 1.1f);
        for (const auto& button : {left, right}) {
            const Rect face = button->Self().WorldRect();
            const Rect words = button->Caption->Self().WorldRect();
            EXPECT_GE(words.Min.x, face.Min.x) << button->Self().Name;
            EXPECT_LE(words.Max().x, face.Max().x) << button->Self().Name;
        }
    }
}

// A lone text button widens for long words rather than letting them run near its rounded ends, though never past the
// room of its column, where the words shrink at last; with short words again it has the width it was given.
TEST_F(WidgetsTest, ALoneTextButtonWidensForLongWordsWithinItsColumn) {
    const auto column = Kit::Column(Kit::Group(Root).Size(1000, 400)).Padding(60, 0);
    const auto button = Kit::TextButton(column, "Lone");
    const struct {
        const char* Words;
        bool Wider;
        bool Shrunk;
    } cases[] = {{"Play", false, false},
                 {"Für 200 Münzen öffnen", true, false},
                 {"Für 200 öffnen!", true, false},
                 {"Recommencer le niveau tout de suite", true, true},
                 {"Play", false, false}};
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.Words);
        button->Caption->SetText(shown.Words);
        for (int frame = 0; frame < 2; ++frame) {
            Loop::Frame();
            Layout::Refresh(*Root);
        }
        const float width = button->Self().Width();
        EXPECT_EQ(width > 720, shown.Wider) << width;
        EXPECT_LE(width, 1000 - 2 * 60);
        const Label& caption = *button->Caption;
        EXPECT_EQ(caption.FittedFontSize() < caption.FontSize, shown.Shrunk);
        if (!shown.Shrunk) {
            const Rect face = button->Self().WorldRect();
            const float words = caption.PreferredWidth();
            const bool roomy = face.Size.x - words >= 4 * 56 - 1;
            EXPECT_TRUE(roomy || width == 1000 - 2 * 60) << "the words keep a roomy gap from both ends, room allowing";
        }
    }
}

// A cost tag on a button's face has a room of its own: the button's words, shrunk if they must be, end a gap short of
// it in every language, the ad's mark before them included.
TEST_F(WidgetsTest, AButtonsWordsEndAGapShortOfItsCostTag) {
    const std::string language = Localization::CurrentLanguage();
    const auto button = Kit::AdButton(Kit::Group(Root).Size(1200, 400), "Ad", "calendar.play_ad").Width(780);
    const Handle<Label> tag = Kit::CostTag(*button, Lives::TopBarHeart());
    Kit::ShowCost(*tag, 1);
    for (const std::string& shown : Localization::Languages()) {
        Localization::SetLanguage(shown);
        Loop::Run(0.1f);
        Layout::Refresh(*Root);
        const Label& caption = *button->Caption;
        const float drawn = caption.PreferredWidth() * caption.FittedFontSize() / caption.FontSize;
        const float wordsEnd = caption.Self().WorldRect().Center().x + drawn / 2;
        EXPECT_LE(wordsEnd + Theme::Gap, tag->Self().Parent()->WorldRect().Min.x + 0.5f) << shown;
        EXPECT_TRUE(caption.FitsItsRect()) << shown;
    }
    Localization::SetLanguage(language);
}

// A switch's name, in a row before it, ends twice the row's gap short of it in every language, shrunk if it must be:
// a long name close behind a switch reads as part of it. The names read on one line each, at their full size or, for a
// long one, in type only slightly tighter. The form's buttons hold their words clear of their ends, and stand one
// width, the wider's, as a pair.
TEST_F(WidgetsTest, TheNameBeforeASwitchKeepsItsDistance) {
    const std::string language = Localization::CurrentLanguage();
    OnEveryWindow([](Handle<Node> root, Vector2) {
        for (const std::string& shown : Localization::Languages()) {
            SCOPED_TRACE(shown);
            Localization::SetLanguage(shown);
            const auto form = Kit::View<ConsentFormView>(root);
            form->Self().SetActive(true);
            Loop::Frame();
            Layout::Refresh(*root);
            const List<Handle<Kit::Switch>> switches = form->Self().GetAllInChildren<Kit::Switch>();
            ASSERT_EQ(switches.Count(), 2);
            std::vector<float> sizes;
            for (const Handle<Kit::Switch>& toggle : switches) {
                const Handle<Label> named = toggle->Self().Parent()->Parent()->GetInChildren<Label>();
                ASSERT_TRUE(named);
                EXPECT_EQ(named->LineCount(), 1) << named->Text();
                sizes.push_back(named->FittedFontSize());
            }
            // Side by side in one form, a name in visibly smaller type than its neighbour reads as a lesser choice.
            EXPECT_GE(std::ranges::min(sizes), std::ranges::max(sizes) * 0.9f);
            for (const Handle<Kit::Switch>& toggle : switches) {
                const Handle<Node> row = toggle->Self().Parent()->Parent();
                const Handle<Label> name = row->GetInChildren<Label>();
                ASSERT_TRUE(name);
                const Rect place = name->Self().WorldRect();
                const float unit = place.Width() / name->Self().Width();
                // A name broken into lines lies within its rectangle.
                const float drawn =
                    std::min(name->PreferredWidth() * name->FittedFontSize() / name->FontSize * unit, place.Width());
                const float end = name->Alignment == TextAlign::Left    ? place.Min.x + drawn
                                  : name->Alignment == TextAlign::Right ? place.Max().x
                                                                        : place.Center().x + drawn / 2;
                EXPECT_GE(toggle->Self().WorldRect().Min.x - end, 2 * Theme::Gap * unit - 1) << name->Text();
                EXPECT_TRUE(name->FitsItsRect()) << name->Text();
            }
            // The buttons' words keep off their rounded ends, shrunk if they must be.
            std::vector<float> widths;
            for (const Handle<Kit::PushButton>& button : form->Self().GetAllInChildren<Kit::PushButton>()) {
                const Handle<Label> words = button->Caption;
                if (!words || words->Text().empty()) continue;
                const Rect face = button->Self().WorldRect();
                widths.push_back(face.Width());
                const float unit = face.Width() / button->Self().Width();
                const float drawn = words->PreferredWidth() * words->FittedFontSize() / words->FontSize * unit;
                const float rounded = 56 * unit;
                EXPECT_LE(drawn, face.Width() - 2 * rounded + 1) << words->Text();
            }
            ASSERT_EQ(widths.size(), 2u);
            EXPECT_NEAR(widths[0], widths[1], 0.5f);
            form->Self().Destroy();
        }
    });
    Localization::SetLanguage(language);
}

}  // namespace
}  // namespace Code
