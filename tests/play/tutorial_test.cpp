#include <algorithm>
#include <map>
#include <optional>

#include "content/configs/booster_type.h"
#include "ecs/components/magnet_side.h"
#include "ecs/input_context.h"
#include "ecs/level_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/arrow_paths.h"
#include "ecs/rules/camera_rules.h"
#include "ecs/rules/game_variables.h"
#include "engine/core/serialize.h"
#include "engine/core/time.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/world/sprite_renderer.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "meta/gallery/gallery_grid.h"
#include "meta/gallery/gallery_item_view.h"
#include "meta/gallery/gallery_row_tutor_view.h"
#include "meta/gallery/gallery_view.h"
#include "play/play_test.h"
#include "play/win_fade.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/actions/board_targets.h"
#include "scripted/scriptable_action.h"
#include "scripted/tutorials/board_under_overlay.h"
#include "scripted/tutorials/tutorial_booster_view.h"
#include "scripted/tutorials/tutorial_button.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "scripted/tutorials/tutorial_hand_animator.h"
#include "scripted/tutorials/tutorial_hand_view.h"
#include "scripted/tutorials/tutorial_view.h"
#include "shop/offers/offers_container_view.h"
#include "states/level/boosters/boosters_controller.h"
#include "states/level/level_initializer.h"
#include "ui/kit/buttons.h"
#include "ui/kit/cards.h"
#include "ui/kit/frames.h"
#include "ui/kit/lives.h"
#include "ui/kit/theme.h"
#include "ui/kit/tip_room.h"
#include "ui/widgets/camera_extensions.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/boosters/booster_button_view.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/gameplay_bars_view.h"
#include "views/level/hud/gameplay_gradients_view.h"
#include "views/level/hud/heart_half_shield_view.h"
#include "views/level/hud/heart_view.h"
#include "views/level/hud/hearts_bar_view.h"

namespace {

int Hammers(const Drive::Json& record) {
    return record["BoostersAmount"][static_cast<int>(Code::BoosterType::Hammer)];
}

bool Shows(const Drive::Json& screen, const char* window) {
    const auto& windows = screen["windows"];
    return std::ranges::find(windows, Drive::Json(window)) != windows.end();
}

bool ShowsBoosterWindow(const Drive::Json& screen) {
    return Shows(screen, "TutorialBoosterView");
}

class TutorialTest : public PlayTest {
protected:
    /// How far "Tap to continue" has come in: 0 where it is hidden, 1 in full.
    static float PromptAlpha() {
        const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
        const Code::Handle<Code::TutorialView> tutorial = scene->TryGetObject<Code::TutorialView>();
        if (!tutorial) return 0;
        for (const auto& group : tutorial->Self().GetAllInChildren<Engine::CanvasGroup>()) {
            if (group->Self().Name == "Prompt") return group->Self().ActiveInHierarchy() ? group->Alpha : 0;
        }
        return 0;
    }

    /// Wins the tutorial levels and comes back to the gallery, where its lesson asks for a first picture; the lesson's
    /// own picture is its `Target`, every other card a `Choice`.
    void ReachTheFirstPick() {
        Do("advance 2");
        Do("solve");
        Do("await WinScreenButtonsView/Continue 20");
        Do("press WinScreenButtonsView/Continue");
        Do("await PoolMember/Target");
    }

    /// Opens the gallery lesson's own picture, the first to show the combo bar, and goes on the moment the combo's
    /// note comes up over the bar.
    void ReachTheFirstComboLevel() {
        ReachTheFirstPick();
        Do("press PoolMember/Target");
        const Json note(Code::Localization::Translate("tutorial.combo"));
        for (int frames = 0; frames < 200; ++frames) {
            const Json texts = Do("screen")["texts"];
            if (std::ranges::find(texts, note) != texts.end()) return;
            Do("wait 0.05");
        }
    }

    /// Wins the seventh level from the gallery, after which the rows' explanation comes up in the menu; answers the
    /// screen.
    Drive::Json WinUntilTheRowsExplanation(int scrollDown = 0) {
        Do("advance 6");
        if (scrollDown > 0) {
            Do("drag 200 700 200 " + std::to_string(700 - scrollDown));
            Do("wait 2");
        }
        Do("press GalleryView/Play");
        Do("wait 3");
        Do("solve");
        Do("await WinScreenButtonsView/Claim 20");
        Do("press WinScreenButtonsView/Claim");
        Do("wait 6");
        return Do("screen");
    }

    /// Wins that many levels and opens the next, and waits there for the zoom lesson's note, a few seconds at most;
    /// answers whether it came.
    bool OpenAfterWins(int wins) {
        Do("advance " + std::to_string(wins));
        Do("press GalleryView/Play");
        const Drive::Json note(Code::Localization::Translate("tutorial.zoom"));
        for (int frames = 0; frames < 100; ++frames) {
            const Drive::Json texts = Do("screen")["texts"];
            if (std::ranges::find(texts, note) != texts.end()) return true;
            Do("wait 0.05");
        }
        return false;
    }

    // Plays to the fox, which on a phone's window is the first board that opens with tiles past the view, as the
    // boards before it show whole, and brings the zoom lesson there. Waits for its note, and then `wait` seconds more.
    void ReachTheFirstCutBoard(double wait = 3) {
        Options.Width = 450;
        Options.Height = 974;
        OpenAfterWins(8);
        Do("wait " + std::to_string(wait));
    }
};

// The zoom lesson speaks about the view the player has: its note comes once the opening has glided in to where play
// starts, and stands over that view, which nothing moves while the note is up or as it is dismissed. The opening, which
// showed the whole board just before, is what the note asks the player to go back to.
TEST_F(TutorialTest, TheZoomLessonSpeaksOverTheViewPlayStartsAt) {
    ReachTheFirstCutBoard(0);
    ASSERT_EQ(Do("board")["level"], "level_fox");
    auto& container = *Code::Container::Current();
    const auto camera = container.Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::MetaCameraView>();
    ASSERT_TRUE(camera);
    const auto initializer = container.Resolve<Code::LevelInitializer>();
    ASSERT_TRUE(initializer->LevelStarted) << "the note waits for the opening's glide";
    const float start = initializer->StartCameraSize();
    const Code::Vector2 place = initializer->StartCameraPosition();
    EXPECT_LE(start, camera->PictureMaxScale() + 1e-3f);
    float drift = 0;
    const auto watch = [&](double seconds) {
        Driver().WaitUntil(
            [&] {
                drift = std::max({drift, std::abs(camera->CameraSize() - start),
                                  Code::Length(camera->PictureCameraTransform().Position() - place)});
                return false;
            },
            seconds);
    };
    watch(3);
    EXPECT_LT(drift, 1e-3f) << "the view under the note is the one play starts at";
    Do("press TutorialView/Blocker");
    watch(2);
    EXPECT_LT(drift, 1e-3f) << "dismissing the note leaves the board where it stands";
    EXPECT_FALSE(container.Resolve<Code::TutorialController>()->HasActiveSteps());
}

// Drawn out until the board shows whole, the view comes back to rest on the board's middle once a drag lets go of it,
// whichever way the drag took it, where a drag across could leave a whole board off to one side.
TEST_F(TutorialTest, ABoardShownWholeSpringsBackToItsMiddleAfterADrag) {
    ReachTheFirstCutBoard();
    Do("press TutorialView/Blocker");
    Do("wait 1");
    Do("wheel 225 500 -3");
    Do("wait 1");
    auto& variables = *Code::Container::Current()->Resolve<Code::GameVariables>();
    const Code::MetaCameraView& camera = *variables.CameraView;
    const Code::Rect board = Code::CameraRules::Board(variables);
    const auto middle = [&] { return camera.PictureCamera().WorldToScreenPoint(board.Center()); };
    const Code::Vector2 rest = middle();
    const float sliver = 0.1f * Code::Screen::Size().x / (2 * camera.CameraSize() * camera.PictureCamera().Aspect());
    ASSERT_GT(camera.PictureCamera().WorldToScreenPoint(board.Min).x, -sliver) << "the board's width is in view";
    ASSERT_LT(camera.PictureCamera().WorldToScreenPoint(board.Max()).x, Code::Screen::Size().x + sliver);
    EXPECT_NEAR(rest.x, Code::Screen::Size().x / 2, 2) << "the whole board stands in the middle";
    for (const char* drag : {"drag 100 500 350 500", "drag 350 500 100 500", "drag 225 400 225 700"}) {
        SCOPED_TRACE(drag);
        Do(drag);
        Do("wait 1.5");
        EXPECT_NEAR(middle().x, rest.x, 2) << "back in the middle across";
        EXPECT_NEAR(middle().y, rest.y, 2) << "and up and down";
    }
}

// The zoom lesson waits for the first board that opens with tiles past the view, which it teaches to reach: a board
// drawn in from its whole view that still shows every tile has nothing more to see. On a phone the lemon opens so, at
// the size whose tiles a finger takes, and the fox after it is cut; on a wider window the fox shows whole too, and the
// lesson waits for the lady beetle.
struct FirstCutBoard {
    int Width, Height;
    int Wins;
    const char* Level;
};

class ZoomLessonTest : public TutorialTest, public testing::WithParamInterface<FirstCutBoard> {};

INSTANTIATE_TEST_SUITE_P(Windows, ZoomLessonTest,
                         testing::Values(FirstCutBoard{450, 974, 8, "level_fox"},
                                         FirstCutBoard{750, 1000, 14, "level_lady_beetle"}),
                         [](const testing::TestParamInfo<FirstCutBoard>& info) {
                             return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
                         });

TEST_P(ZoomLessonTest, ComesOnTheFirstBoardThatOpensCut) {
    Options.Width = GetParam().Width;
    Options.Height = GetParam().Height;
    const bool spoke = OpenAfterWins(GetParam().Wins);
    const Drive::Json record = Do("record")["record"];
    EXPECT_EQ(std::ranges::count(record["CompletedTutorials"], Drive::Json("tutorial_zoom")), 0)
        << "the lesson came on a board before, which showed whole";
    ASSERT_EQ(Do("board")["level"], GetParam().Level);
    EXPECT_TRUE(spoke);
    EXPECT_TRUE(Code::Container::Current()->Resolve<Code::GameVariables>()->StartsCut);
}

TEST_F(TutorialTest, ABoardDrawnInThatShowsEveryTileBringsNoZoomLesson) {
    Options.Width = 450;
    Options.Height = 974;
    EXPECT_FALSE(OpenAfterWins(7)) << "the zoom lesson spoke over a board with nothing more to see";
    ASSERT_EQ(Do("board")["level"], "level_lemon");
    const auto& variables = *Code::Container::Current()->Resolve<Code::GameVariables>();
    const Code::MetaCameraView& camera = *variables.CameraView;
    EXPECT_LT(camera.CameraSize(), Code::CameraRules::WholeBoard(variables).Size - 0.1f)
        << "it opens drawn in from its whole view";
    EXPECT_FALSE(variables.StartsCut);
    EXPECT_FALSE(variables.ZoomLessonDue);
    // Every tile lies between the window's sides and the bars, where the player sees it.
    const Code::Rect board = Code::CameraRules::Board(variables);
    const Code::Rect shown = Code::CameraRules::ShownRect(variables);
    constexpr float Sliver = Code::CameraRules::ReadsAsEnding;
    EXPECT_GE(board.Min.x, shown.Min.x - Sliver);
    EXPECT_LE(board.Max().x, shown.Max().x + Sliver);
    EXPECT_GE(board.Min.y, shown.Min.y - Sliver);
    EXPECT_LE(board.Max().y, shown.Max().y + Sliver);
    EXPECT_FALSE(Code::Container::Current()->Resolve<Code::TutorialController>()->HasActiveSteps());
}

// A note over a board that shows every tile where play framed it, drawn in from its whole view, has the board step
// back whole under it while it is up, as one framed at its whole view does: the zoom lesson, which a cut board keeps
// its view for, never speaks of it.
TEST_F(TutorialTest, ANoteOverABoardThatShowsEveryTileHasTheBoardStepBackUnderIt) {
    Options.Width = 450;
    Options.Height = 974;
    OpenAfterWins(7);
    ASSERT_EQ(Do("board")["level"], "level_lemon");
    auto& container = *Code::Container::Current();
    const auto& variables = *container.Resolve<Code::GameVariables>();
    const Code::MetaCameraView& camera = *variables.CameraView;
    const float framed = camera.CameraSize();
    const auto board = container.Resolve<Code::IBoardUnderOverlay>();
    ASSERT_TRUE(board);
    constexpr float NoteFoot = 0.6f;
    ASSERT_TRUE(board->MakeRoomUnder(NoteFoot, 0.3f)) << "the board stays under the note";
    const Code::Rect tiles = Code::CameraRules::Board(variables);
    float top = 1;
    Driver().WaitUntil(
        [&] {
            top = std::min(top, camera.PictureCamera().WorldToViewportPoint(tiles.Max()).y);
            return false;
        },
        1);
    EXPECT_LE(top, NoteFoot + 0.005f) << "its top row comes under the note";
    board->GiveRoomBack(0.3f);
    Do("wait 1");
    EXPECT_NEAR(camera.CameraSize(), framed, 1e-3f) << "and it comes back where play framed it";
}

class ZoomLessonAtThreeByFourTest : public TutorialTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Languages, ZoomLessonAtThreeByFourTest, testing::Values("English", "German"));

// At 3:4 the first board that opens cut is the lady beetle's, which fills the room between the bars: the zoom lesson's
// note stands where it covers none of the arrows it speaks about, in the words of each language.
TEST_P(ZoomLessonAtThreeByFourTest, TheNoteCoversNoneOfTheBoardsArrows) {
    Code::Localization::SetLanguage(GetParam());
    Options.Width = 750;
    Options.Height = 1000;
    Do("advance 14");
    Do("press GalleryView/Play");
    const Drive::Json zoom(Code::Localization::Translate("tutorial.zoom"));
    bool shown = false;
    for (int frames = 0; frames < 100 && !shown; ++frames) {
        const Drive::Json texts = Do("screen")["texts"];
        shown = std::ranges::find(texts, zoom) != texts.end();
        if (!shown) Do("wait 0.05");
    }
    ASSERT_TRUE(shown);
    const Drive::Json board = Do("board");
    ASSERT_EQ(board["level"], "level_lady_beetle");
    const auto tutorial =
        Code::Container::Current()->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::TutorialView>();
    ASSERT_TRUE(tutorial);
    const auto& variables = *Code::Container::Current()->Resolve<Code::GameVariables>();
    // As it comes in and once it stands, with its prompt.
    for (const double wait : {0.0, 0.3, 1.5}) {
        SCOPED_TRACE(wait);
        Do("wait " + std::to_string(wait));
        const Drive::Json cells = Do("board")["cells"];
        const Code::List<Engine::Rect> notes = tutorial->TextsOnScreen();
        ASSERT_EQ(notes.Count(), 1);
        double least = 1e9, most = -1e9;
        for (const Drive::Json& cell : cells) {
            least = std::min(least, cell["px"].get<double>());
            most = std::max(most, cell["px"].get<double>());
        }
        const float pitch = static_cast<float>((most - least) / (board["width"].get<double>() - 1));
        // The arrows the lesson shows: those in the room between the bars, not those still under their ground.
        const Engine::Rect shown = Code::CameraRules::ShownRect(variables);
        int seen = 0;
        for (const Drive::Json& cell : cells) {
            const Engine::Vector2 middle{cell["px"].get<float>(), Engine::Screen::Size().y - cell["py"].get<float>()};
            const Engine::Vector2 grid{cell["x"].get<float>(), cell["y"].get<float>()};
            if (!shown.Contains(grid)) continue;
            EXPECT_FALSE(notes[0].Overlaps(Engine::Rect::Around(middle, Engine::Vector2(0.8f * pitch))))
                << "over the arrow at " << cell["x"] << "," << cell["y"];
            ++seen;
        }
        EXPECT_GT(seen, 100) << "most of the board in sight";
    }
    Code::Localization::SetLanguage("English");
}

// No board opens with tiles smaller than a finger takes, from the first level on, so the zoom lesson comes on the first
// one that opens cut, and a booster's lesson due there waits a board: the first thing to say on it is how to reach
// the rest. On a phone the fox, which brings the hammer's lesson, is that board: the zoom lesson speaks there alone,
// and the hammer's comes on the balloon after it.
TEST_F(TutorialTest, ABoostersLessonWaitsABoardForTheZoomLesson) {
    Options.Width = 450;
    Options.Height = 974;
    Do("advance 8");
    Do("press GalleryView/Play");
    const std::string zoom = Code::Localization::Translate("tutorial.zoom");
    const std::vector<std::string> hammer = {Code::Localization::Translate("tutorial.hammer.try"),
                                             Code::Localization::Translate("booster.use_hammer")};
    const auto shows = [&](const Drive::Json& texts, const std::string& text) {
        return std::ranges::find(texts, Drive::Json(text)) != texts.end();
    };
    bool zoomSpoke = false;
    for (double waited = 0; waited < 4; waited += 0.25) {
        const Drive::Json screen = Do("screen");
        zoomSpoke = zoomSpoke || shows(screen["texts"], zoom);
        EXPECT_FALSE(ShowsBoosterWindow(screen)) << "the hammer's gift comes with the zoom lesson";
        EXPECT_FALSE(std::ranges::any_of(hammer, [&](const std::string& text) { return shows(screen["texts"], text); }))
            << screen["texts"].dump();
        Do("wait 0.25");
    }
    ASSERT_EQ(Do("board")["level"], "level_fox");
    EXPECT_TRUE(zoomSpoke) << "the fox opens cut, and the zoom lesson comes there";
    const auto& variables = *Code::Container::Current()->Resolve<Code::GameVariables>();
    EXPECT_TRUE(variables.StartsCut);
    EXPECT_LE(variables.CameraView->CameraSize(), variables.CameraView->PictureMaxScale() + 1e-3f)
        << "its tiles can be touched";
    Do("press TutorialView/Blocker");
    Do("wait 2");
    EXPECT_FALSE(ShowsBoosterWindow(Do("screen"))) << "nor does the hammer's lesson come on the fox after it";
    Do("solve");
    Do("await WinScreenButtonsView/Claim 20");
    Do("press WinScreenButtonsView/Claim");
    Do("wait 6");
    Do("press GalleryView/Play");
    bool gift = false;
    for (double waited = 0; waited < 4 && !gift; waited += 0.25) {
        gift = ShowsBoosterWindow(Do("screen"));
        Do("wait 0.25");
    }
    EXPECT_EQ(Do("board")["level"], "level_balloon");
    EXPECT_TRUE(gift) << "the hammer's lesson comes on the next board";
    const Drive::Json record = Do("record")["record"];
    EXPECT_EQ(std::ranges::count(record["CompletedTutorials"], Drive::Json("tutorial_zoom")), 1);
}

// The first day's quests open the secret picture a win before the hint is due, and a player may keep it for later.
// Taken just as the hint falls due, its board brings the hidden arrows and their own lesson alone; the hint's gift and
// lesson wait for the plain board after it.
TEST_F(TutorialTest, TheSecretPicturesHiddenArrowsComeAloneAndTheHintWaitsForTheNextBoard) {
    const Json secretNote(Code::Localization::Translate("tutorial.secret_arrow"));
    const auto watch = [&](double seconds) {
        bool noted = false, gift = false;
        for (double waited = 0; waited < seconds; waited += 0.25) {
            const Json screen = Do("screen");
            noted = noted || std::ranges::find(screen["texts"], secretNote) != screen["texts"].end();
            gift = gift || ShowsBoosterWindow(screen);
            Do("wait 0.25");
        }
        return std::pair{noted, gift};
    };
    const auto completed = [&](const char* id) {
        return std::ranges::count(Do("record")["record"]["CompletedTutorials"], Json(id)) == 1;
    };
    Do("advance 5");
    Do("press DailyQuestsView/Play");
    const auto [notedOnSecret, giftOnSecret] = watch(4);
    EXPECT_TRUE(notedOnSecret) << "the hidden arrows have their lesson";
    EXPECT_FALSE(giftOnSecret) << "and no booster comes with them";
    ASSERT_EQ(Do("board")["level"], Do("record")["record"]["SecretLevelState"]["CurrentLevel"]);
    Do("solve");
    Do("await WinScreenButtonsView/Claim 20");
    Do("press WinScreenButtonsView/Claim");
    Do("wait 3");
    Do("dismiss");
    EXPECT_FALSE(completed("tutorial_hint"));

    Do("press GalleryView/Play");
    const auto [notedAfter, giftAfter] = watch(3);
    EXPECT_TRUE(giftAfter) << "the hint comes on the next board";
    EXPECT_FALSE(notedAfter);
    EXPECT_TRUE(completed("tutorial_secret_arrow"));
}

class MagnetLessonTest : public TutorialTest, public testing::WithParamInterface<std::pair<int, int>> {};

// Once the magnet is taken, its lesson lights the card of its question and its four sides, and the hand presses the
// side it asks for at the edge of its arrow, which shows beside the finger, from where it stood still after a tap
// beside the sides, all but off the other sides. The side asked for stands between two others, under the question,
// with the window's foot below: the card rises whole, as it was built, until the hand points up at the side from
// under it, every word of the question in sight. The magnet taken again, with no lesson, has its card in the row.
TEST_P(MagnetLessonTest, TheMagnetsLessonLightsItsCardAndPressesTheSideItAsksFor) {
    Options.Width = GetParam().first;
    Options.Height = GetParam().second;
    Do("advance 16");
    Do("press GalleryView/Play");
    Do("wait 4");
    ASSERT_TRUE(ShowsBoosterWindow(Do("screen")));
    Do("press Claim");
    Do("await PoolMember/Target");
    Do("press PoolMember/Target");
    Do("await PoolMember/Target");
    Do("wait 1");
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const Code::Handle<Code::TutorialView> tutorial = scene->TryGetObject<Code::TutorialView>();
    const Code::Handle<Code::BoostersView> boosters = scene->TryGetObject<Code::BoostersView>();
    ASSERT_TRUE(tutorial && boosters);
    ASSERT_TRUE(CanPress("PoolMember/Target")) << "the lesson waits on a side";
    const std::optional<Engine::Rect> lit = tutorial->MaskOnScreen();
    ASSERT_TRUE(lit) << "nothing is lit";
    const Engine::Rect card = Code::TipRoom::OnScreen(*boosters->MagnetRectRt);
    EXPECT_LE(lit->Min.x, card.Min.x + 0.005f);
    EXPECT_GE(lit->Max().x, card.Max().x - 0.005f);
    EXPECT_LE(lit->Min.y, card.Min.y + 0.005f);
    EXPECT_GE(lit->Max().y, card.Max().y - 0.005f);
    // Within a tap, the fingertip comes down on the side the lesson waits on.
    const Engine::Vector2 point = PointOf("PoolMember/Target");
    Code::Handle<Code::Kit::PushButton> asked;
    Code::List<Engine::Rect> others;
    for (const auto way :
         {Code::MagnetSide::Left, Code::MagnetSide::Up, Code::MagnetSide::Down, Code::MagnetSide::Right}) {
        const Code::Handle<Code::Kit::PushButton> button = boosters->MagnetButton(way);
        const Engine::Rect area = Engine::ScreenSpace::RectOf(button->Self());
        if (area.Contains(point)) {
            asked = button;
        } else {
            others.Add(area);
        }
    }
    ASSERT_TRUE(asked) << "the lesson waits on no side";
    ASSERT_EQ(others.Count(), 3);
    const Engine::Rect side = Engine::ScreenSpace::RectOf(asked->Self());
    const Engine::Rect arrow = Engine::ScreenSpace::RectOf(asked->Icon->Self());
    const Engine::Node& hand = tutorial->TutorialHandView->Hand->Self();
    const Engine::ImageCells shape = Engine::OpaqueCells(*tutorial->TutorialHandView->Hand, 40);
    const Engine::Node& question = boosters->MagnetQuestion->Self();
    const Engine::Rect words =
        Engine::Rect::Between(Engine::ScreenSpace::FromLocal(question, question.LocalRect().Min),
                              Engine::ScreenSpace::FromLocal(question, question.LocalRect().Max()));
    const Engine::Node& stroke = *tutorial->TutorialHandView->ParentTransform;
    // The share of the side's arrow that the hand covers as it presses.
    const auto onArrow = [&] {
        float covered = 0, onOthers = 0, pressed = 0;
        for (int frame = 0; frame < 120; ++frame) {
            if (stroke.LocalScale().x < 1.01f) {
                EXPECT_TRUE(side.Contains(Engine::ScreenSpace::FromLocal(hand, {0, 0}))) << "it presses off the side";
                pressed = std::max(pressed, CoveredShare(*tutorial->TutorialHandView->Hand, shape, arrow));
            }
            covered = std::max(covered, CoveredShare(*tutorial->TutorialHandView->Hand, shape, words));
            for (const Engine::Rect& other : others)
                onOthers = std::max(onOthers, CoveredShare(*tutorial->TutorialHandView->Hand, shape, other));
            Do("wait " + std::to_string(1.0 / 60));
        }
        EXPECT_LT(onOthers, 0.02f) << "the hand lies over another side";
        EXPECT_EQ(covered, 0) << "the hand hides the question";
        const Engine::Rect card = Engine::ScreenSpace::RectOf(*boosters->MagnetRectRt);
        EXPECT_TRUE(card.Contains(words.Min) && card.Contains(words.Max())) << "the question is off its card";
        return pressed;
    };
    EXPECT_LT(onArrow(), 0.1f) << "the hand hides the arrow of the side it asks for";
    // The board has glided up out from under the risen card, one cut at its sides as well as one that shows whole, even
    // as it was still gliding back from under the note that asked for the magnet.
    const Engine::Rect risenCard = Engine::ScreenSpace::RectOf(*boosters->MagnetRectRt);
    const Drive::Json cells = Do("board")["cells"];
    for (const Drive::Json& cell : cells) {
        const Engine::Vector2 middle{cell["px"].get<float>(),
                                     static_cast<float>(Options.Height) - cell["py"].get<float>()};
        EXPECT_FALSE(risenCard.Contains(middle)) << "the card covers the arrow at " << cell["x"] << ", " << cell["y"];
    }
    const float turn = tutorial->TutorialHandView->ParentTransform->LocalRotation();
    Do("tap 375 200");
    Do("wait 1");
    EXPECT_EQ(tutorial->TutorialHandView->ParentTransform->LocalRotation(), turn) << "the hand turned after a tap";
    EXPECT_LT(onArrow(), 0.1f) << "after a tap, the hand hides the arrow of the side it asks for";

    const float built = boosters->MagnetRectRt->Height();
    const float risen = Engine::ScreenSpace::RectOf(*boosters->MagnetRectRt).Min.y;
    Do("press PoolMember/Target");
    Do("wait 5");
    Do("press BoosterButtonView/Magnet");
    Do("wait 1");
    ASSERT_TRUE(CanPress("BoostersView/MagnetLeft")) << "the magnet is not taken";
    ASSERT_FALSE(Shows(Do("screen"), "TutorialView"));
    EXPECT_EQ(boosters->MagnetRectRt->Height(), built) << "the card grew in the lesson";
    EXPECT_LT(Engine::ScreenSpace::RectOf(*boosters->MagnetRectRt).Min.y, risen) << "the card stays risen";
}

// From the note that asks for the magnet to its sides is one movement: the cover stays all along, its light going from
// the magnet to the card as the card comes in, never ahead of it over an empty place, the card first seen where it
// stays rather than rising from the boosters' row, its side taking no tap before then, and the board goes once,
// straight to where it makes way for the card, rather than first drawing in under the closed note and then out again.
TEST_P(MagnetLessonTest, TheMagnetTakenLeadsToItsSidesInOneMove) {
    Options.Width = GetParam().first;
    Options.Height = GetParam().second;
    Do("advance 16");
    Do("press GalleryView/Play");
    Do("await TutorialBoosterView/Claim");
    Do("press TutorialBoosterView/Claim");
    Do("await PoolMember/Target");
    Do("wait 1");
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const Code::Handle<Code::TutorialView> tutorial = scene->TryGetObject<Code::TutorialView>();
    const Code::GameVariables& variables = *Code::Container::Current()->Resolve<Code::GameVariables>();
    ASSERT_TRUE(tutorial && variables.CameraView);
    const Code::MetaCameraView& camera = *variables.CameraView;
    const Code::Handle<Code::BoostersView> boosters = scene->TryGetObject<Code::BoostersView>();
    ASSERT_TRUE(boosters);
    const Engine::Node& card = *boosters->MagnetRectRt;
    // The light over the magnet keeps to it as its button slides aside.
    const Engine::Node& magnet = boosters->TryGetBoosterView(Code::BoosterType::Magnet)->Self();
    const auto offMagnet = [&](const Code::Rect& lit) {
        return lit.Center() - Code::TipRoom::OnScreen(magnet).Center();
    };
    const std::optional<Code::Rect> magnetLit = tutorial->MaskOnScreen();
    ASSERT_TRUE(magnetLit);
    const Code::Vector2 litOff = offMagnet(*magnetLit);
    Do("press PoolMember/Target");
    int bright = 0, turns = 0, ahead = 0, blind = 0;
    float last = camera.CameraSize(), way = 0;
    std::optional<float> seenAt;
    for (int frame = 0; frame < 150; ++frame) {
        const std::optional<Code::Rect> lit = tutorial->MaskOnScreen();
        if (!lit) ++bright;
        if (Engine::CanvasWalk::AlphaAbove(card) > 0.02f) {
            const float at = Engine::ScreenSpace::RectOf(card).Min.y;
            if (!seenAt) seenAt = at;
            EXPECT_NEAR(at, *seenAt, 1) << "the card moves once seen, at frame " << frame;
        } else {
            if (lit && glm::distance(offMagnet(*lit), litOff) > 0.002f) ++ahead;
            if (CanPress("PoolMember/Target")) ++blind;
        }
        const float size = camera.CameraSize();
        if (std::abs(size - last) > 1e-4f) {
            if (way * (size - last) < 0) ++turns;
            way = size - last;
            last = size;
        }
        Do("wait " + std::to_string(1.0 / 60));
    }
    EXPECT_EQ(bright, 0) << "the cover is gone in " << bright << " frames";
    EXPECT_EQ(turns, 0) << "the board draws in and out again";
    EXPECT_TRUE(seenAt) << "the card does not show";
    EXPECT_EQ(ahead, 0) << "the light leaves the magnet " << ahead << " frames before the card shows";
    EXPECT_EQ(blind, 0) << "a side takes taps for " << blind << " frames before the card shows";
    EXPECT_TRUE(CanPress("PoolMember/Target")) << "the lesson waits on a side";
}

// A board mostly of Left arrows has the hand point at that side from where it stands clear of the question: the card
// then comes in where it stands, without rising, and that side still takes no tap before the card is seen.
TEST_P(MagnetLessonTest, ASideClearOfTheQuestionTakesNoTapBeforeTheCardShows) {
    Options.Width = GetParam().first;
    Options.Height = GetParam().second;
    Do("advance 16");
    Do("press GalleryView/Play");
    Do("await TutorialBoosterView/Claim");
    Do("press TutorialBoosterView/Claim");
    Do("await PoolMember/Target");
    Do("wait 1");
    auto& cells = *Code::Container::Current()->Resolve<Code::LevelImageContext>();
    for (const Engine::Vector2Int position : Code::BoardTargets::RemainingArrows(cells)) {
        const auto cell = cells.GetEntityWithGridPosition(position);
        if (cell->isDataArrow()) cell->ReplaceArrowDirection(Code::ArrowDirection::Left);
    }
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const Code::Handle<Code::BoostersView> boosters = scene->TryGetObject<Code::BoostersView>();
    ASSERT_TRUE(boosters);
    const Engine::Node& card = *boosters->MagnetRectRt;
    Do("press PoolMember/Target");
    int hidden = 0, blind = 0;
    bool seen = false;
    for (int frame = 0; frame < 150 && !seen; ++frame) {
        seen = Engine::CanvasWalk::AlphaAbove(card) > 0;
        if (!seen) {
            ++hidden;
            if (CanPress("PoolMember/Target")) ++blind;
        }
        Do("wait " + std::to_string(1.0 / 60));
    }
    ASSERT_TRUE(seen) << "the card does not show";
    EXPECT_EQ(card.Parent()->Parent()->AnchoredPosition().y, 0) << "the card rose, for the hand covered the question";
    EXPECT_EQ(blind, 0) << "a side takes taps for " << blind << " of " << hidden << " frames before the card shows";
    ASSERT_TRUE(Driver().WaitUntil([&] { return CanPress("PoolMember/Target"); }, 3)) << "the lesson waits on no side";
    const Engine::Vector2 point = PointOf("PoolMember/Target");
    EXPECT_TRUE(Engine::ScreenSpace::RectOf(boosters->MagnetButton(Code::MagnetSide::Left)->Self()).Contains(point))
        << "the lesson waits on another side than the one that pulls the most";
}

// The mask that the magnet taken brings, shown while the magnet's own is up, keeps the cover and glides its light from
// the magnet to the card over about 0.3 s, a little each frame rather than in a jump, and ends on the card.
TEST_P(MagnetLessonTest, TheLightGlidesFromTheMagnetToTheCardUnderTheCover) {
    Options.Width = GetParam().first;
    Options.Height = GetParam().second;
    Do("advance 16");
    Do("press GalleryView/Play");
    Do("await TutorialBoosterView/Claim");
    Do("press TutorialBoosterView/Claim");
    Do("await PoolMember/Target");
    Do("wait 1");
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const Code::Handle<Code::TutorialView> tutorial = scene->TryGetObject<Code::TutorialView>();
    const Code::Handle<Code::BoostersView> boosters = scene->TryGetObject<Code::BoostersView>();
    ASSERT_TRUE(tutorial && boosters);
    Do("press PoolMember/Target");
    const auto step = [&] { Do("wait " + std::to_string(1.0 / 60)); };
    // The light follows the magnet as the bar makes way, at its size, until the card's mask takes over.
    std::optional<Engine::Rect> lit = tutorial->MaskOnScreen();
    ASSERT_TRUE(lit);
    const Engine::Vector2 magnet = lit->Size;
    for (int frame = 0;
         frame < 120 && tutorial->MaskOnScreen() && glm::length(tutorial->MaskOnScreen()->Size - magnet) < 0.002f;
         ++frame) {
        lit = tutorial->MaskOnScreen();
        step();
    }
    const Engine::Rect from = *lit;
    // A little past the glide's end, before the card rises under the hand.
    std::vector<Engine::Rect> path;
    int bright = 0;
    for (int frame = 0; frame < 24; ++frame) {
        if (const std::optional<Engine::Rect> now = tutorial->MaskOnScreen()) {
            path.push_back(*now);
        } else {
            ++bright;
        }
        step();
    }
    EXPECT_EQ(bright, 0) << "the cover is gone in " << bright << " frames";
    ASSERT_FALSE(path.empty());
    const Engine::Rect to = path.back();
    const float way = glm::length(to.Center() - from.Center()) + glm::length(to.Size - from.Size);
    ASSERT_GT(way, 0.05f) << "the light stayed on the magnet";
    int moving = 0;
    float longest = 0;
    Engine::Rect last = from;
    for (const Engine::Rect& at : path) {
        const float moved = glm::length(at.Center() - last.Center()) + glm::length(at.Size - last.Size);
        if (moved > 0.001f) ++moving;
        longest = std::max(longest, moved);
        last = at;
    }
    EXPECT_GE(moving, 12) << "frames in which the light moved";
    EXPECT_LT(longest, way * 0.2f) << "the light jumped";
    const Engine::Rect card = Code::TipRoom::OnScreen(*boosters->MagnetRectRt);
    EXPECT_LE(to.Min.x, card.Min.x + 0.005f);
    EXPECT_GE(to.Max().x, card.Max().x - 0.005f);
    EXPECT_LE(to.Min.y, card.Min.y + 0.005f);
    EXPECT_GE(to.Max().y, card.Max().y - 0.005f);

    // A note shown as a glide sets out stands by where the light goes, as it does by a light that is there at once,
    // rather than by the card that the light leaves.
    const Code::Handle<Code::BoosterButtonView> button = boosters->TryGetBoosterView(Code::BoosterType::Magnet);
    ASSERT_TRUE(button);
    const auto noteBy = [&](bool glides) {
        if (!glides) {
            tutorial->HideMask();
            Do("wait 1.5");
        }
        tutorial->ShowMask([button] { return Code::TutorialView::AreaOf(button->Self()); }, {}, {1, 1}, 1);
        tutorial->ShowText("Pick a side", 0.05f, true);
        // It waits for the board to make room for it.
        Do("wait 1.5");
        // The light has come to rest by now, where the note was told it would.
        const std::optional<Engine::Rect> lit = tutorial->MaskOnScreen(), rest = tutorial->MaskAtRest();
        EXPECT_TRUE(lit && rest);
        if (lit && rest) {
            EXPECT_LT(glm::length(lit->Center() - rest->Center()) + glm::length(lit->Size - rest->Size), 0.002f)
                << (glides ? "after a glide" : "shown at once");
        }
        const Code::List<Engine::Rect> notes = tutorial->TextsOnScreen();
        tutorial->HideText();
        return notes.IsEmpty() ? std::optional<Engine::Rect>() : std::optional(notes.First());
    };
    const std::optional<Engine::Rect> setOut = noteBy(true), there = noteBy(false);
    ASSERT_TRUE(setOut && there);
    EXPECT_LT(glm::length(setOut->Center() - there->Center()), 2) << "the note stands by where the light was";
}

INSTANTIATE_TEST_SUITE_P(Windows, MagnetLessonTest,
                         testing::Values(std::pair{450, 974}, std::pair{450, 1100}, std::pair{750, 1000}));

struct BoosterLesson {
    int Wins;
    Code::BoosterType Booster;
    int Width, Height;
};

class BoosterLessonTest : public TutorialTest, public testing::WithParamInterface<BoosterLesson> {
protected:
    /// Plays on to the level of the lesson, and claims the booster that its window gives.
    void ClaimTheBooster() {
        Options.Width = GetParam().Width;
        Options.Height = GetParam().Height;
        Do("advance " + std::to_string(GetParam().Wins));
        Do("press GalleryView/Play");
        Do("wait 3");
        ASSERT_TRUE(ShowsBoosterWindow(Do("screen")));
        Do("press Claim");
    }
};

class BoosterLessonHandTest : public BoosterLessonTest {};

// A booster stands in a row of them, with its note just above it: the hand that shows it presses on the button's
// middle, lies over none of the buttons beside it nor their counts, which stand out over their corners, and the note
// stays where it came in.
TEST_P(BoosterLessonHandTest, TheHandPointsAtTheButtonAndLeavesItAndItsNeighboursInSight) {
    const BoosterLesson lesson = GetParam();
    ASSERT_NO_FATAL_FAILURE(ClaimTheBooster());
    Do("await PoolMember/Target");
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const Code::Handle<Code::TutorialView> tutorial = scene->TryGetObject<Code::TutorialView>();
    const Code::Handle<Code::BoostersView> boosters = scene->TryGetObject<Code::BoostersView>();
    ASSERT_TRUE(tutorial && boosters);
    const Code::List<Engine::Rect> notes = tutorial->TextsOnScreen();
    ASSERT_EQ(notes.Count(), 1);
    Code::List<Engine::Rect> others, counts;
    for (const auto type : {Code::BoosterType::Hint, Code::BoosterType::Hammer, Code::BoosterType::Bomb,
                            Code::BoosterType::Magnet, Code::BoosterType::LifeDefense}) {
        const auto view = boosters->TryGetBoosterView(type);
        if (type == lesson.Booster || !view || !view->Self().ActiveInHierarchy()) continue;
        others.Add(Engine::ScreenSpace::RectOf(view->Self()));
        if (view->CountShows()) counts.Add(view->CountOnScreen());
    }
    ASSERT_GE(others.Count(), 2);
    const auto shown = boosters->TryGetBoosterView(lesson.Booster);
    ASSERT_TRUE(shown && shown->CountShows());
    const Engine::Rect button = Engine::ScreenSpace::RectOf(shown->Button->Self());
    const Engine::Image& hand = *tutorial->TutorialHandView->Hand;
    const Engine::Node& stroke = *tutorial->TutorialHandView->ParentTransform;
    const Engine::ImageCells shape = Engine::OpaqueCells(hand, 40);
    float onOthers = 0, onCounts = 0;
    std::optional<Engine::Vector2> press;
    for (int frame = 0; frame < 150; ++frame) {
        for (const Engine::Rect& other : others) onOthers = std::max(onOthers, CoveredShare(hand, shape, other));
        for (const Engine::Rect& count : counts) onCounts = std::max(onCounts, CoveredShare(hand, shape, count));
        if (stroke.LocalScale().x < 1.01f) press = Engine::ScreenSpace::FromLocal(hand.Self(), {0, 0});
        Do("wait " + std::to_string(1.0 / 60));
    }
    ASSERT_TRUE(hand.Self().ActiveInHierarchy()) << "the hand is on show";
    EXPECT_LT(onOthers, 0.05f) << "the hand lies over another booster's button";
    EXPECT_EQ(onCounts, 0) << "the hand lies over another booster's count";
    ASSERT_TRUE(press.has_value()) << "the hand pressed";
    // It presses on the button, at the edge of the booster's picture, which shows beside the finger.
    EXPECT_TRUE(button.Contains(*press)) << "off the button";
    const Code::List<Engine::Rect> after = tutorial->TextsOnScreen();
    ASSERT_EQ(after.Count(), 1);
    EXPECT_NEAR(after[0].Min.y, notes[0].Min.y, 1) << "the note moved once the hand came";
}

// The hammer's lesson falls due on the fox, which on a phone's width opens cut and brings the zoom lesson first: the
// hammer's waits for the balloon after it.
int HammerWaitsOnAPhone(int wins, Code::BoosterType booster, int width) {
    return booster == Code::BoosterType::Hammer && width == 450 ? wins + 1 : wins;
}

// Every booster's lesson, on a phone, a tall phone and a 3:4 window.
std::vector<BoosterLesson> EveryBoosterOnEveryWindow(bool withShield) {
    std::vector<BoosterLesson> lessons;
    for (const auto [width, height] : {std::pair{450, 974}, std::pair{450, 1100}, std::pair{750, 1000}}) {
        for (const auto [wins, booster] :
             {std::pair{5, Code::BoosterType::Hint}, std::pair{8, Code::BoosterType::Hammer},
              std::pair{12, Code::BoosterType::Bomb}, std::pair{16, Code::BoosterType::Magnet},
              std::pair{20, Code::BoosterType::LifeDefense}}) {
            if (booster != Code::BoosterType::LifeDefense || withShield)
                lessons.push_back({HammerWaitsOnAPhone(wins, booster, width), booster, width, height});
        }
    }
    return lessons;
}

std::string LessonName(const testing::TestParamInfo<BoosterLesson>& info) {
    static const std::map<Code::BoosterType, std::string> names{{Code::BoosterType::Hint, "Hint"},
                                                                {Code::BoosterType::Hammer, "Hammer"},
                                                                {Code::BoosterType::Bomb, "Bomb"},
                                                                {Code::BoosterType::Magnet, "Magnet"},
                                                                {Code::BoosterType::LifeDefense, "Shield"}};
    const BoosterLesson& lesson = info.param;
    return names.at(lesson.Booster) + "_" + std::to_string(lesson.Width) + "x" + std::to_string(lesson.Height);
}

INSTANTIATE_TEST_SUITE_P(Windows, BoosterLessonHandTest, testing::ValuesIn(EveryBoosterOnEveryWindow(false)),
                         LessonName);
INSTANTIATE_TEST_SUITE_P(NarrowPhone, BoosterLessonHandTest,
                         testing::Values(BoosterLesson{16, Code::BoosterType::Magnet, 412, 915}), LessonName);

class BoosterLessonNoteTest : public BoosterLessonTest {};

// A booster's note stands by its button and covers none of the board's arrows, as the first lessons' notes do: where
// the room between the board and the boosters is short of it, the board makes way above it while it is up, and comes
// back once the button has been pressed.
TEST_P(BoosterLessonNoteTest, TheNoteCoversNoneOfTheBoardsArrows) {
    ASSERT_NO_FATAL_FAILURE(ClaimTheBooster());
    Do("wait 3");
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const Code::Handle<Code::TutorialView> tutorial = scene->TryGetObject<Code::TutorialView>();
    ASSERT_TRUE(tutorial);
    const Code::List<Engine::Rect> notes = tutorial->TextsOnScreen();
    ASSERT_EQ(notes.Count(), 1);
    const Drive::Json board = Do("board");
    double least = 1e9, most = -1e9;
    for (const Drive::Json& cell : board["cells"]) {
        least = std::min(least, cell["px"].get<double>());
        most = std::max(most, cell["px"].get<double>());
    }
    ASSERT_GT(board["width"].get<int>(), 1);
    const float pitch = static_cast<float>((most - least) / (board["width"].get<double>() - 1));
    int covered = 0;
    for (const Drive::Json& cell : board["cells"]) {
        // The cells' places count down from the window's top, the screen's up from its foot.
        const Engine::Vector2 middle{cell["px"].get<float>(), Engine::Screen::Size().y - cell["py"].get<float>()};
        if (notes[0].Overlaps(Engine::Rect::Around(middle, Engine::Vector2(0.8f * pitch)))) ++covered;
    }
    EXPECT_EQ(covered, 0) << "the note lies over arrows of the board";
}

INSTANTIATE_TEST_SUITE_P(Windows, BoosterLessonNoteTest, testing::ValuesIn(EveryBoosterOnEveryWindow(true)),
                         LessonName);

class BoosterLessonRoomTest : public BoosterLessonTest {
protected:
    /// Where the board's cells stand on average, down from the window's top.
    double BoardHeight() {
        const Drive::Json board = Do("board");
        double sum = 0;
        for (const Drive::Json& cell : board["cells"]) sum += cell["py"].get<double>();
        return board["cells"].empty() ? 0 : sum / static_cast<double>(board["cells"].size());
    }

    /// Follows the board for a while in tenths of a second: the whole way it went, and its longest step.
    std::pair<double, double> Follow() {
        double last = BoardHeight();
        const double from = last;
        double longest = 0;
        for (int step = 0; step < 25; ++step) {
            Do("wait 0.1");
            const double now = BoardHeight();
            longest = std::max(longest, std::abs(now - last));
            last = now;
        }
        return {std::abs(last - from), longest};
    }
};

// Where the board makes way for a booster's note, and where it comes back once the button is pressed, it glides there
// at the pace of a lesson's focus on the board, which the eye follows; at the note's own pace it read as a jump.
TEST_P(BoosterLessonRoomTest, TheBoardGlidesToMakeWayForTheNoteAndBack) {
    ASSERT_NO_FATAL_FAILURE(ClaimTheBooster());
    const auto [way, longest] = Follow();
    ASSERT_GT(way, 20) << "the board made no way for the note";
    EXPECT_LT(longest, way / 4) << "it jumped " << longest << " of " << way << " pixels in a tenth of a second";
    Do("press PoolMember/Target");
    const auto [back, longestBack] = Follow();
    EXPECT_GT(back, way / 2) << "it came back";
    EXPECT_LT(longestBack, back / 4) << "it jumped " << longestBack << " of " << back << " pixels on its way back";
}

// The note that the board makes way for comes once the board is out from under it: in none of its frames, the first
// ones as it pops in among them, does it lie over an arrow still on its way.
TEST_P(BoosterLessonRoomTest, TheNoteComesOnceTheBoardHasMadeWayForIt) {
    ASSERT_NO_FATAL_FAILURE(ClaimTheBooster());
    const auto tutorial =
        Code::Container::Current()->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::TutorialView>();
    ASSERT_TRUE(tutorial);
    int shown = 0;
    for (int frame = 0; frame < 180; ++frame) {
        Do("wait " + std::to_string(1.0 / 60));
        const Code::List<Engine::Rect> notes = tutorial->TextsOnScreen();
        if (notes.IsEmpty()) continue;
        ++shown;
        const Drive::Json board = Do("board");
        double least = 1e9, most = -1e9;
        for (const Drive::Json& cell : board["cells"]) {
            least = std::min(least, cell["px"].get<double>());
            most = std::max(most, cell["px"].get<double>());
        }
        const float pitch = static_cast<float>((most - least) / (board["width"].get<double>() - 1));
        for (const Drive::Json& cell : board["cells"]) {
            const Engine::Vector2 middle{cell["px"].get<float>(), Engine::Screen::Size().y - cell["py"].get<float>()};
            EXPECT_FALSE(notes[0].Overlaps(Engine::Rect::Around(middle, Engine::Vector2(0.8f * pitch))))
                << "the note lies over an arrow at frame " << frame;
        }
    }
    EXPECT_GT(shown, 30) << "the note came";
}

// A note hidden while the board still makes way for it stays hidden once the board has: it neither comes back on its
// own nor moves "Tap to continue" off the place that it takes standing alone.
TEST_P(BoosterLessonRoomTest, ANoteHiddenWhileTheBoardMakesWayForItStaysHidden) {
    ASSERT_NO_FATAL_FAILURE(ClaimTheBooster());
    const auto tutorial =
        Code::Container::Current()->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::TutorialView>();
    ASSERT_TRUE(tutorial);
    const double from = BoardHeight();
    int frame = 0;
    for (; frame < 180 && std::abs(BoardHeight() - from) < 1; ++frame) Do("wait " + std::to_string(1.0 / 60));
    ASSERT_LT(frame, 180) << "the board made no way for the note";
    ASSERT_TRUE(tutorial->TextsOnScreen().IsEmpty()) << "the note came before the board was out from under it";
    tutorial->HideText();
    tutorial->ShowTap();
    const auto prompt = [&] {
        return Code::TipRoom::OnScreen(tutorial->Self().Find("Prompt")->GetInChildren<Code::Kit::Plate>()->Self());
    };
    const Engine::Rect alone = prompt();
    Do("wait 2");
    EXPECT_TRUE(tutorial->TextsOnScreen().IsEmpty()) << "the note came back at the end of its wait";
    tutorial->ShowTap();
    Do("wait 0.5");
    EXPECT_NEAR(prompt().Min.y, alone.Min.y, 1e-3f) << "the prompt moved for a note that is gone";
}

INSTANTIATE_TEST_SUITE_P(Phone, BoosterLessonRoomTest,
                         testing::Values(BoosterLesson{5, Code::BoosterType::Hint, 450, 974}), LessonName);

class BoosterLessonLightTest : public BoosterLessonTest {};

// The light that a booster's lesson leaves in the dim takes in the button's count, which stands out over its corner,
// and none of the counts beside it: a neighbour's count stands out toward the lesson's button, and cut in two by the
// light's edge, or touched by it, it read as broken. A strip of the dim shows between them.
TEST_P(BoosterLessonLightTest, TheLightTakesTheButtonsCountAndNoneBesideIt) {
    const BoosterLesson lesson = GetParam();
    ASSERT_NO_FATAL_FAILURE(ClaimTheBooster());
    Do("wait 2.5");
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const std::optional<Engine::Rect> lit = scene->TryGetObject<Code::TutorialView>()->MaskOnScreen();
    ASSERT_TRUE(lit) << "nothing is lit";
    const Engine::Vector2 screen = Engine::Screen::Size();
    const Engine::Rect light{lit->Min * screen, lit->Size * screen};
    const auto boosters = scene->TryGetObject<Code::BoostersView>();
    int beside = 0;
    for (const auto type : {Code::BoosterType::Hint, Code::BoosterType::Hammer, Code::BoosterType::Bomb,
                            Code::BoosterType::Magnet, Code::BoosterType::LifeDefense}) {
        const auto view = boosters->TryGetBoosterView(type);
        if (!view || !view->CountShows()) continue;
        const Engine::Rect count = view->CountOnScreen();
        if (type == lesson.Booster) {
            EXPECT_TRUE(light.Contains(count.Min) && light.Contains(count.Max())) << "its own count is cut";
        } else {
            ++beside;
            constexpr float Clear = 4;
            EXPECT_FALSE(light.Overlaps(Engine::Rect::Around(count.Center(), count.Size + Engine::Vector2(2 * Clear))))
                << "the light comes within " << Clear << " pixels of the count of booster " << static_cast<int>(type);
        }
    }
    EXPECT_GE(beside, 1) << "no count stands beside it";
}

INSTANTIATE_TEST_SUITE_P(Windows, BoosterLessonLightTest,
                         testing::Values(BoosterLesson{9, Code::BoosterType::Hammer, 450, 974},
                                         BoosterLesson{12, Code::BoosterType::Bomb, 750, 1000},
                                         BoosterLesson{16, Code::BoosterType::Magnet, 450, 974},
                                         BoosterLesson{20, Code::BoosterType::LifeDefense, 750, 1000}));

// The zoom tutorial's note comes and goes whole, never squeezed to a sliver, and "Tap to continue" is never an empty
// pill: its words are darker than the pill they stand on, so that they outlast it as it fades.
TEST_F(TutorialTest, TheZoomTutorialsNoteComesAndGoesWhole) {
    ReachTheFirstCutBoard();
    ASSERT_EQ(Do("board")["level"], "level_fox");
    Do("wait 3");
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const Code::Handle<Code::TutorialView> tutorial = scene->TryGetObject<Code::TutorialView>();
    ASSERT_TRUE(tutorial);
    const std::string zoom = Code::Localization::Translate("tutorial.zoom");
    const std::string tap = Code::Localization::Translate("common.tap_to_continue");
    Engine::Handle<Engine::Node> note;
    Engine::Handle<Engine::Label> prompt;
    for (const auto& label : tutorial->Self().GetAllInChildren<Engine::Label>()) {
        if (label->Text() == zoom) note = label->Self().Parent();
        if (label->Text() == tap) prompt = label;
    }
    ASSERT_TRUE(note) << "the note is on show";
    ASSERT_TRUE(prompt) << "so is the prompt";
    EXPECT_EQ(zoom.find(tap), std::string::npos) << "the prompt stands below the note, not in its words";
    const auto pill = prompt->Self().Parent()->Get<Code::Kit::Plate>();
    ASSERT_TRUE(pill);
    const auto lightness = [](Engine::Color color) { return color.R + color.G + color.B; };
    EXPECT_LT(lightness(prompt->Color), lightness(pill->Face->Color));

    Do("press TutorialView/Blocker");
    float least = 1;
    Driver().WaitUntil(
        [&] {
            if (note->ActiveInHierarchy()) least = std::min(least, note->LocalScale().y);
            return false;
        },
        1);
    EXPECT_FALSE(note->ActiveInHierarchy());
    EXPECT_GT(least, 0.5f) << "the note left whole";
}

// A step is on record only once it has ended, and nothing it gave is saved before that. A step cut off by the end of
// the process is played from its start at the next launch, and pays once.
TEST_F(TutorialTest, AStepCutOffIsPlayedAgainAndPaysOnce) {
    Do("advance 9");
    const int hammers = Hammers(Do("record")["record"]);
    // The nine levels took every heart: the player waits for one.
    Do("skip 1800");
    Do("advance 0");
    Do("press GalleryView/Play");
    Do("wait 3");
    ASSERT_TRUE(ShowsBoosterWindow(Do("screen")));
    Do("press Claim");
    // Claimed, the picture says how many the player now holds, the lesson's one among them.
    const Json texts = Do("screen")["texts"];
    EXPECT_NE(std::ranges::find(texts, Json(Code::Format("x{0}", hammers + 1))), texts.end());
    Do("wait 1");

    Restart();
    Do("wait 8");
    ASSERT_TRUE(ShowsBoosterWindow(Do("screen")));
    EXPECT_EQ(Hammers(Do("record")["record"]), hammers + 1)
        << "the step cut off kept nothing; played again, it gives one";
    Do("press Claim");
    Do("await PoolMember/Target 5");
    Do("press PoolMember/Target");
    Do("wait 1");
    const Json record = Do("record")["record"];
    EXPECT_EQ(Hammers(record), hammers + 1);
    EXPECT_EQ(std::ranges::count(record["CompletedTutorials"], Json("tutorial_hammer")), 1);

    Restart();
    Do("wait 8");
    EXPECT_FALSE(ShowsBoosterWindow(Do("screen")));
    EXPECT_EQ(Hammers(Do("record")["record"]), hammers + 1);
}

// The first wrong move opens its lesson, which saves the record as it starts; a player who quits over that lesson
// comes back to the level as the mistake left it: the heart spent and the combo broken.
TEST_F(TutorialTest, AGameQuitOverTheWrongMovesLessonResumesWithTheComboBroken) {
    Do("advance 4");
    Do("press GalleryView/Play");
    Do("wait 2");
    Do("solve 6");
    Do("wait 1");
    Do("blunder 1");
    Do("wait 1");
    const Json before = Do("board");

    Restart();
    Do("wait 8");
    const Json after = Do("board");
    ASSERT_EQ(after["level"], before["level"]);
    EXPECT_EQ(after["hearts"], before["hearts"]);
    const Json progress = Do("record")["record"]["LevelProgress"][after["level"].get<std::string>()];
    EXPECT_EQ(progress["CurrentChainTapAmount"], 0);
    EXPECT_EQ(progress["TapChainAmount"], 0);
    EXPECT_EQ(progress["MaxChainTapAmount"], 6);
    EXPECT_EQ(progress["Fails"], 1);
}

// The last lesson's win fades away above the gallery, and the gallery's lesson comes in only once it has gone: its
// note and hand would stand crisp in front of the fading win.
TEST_F(TutorialTest, TheGallerysLessonWaitsForTheLastLessonsWinToFade) {
    Do("advance 2");
    Do("solve");
    Do("await WinScreenButtonsView/Continue 20");
    Do("press WinScreenButtonsView/Continue");
    int fading = 0;
    int overFading = 0;
    bool lessonCame = false;
    for (int frames = 0; frames < 240 && !lessonCame; ++frames) {
        const bool picture = Engine::Drawable::ShowsPicture();
        lessonCame = Shows(Do("screen"), "TutorialView");
        fading += picture;
        overFading += picture && lessonCame;
        Driver().RunFrames(1);
    }
    EXPECT_GT(fading, 3) << "the win did not fade above the gallery";
    EXPECT_TRUE(lessonCame);
    EXPECT_EQ(overFading, 0) << "the lesson came in over the fading win";
}

// On the last tutorial level the hand's tap is the overlay's last: a quick player's next tap, made while the note is
// still fading, sets its arrow free rather than being swallowed and leaving the player's order one arrow behind.
TEST_F(TutorialTest, TheTapAfterTheHandsReachesTheBoardWhileTheNoteFades) {
    Do("advance 2");
    Do("wait 1.5");
    Do("solve 1");
    const Drive::Json board = Do("board");
    ASSERT_EQ(board["level"], "tutorial_3");
    const auto& cells = board["cells"];
    const auto blocked = [&](const Drive::Json& arrow) {
        const std::string direction = arrow["direction"];
        const int dx = direction == "Right" ? 1 : direction == "Left" ? -1 : 0;
        const int dy = direction == "Up" ? 1 : direction == "Down" ? -1 : 0;
        return std::ranges::any_of(cells, [&](const Drive::Json& other) {
            const int ox = other["x"].get<int>() - arrow["x"].get<int>();
            const int oy = other["y"].get<int>() - arrow["y"].get<int>();
            return dx != 0 ? oy == 0 && ox * dx > 0 : ox == 0 && oy * dy > 0;
        });
    };
    const auto free = std::ranges::find_if(cells, [&](const Drive::Json& arrow) { return !blocked(arrow); });
    ASSERT_NE(free, cells.end());
    const auto tutorial =
        Code::Container::Current()->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::TutorialView>();
    ASSERT_TRUE(tutorial);
    EXPECT_FALSE(tutorial->TextsOnScreen().IsEmpty()) << "the note had gone before the tap";
    Do(Code::Format("tap {0} {1}", (*free)["px"].get<int>(), (*free)["py"].get<int>()));
    Do("wait 0.1");
    const Drive::Json after = Do("board");
    EXPECT_EQ(after["cells"].size(), cells.size() - 1) << "the tap was swallowed by the closing overlay";
    EXPECT_EQ(after["hearts"], board["hearts"]);
}

// The hand points at the arrow to tap from below it: its fingertip presses on the face of the arrow's tile, off its
// middle but nowhere near the gap beside the next arrow, and the hand hangs under it.
TEST_F(TutorialTest, TheHandPressesOnTheArrowItShowsFromBelow) {
    using Code::Length;
    Do("await GDPRWindowController/Accept");
    Do("press GDPRWindowController/Accept");
    Do("wait 2");
    const Drive::Json board = Do("board");
    ASSERT_EQ(board["level"], "tutorial_1");
    Code::List<Engine::Vector2> cells;
    Engine::Vector2 target;
    for (const auto& cell : board["cells"]) {
        // The screen counts up from the bottom, the driver down from the top.
        const Engine::Vector2 at(cell["px"].get<float>(), Engine::Screen::Size().y - cell["py"].get<float>());
        cells.Add(at);
        if (cell["x"] == 2 && cell["y"] == 1) target = at;
    }
    ASSERT_GE(cells.Count(), 2);
    float pitch = FLT_MAX;
    for (const Engine::Vector2 other : cells) {
        if (other != target) pitch = std::min(pitch, Length(other - target));
    }
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const Code::Handle<Code::TutorialView> tutorial = scene->TryGetObject<Code::TutorialView>();
    ASSERT_TRUE(tutorial);
    const Engine::Node& hand = *tutorial->TutorialHandView->HandGo;
    const Engine::Node& stroke = *tutorial->TutorialHandView->ParentTransform;
    // Where the fingertip presses, at the hand's smallest, and whether the hand hangs below it all through its stroke.
    std::optional<Engine::Vector2> press;
    int frames = 0;
    int hangingBelow = 0;
    Driver().WaitUntil(
        [&] {
            if (!hand.ActiveInHierarchy()) return false;
            const Engine::Vector2 tip = Engine::ScreenSpace::FromLocal(hand, {0, 0});
            const Engine::Vector2 palm = Engine::ScreenSpace::FromLocal(hand, hand.LocalRect().Center());
            if (stroke.LocalScale().x < 1.01f) press = tip;
            ++frames;
            hangingBelow += palm.y < tip.y;
            return false;
        },
        2.5);
    ASSERT_GT(frames, 0);
    ASSERT_TRUE(press.has_value()) << "the hand pressed";
    // On the arrow's face, toward the side the hand comes from, so that the arrow shows beside the finger.
    EXPECT_LE(Length(*press - target) / pitch, 0.45f) << "on the arrow's face";
    EXPECT_GE(Length(*press - target) / pitch, 0.2f) << "off its middle";
    EXPECT_EQ(hangingBelow, frames) << "the hand hangs below the arrow";
}

// Where no booster bar stands, a new booster's window still lets its lesson go on: its picture flies to the corner it
// takes for a missing button.
TEST_F(TutorialTest, ANewBoostersWindowWithNoBoosterBarEndsInTheCorner) {
    Do("advance 5");
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const auto window = scene->TryGetObject<Code::TutorialBoosterView>();
    ASSERT_TRUE(window);
    // The menu keeps the last level's bar on hand for the next; here it is gone.
    if (const auto bar = scene->TryGetObject<Code::BoostersView>()) bar->Self().Destroy();
    Do("wait 0.1");
    ASSERT_FALSE(scene->TryGetObject<Code::BoostersView>());
    auto& tutorials = *Code::Container::Current()->Resolve<Code::TutorialController>();
    tutorials.StartCustomActions();
    const Code::Promise<> shown = tutorials.PlayAction(Engine::FromJson<Engine::Ref<Code::IScriptableActionData>>(
        R"({"$type": "ShowTutorialBooster", "BoosterType": "Hint", "TitleTerm": "tutorial.hint.title",
            "ClaimTerm": "common.claim"})"));
    Do("await TutorialBoosterView/Claim");
    Do("press TutorialBoosterView/Claim");
    ASSERT_TRUE(Driver().WaitUntil([&] { return !shown.IsPending(); }, 5)) << "the window holds the lesson up";
    EXPECT_TRUE(shown.IsResolved());
    const Code::Vector2 landed = Code::TutorialView::AreaOf(window->Picture()).Center();
    EXPECT_NEAR(landed.x, 0, 1);
    EXPECT_NEAR(landed.y, 0, 1);
    tutorials.EndCustomActions();
}

// The new booster's window never stands with an empty disc: the booster pops in with the white disc behind it, from
// the window's first frame on.
TEST_F(TutorialTest, TheNewBoostersDiscComesWithItsPicture) {
    Do("advance 5");
    Do("press GalleryView/Play");
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    // How large a square picture of that side is drawn in the window, against its own size; 0 when it is not there.
    const auto drawnScale = [&](float side) {
        const auto window = scene->TryGetObject<Code::TutorialBoosterView>();
        if (!window || !window->Self().ActiveInHierarchy()) return -1.0f;
        for (const auto& image : window->Self().GetAllInChildren<Engine::Image>()) {
            const Engine::Rect local = image->Self().LocalRect();
            if (!image->Self().ActiveInHierarchy() || local.Width() != side || local.Height() != side) continue;
            return image->Self().WorldRect().Width() / side;
        }
        return 0.0f;
    };
    int frames = 0, withDisc = 0;
    Driver().WaitUntil(
        [&] {
            constexpr float side = Code::BoosterButtonView::IconSide / Code::TutorialBoosterView::FlightScale;
            const float disc = drawnScale(side * 1.8f), picture = drawnScale(side);
            if (disc < 0) return false;
            ++frames;
            if (disc > 0) ++withDisc;
            EXPECT_LE(disc, picture + 0.01f) << "the disc stands without the booster at frame " << frames;
            return frames > 120;
        },
        6);
    EXPECT_GT(frames, 60) << "the window was seen";
    EXPECT_GT(withDisc, 30) << "the window's disc was seen on too few frames";
}

// A new booster's window says how many the player now has to use, the lesson's own among them, on the picture, which
// takes the count along as it flies to the button; the button on the bar keeps its lock and shows no count, though the
// lesson has given them already, until the picture lands, and then counts the same number: a new player never reads
// one count in the window and another on the button. The picture's count goes before the button's comes in where it
// stood, the two never drawn over each other, and the picture stays on the button until the lesson's light, opening on
// it over some frames, has come whole. So it goes too where the lesson was held back past the level the booster opened
// on, whose button stands locked from the level's start as well, and where the back key claims, as the window's only
// way out.
struct GiftCase {
    const char* Name;
    bool HeldBack;
    const char* Claim;
};

class BoosterGiftTest : public TutorialTest, public testing::WithParamInterface<GiftCase> {};

INSTANTIATE_TEST_SUITE_P(Ways, BoosterGiftTest,
                         testing::Values(GiftCase{"OnItsLevel", false, "press Claim"},
                                         GiftCase{"HeldBack", true, "press Claim"},
                                         GiftCase{"ByTheBackKey", false, "back"},
                                         GiftCase{"HeldBackByTheBackKey", true, "back"}),
                         [](const auto& info) { return info.param.Name; });

TEST_P(BoosterGiftTest, ANewBoostersWindowShowsItsCount) {
    Do("advance 5");
    if (GetParam().HeldBack) {
        ++Code::Container::Current()->Resolve<Code::PlayerDataController>()->Model().NonRestartCompleteCount;
    }
    Do("press GalleryView/Play");
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    int openings = 0;
    for (double waited = 0; waited < 3 && !ShowsBoosterWindow(Do("screen")); waited += 0.1) {
        const auto bar = scene->TryGetObject<Code::BoostersView>();
        const auto shown = bar ? bar->TryGetBoosterView(Code::BoosterType::Hint) : nullptr;
        if (shown && shown->Self().ActiveInHierarchy()) {
            ++openings;
            EXPECT_TRUE(shown->LooksLocked()) << "the button opens before its lesson, at " << waited << " s";
        }
        Do("wait 0.1");
    }
    EXPECT_GT(openings, 0) << "the level's opening was seen";
    Do("wait 1");
    const Json before = Do("screen");
    ASSERT_TRUE(ShowsBoosterWindow(before));
    const int hints = Do("record")["record"]["BoostersAmount"][static_cast<int>(Code::BoosterType::Hint)];
    // The lesson gives one, on top of the start's.
    ASSERT_GT(hints, 1);
    const Json count(Code::Format("x{0}", hints));
    EXPECT_NE(std::ranges::find(before["texts"], count), before["texts"].end())
        << "the window does not say how many the player holds";
    const auto bar =
        Code::Container::Current()->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::BoostersView>();
    const Code::Handle<Code::BoosterButtonView> button = bar->TryGetBoosterView(Code::BoosterType::Hint);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->IsLocked()) << "the lesson's gift opened the button before its claim";
    EXPECT_FALSE(button->CountShows()) << "the button counts the gift before its claim";

    Do(GetParam().Claim);
    const Json flying = Do("screen");
    EXPECT_NE(std::ranges::find(flying["texts"], count), flying["texts"].end()) << "the claimed picture has no count";
    EXPECT_TRUE(button->IsLocked()) << "the button opened before the picture reached it";
    // The picture that has landed on the button stands on an open one, though the flight creeps on a while, and in
    // place of the button's own, which would stand beside it while the two do not yet meet.
    const auto window =
        Code::Container::Current()->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::TutorialBoosterView>();
    const Engine::Vector2 middle = Engine::ScreenSpace::RectOf(button->Self()).Center();
    const auto tutorial =
        Code::Container::Current()->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::TutorialView>();
    int landed = 0, overlaid = 0, bright = 0, ahead = 0, opening = 0;
    float landedWidth = 0;
    std::optional<Engine::Vector2> lastCount;
    const auto lightOff = [&] {
        const std::optional<Engine::Rect> lit = tutorial->MaskOnScreen(), rest = tutorial->MaskAtRest();
        return lit && rest ? glm::length(lit->Size - rest->Size) + glm::length(lit->Center() - rest->Center()) : 1.0f;
    };
    Driver().WaitUntil(
        [&] {
            if (!window->IsEnabled()) return true;
            // The level stays dimmed while the picture flies, until the lesson's own cover takes over.
            if (Code::Kit::DimmedShare() < Code::Theme::Dim.A - 0.01f && !tutorial->MaskOnScreen()) ++bright;
            if (tutorial->MaskOnScreen() && lightOff() > 0.002f) ++opening;
            if (window->CountShows() && button->CountShows()) ++overlaid;
            if (window->CountShows()) lastCount = Engine::ScreenSpace::RectOf(window->Count()).Center();
            const Engine::Node& picture = window->Picture();
            // The count rides at the picture's foot, and leaves it for the button's only near the end.
            const Engine::Rect flown = Engine::ScreenSpace::RectOf(picture);
            if (window->CountShows() && glm::length(flown.Center() - middle) > 2 * flown.Width() &&
                glm::length(Engine::ScreenSpace::RectOf(window->Count()).Center() - flown.Center()) >
                    0.75f * flown.Width()) {
                ++ahead;
            }
            if (!picture.ActiveInHierarchy() || !flown.Contains(middle)) return false;
            ++landed;
            landedWidth = Engine::ScreenSpace::RectOf(picture).Width();
            EXPECT_FALSE(button->LooksLocked()) << "the picture stands on a locked button";
            if (button->IsLocked()) {
                EXPECT_FALSE(button->PictureShows()) << "the button shows its own picture beside the flying one";
            }
            return false;
        },
        2);
    EXPECT_EQ(bright, 0) << "the level shows bright under the flight in " << bright << " frames";
    EXPECT_EQ(ahead, 0) << "the count leaves the picture far from the button in " << ahead << " frames";
    EXPECT_GT(landed, 0) << "the picture reached the button";
    EXPECT_EQ(overlaid, 0) << "the two counts show over each other in " << overlaid << " frames";
    ASSERT_TRUE(lastCount);
    EXPECT_LT(glm::length(*lastCount - button->CountOnScreen().Center()), 3) << "the two counts show apart";
    EXPECT_TRUE(tutorial->MaskOnScreen()) << "the lesson's cover was not there as the window closed";
    EXPECT_GE(opening, 6) << "the light on the button came whole in " << opening << " frames";
    EXPECT_LT(lightOff(), 0.002f) << "the picture left before the light on the button was whole";
    // It lands at the size of the button's own picture, which takes its place.
    const float own = Engine::ScreenSpace::RectOf(button->Self()).Width() * Code::BoosterButtonView::IconSide /
                      Code::BoosterButtonView::Side;
    EXPECT_NEAR(landedWidth, own, 2) << "the picture lands larger or smaller than the button's own";
    EXPECT_FALSE(ShowsBoosterWindow(Do("screen")));
    EXPECT_FALSE(button->IsLocked());
    EXPECT_TRUE(button->CountShows());
    EXPECT_TRUE(button->PictureShows());
    const Json landedTexts = Do("screen")["texts"];
    EXPECT_NE(std::ranges::find(landedTexts, Json(std::to_string(hints))), landedTexts.end())
        << "the button does not count all that the player holds";
}

// The shield's lesson makes room for its note on a board bigger than the room, and gives it back once the note is
// closed: in one glide, after which the view rests, rather than heading meanwhile for a rest judged from where the
// glide only passed, and moving there once it had arrived.
TEST_F(TutorialTest, TheShieldLessonGivesTheBoardsRoomBackInOneGlide) {
    Options.Width = 450;
    Options.Height = 974;
    Do("advance 20");
    Do("press GalleryView/Play");
    Do("await TutorialBoosterView/Claim");
    // The lesson gives no shield of its own: its window counts those held, as every lesson's does.
    const int held =
        Code::Container::Current()->Resolve<Code::BoostersController>()->AmountOf(Code::BoosterType::LifeDefense);
    ASSERT_GT(held, 0);
    const Json window = Do("screen")["texts"];
    EXPECT_NE(std::ranges::find(window, Json(Code::Format("x{0}", held))), window.end()) << window.dump();
    Do("press TutorialBoosterView/Claim");
    Do("wait 3");
    const Json texts = Do("screen")["texts"];
    ASSERT_NE(std::ranges::find(texts, Json(Code::Localization::Translate("tutorial.life_defense.try"))), texts.end())
        << "the shield's note is up";
    // The board makes way for the note as it stands, its lowest row in sight not rows above it.
    const auto tutorial =
        Code::Container::Current()->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::TutorialView>();
    ASSERT_TRUE(tutorial);
    const Code::List<Engine::Rect> notes = tutorial->TextsOnScreen();
    ASSERT_EQ(notes.Count(), 1);
    float lowest = static_cast<float>(Options.Height), pitch = static_cast<float>(Options.Width);
    const Json cells = Do("board")["cells"];
    for (const Json& cell : cells) {
        const float up = static_cast<float>(Options.Height) - cell["py"].get<float>();
        if (up > notes[0].Max().y) lowest = std::min(lowest, up);
        for (const Json& other : cells) {
            if (other["y"] == cell["y"] && other["x"].get<int>() == cell["x"].get<int>() + 1)
                pitch = std::min(pitch, other["px"].get<float>() - cell["px"].get<float>());
        }
    }
    EXPECT_LT(lowest - pitch / 2 - notes[0].Max().y, 2 * pitch) << "the board stands rows above the note";
    Do("press TutorialView/Blocker");
    const Code::GameVariables& variables = *Code::Container::Current()->Resolve<Code::GameVariables>();
    const Code::MetaCameraView& camera = *variables.CameraView;
    // The glide back takes a little over a second; the view stands where it ended.
    Do("wait 1.4");
    const Engine::Vector2 arrived = camera.PictureCameraTransform().Position();
    Do("wait 2");
    EXPECT_LT(Code::Length(camera.PictureCameraTransform().Position() - arrived), 0.05f)
        << "the view moved on once the glide back had ended";
}

// The shield's lesson brings the shield in: the first heart wears none from the level's start, while the shield's
// button stands locked and its window comes, and puts it on once the window's shield has landed on the button.
TEST_F(TutorialTest, TheFirstHeartPutsOnTheShieldAsItsLessonOpensTheButton) {
    Do("advance 20");
    Do("press GalleryView/Play");
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const auto wearsShield = [&] {
        const auto bars = scene->TryGetObject<Code::GameplayBarsView>();
        if (!bars || !bars->HeartsBarView) return false;
        const auto hearts = bars->HeartsBarView->Self().GetAllInChildren<Code::HeartView>();
        return hearts.Any([](const Code::Handle<Code::HeartView>& heart) {
            return heart->Self().ActiveInHierarchy() && heart->WearsShield();
        });
    };
    int frames = 0;
    for (; frames < 300 && !ShowsBoosterWindow(Do("screen")); ++frames) {
        EXPECT_FALSE(wearsShield()) << "the heart wears the shield before its lesson, at frame " << frames;
        Do("wait " + std::to_string(1.0 / 60));
    }
    ASSERT_LT(frames, 300) << "the shield's window did not come";
    Do("wait 1");
    EXPECT_FALSE(wearsShield()) << "the heart wears the shield under its window";
    Do("press TutorialBoosterView/Claim");
    Do("wait 2");
    EXPECT_TRUE(wearsShield()) << "the heart has not put the shield on";
}

// The first mistake after the shield's lesson costs a heart while shields are held, and brings the wrong move's lesson:
// its note speaks alone, the shield's word waiting for the next heart lost, and the board that makes way for the note
// draws out by a fifth at most past the size at which its tiles stand as tall as a touch target.
TEST_F(TutorialTest, TheFirstMistakeAfterTheShieldsLessonSpeaksOnceAtATimeOverTouchableTiles) {
    Options.Width = 450;
    Options.Height = 974;
    Do("advance 20");
    Do("press GalleryView/Play");
    Do("await TutorialBoosterView/Claim");
    Do("press TutorialBoosterView/Claim");
    Do("wait 3");
    Do("press TutorialView/Blocker");
    Do("wait 2");
    const Json note(Code::Localization::Translate("tutorial.wrong_move"));
    const Json shield(Code::Localization::Translate(Code::BoostersView::LifeDefenseTerm));
    const auto shows = [](const Json& texts, const Json& text) {
        return std::ranges::find(texts, text) != texts.end();
    };
    const Code::GameVariables& variables = *Code::Container::Current()->Resolve<Code::GameVariables>();
    Do("blunder 1");
    bool noted = false;
    for (int frame = 0; frame < 120; ++frame) {
        const Json texts = Do("screen")["texts"];
        noted = noted || shows(texts, note);
        EXPECT_FALSE(shows(texts, shield)) << "the shield's word speaks with the lesson, at frame " << frame;
        EXPECT_LE(variables.CameraView->CameraSize(), variables.TouchableSize * 1.2f + 1e-3f)
            << "the tiles are far smaller than a touch target, at frame " << frame;
        Do("wait " + std::to_string(1.0 / 60));
    }
    ASSERT_TRUE(noted) << "the wrong move's lesson did not come";
    Do("press TutorialView/Blocker");
    Do("wait 2");
    // The arrow missed first again is a repeated mistake, which costs nothing; the next one costs a heart.
    Do("blunder 2");
    bool said = false;
    for (int frame = 0; frame < 60 && !said; ++frame) {
        said = shows(Do("screen")["texts"], shield);
        Do("wait " + std::to_string(1.0 / 60));
    }
    EXPECT_TRUE(said) << "the next heart lost does not say what the shield does";
}

// The shield that saves the last heart is seen taking the blow: it flashes and breaks into two halves that fall away
// over the shield that comes on in its place, under the heart, which stays whole, and fade; and the heart stands
// behind a shield again while more are held.
TEST_F(TutorialTest, TheShieldThatSavesTheLastHeartBreaksAndComesBack) {
    Do("advance 20");
    Do("press GalleryView/Play");
    Do("await TutorialBoosterView/Claim");
    Do("press TutorialBoosterView/Claim");
    Do("wait 3");
    Do("press TutorialView/Blocker");
    Do("wait 2");
    // An arrow missed again is a repeated mistake, which costs nothing: each round misses one more.
    int misses = 1;
    for (; misses < 8 && Do("board")["hearts"] != 1; ++misses) {
        Do("blunder " + std::to_string(misses));
        Do("wait 2");
        const Json buttons = Do("screen")["buttons"];
        if (std::ranges::any_of(buttons, [](const Json& b) { return b["name"] == "TutorialView/Blocker"; })) {
            Do("press TutorialView/Blocker");
        }
        Do("wait 1");
    }
    ASSERT_EQ(Do("board")["hearts"], 1);
    const auto bars =
        Code::Container::Current()->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::GameplayBarsView>();
    const auto hearts = bars->HeartsBarView->Self().GetAllInChildren<Code::HeartView>();
    const auto first =
        std::ranges::find_if(hearts, [](const auto& heart) { return heart->Self().ActiveInHierarchy(); });
    ASSERT_NE(first, hearts.end());
    const Code::Handle<Code::HeartView> heart = *first;
    const auto halves = [&] {
        return std::ranges::count_if(heart->Self().GetAllInChildren<Code::HeartHalfShieldView>(),
                                     [](const auto& half) { return half->Self().ActiveInHierarchy(); });
    };
    ASSERT_EQ(halves(), 0);
    // One blocked arrow, away from the middle where the misses before were: a single mistake, which the shield takes.
    const Json board = Do("board");
    const auto blocked = [&](const Json& cell) {
        const double x = cell["px"], y = cell["py"];
        const std::string way = cell["direction"];
        return std::ranges::any_of(board["cells"], [&](const Json& other) {
            const double dx = other["px"].get<double>() - x, dy = other["py"].get<double>() - y;
            if (way == "Up") return std::abs(dx) < 3 && dy < -3;
            if (way == "Down") return std::abs(dx) < 3 && dy > 3;
            if (way == "Left") return std::abs(dy) < 3 && dx < -3;
            return way == "Right" && std::abs(dy) < 3 && dx > 3;
        });
    };
    const auto far = std::find_if(board["cells"].rbegin(), board["cells"].rend(), blocked);
    ASSERT_NE(far, board["cells"].rend());
    Do(Code::Format("cell {0} {1}", (*far)["x"].get<int>(), (*far)["y"].get<int>()));
    EXPECT_EQ(Do("board")["hearts"], 1) << "the shield did not save the heart";
    EXPECT_GE(halves(), 2) << "the shield does not break";
    // In the order they are drawn: the fresh shield, the halves over it, and the heart over them, still full.
    Code::List<const Engine::Node*> drawn;
    const auto walk = [&](const auto& self, const Engine::Node& node) -> void {
        drawn.Add(&node);
        for (const Engine::Node* child : node.Children()) self(self, *child);
    };
    walk(walk, heart->Self());
    const auto drawnAt = [&](const auto& found) {
        const auto at = std::ranges::find_if(drawn, found);
        return at == drawn.end() ? -1 : static_cast<int>(at - drawn.begin());
    };
    const auto showing = [](std::string_view key) {
        return [key](const Engine::Node* node) {
            const auto image = node->Get<Engine::Image>();
            return image && image->Enabled() && node->ActiveInHierarchy() && image->Sprite &&
                   image->Sprite.Key() == key;
        };
    };
    const int shieldAt = drawnAt(showing("ui/hud/shield"));
    const int heartAt = drawnAt(showing(Code::Lives::Picture(Code::LivesKind::Hearts)));
    ASSERT_GE(shieldAt, 0);
    ASSERT_GE(heartAt, 0) << "the saved heart is not drawn full";
    for (const auto& broken : heart->Self().GetAllInChildren<Code::HeartHalfShieldView>()) {
        if (!broken->Self().ActiveInHierarchy()) continue;
        const int halfAt = drawnAt([&](const Engine::Node* node) { return node == &broken->Self(); });
        EXPECT_GT(halfAt, shieldAt) << "the shield that comes on hides the broken one";
        EXPECT_LT(halfAt, heartAt) << "a half hides the heart";
    }
    EXPECT_TRUE(drawnAt(showing("ui/hud/shield_flash")) >= 0) << "the shield does not flash as it takes the blow";
    const auto half = heart->Self().GetInChildren<Code::HeartHalfShieldView>();
    ASSERT_TRUE(half);
    const float from = Engine::ScreenSpace::RectOf(half->Self()).Center().y;
    // The next shield stays unseen, frame by frame, until the halves have flown apart for a tenth of a second, as
    // their fade tells, and only then grows in behind them.
    const Engine::Node& fresh = *drawn[shieldAt];
    const auto flown = [&] {
        float faded = 0;
        for (const auto& broken : heart->Self().GetAllInChildren<Code::HeartHalfShieldView>()) {
            if (broken->Self().ActiveInHierarchy())
                faded = std::max(faded, 1 - broken->Self().GetInChildren<Engine::Image>()->Color.A);
        }
        return faded;
    };
    bool grown = false;
    for (int frame = 0; frame < 30; ++frame) {
        if (fresh.LocalScale().x > 0.02f) {
            grown = true;
            EXPECT_GE(flown(), 0.1f) << "the next shield shows over the halves before they come apart, at frame "
                                     << frame;
        }
        Do("wait " + std::to_string(1.0 / 60));
    }
    EXPECT_TRUE(grown) << "the next shield does not grow in";
    // Thrown up first, by nine tenths of a second it has fallen below where it broke, and all but faded.
    Do("wait 0.4");
    EXPECT_LT(Engine::ScreenSpace::RectOf(half->Self()).Center().y, from) << "the half does not fall";
    EXPECT_LT(half->Self().GetInChildren<Engine::Image>()->Color.A, 0.5f) << "the half does not fade";
    Do("wait 0.3");
    EXPECT_EQ(halves(), 0) << "the halves stay";
    EXPECT_TRUE(heart->WearsShield()) << "the heart stands without the shield though more are held";
}

// The bomb's lesson hides the cancel while the bomb is armed, and gives it back once the bomb has acted: it shows in
// none of the frames in which the armed bar fades out after the blast, and stands by the bomb when it is next armed.
TEST_F(TutorialTest, TheBombsLessonGivesTheCancelBackWithoutAFlashAfterTheBlast) {
    Do("advance 12");
    Do("press GalleryView/Play");
    Do("await TutorialBoosterView/Claim");
    Do("press TutorialBoosterView/Claim");
    Do("await PoolMember/Target");
    Do("press PoolMember/Target");
    Do("wait 1.5");
    const auto bar =
        Code::Container::Current()->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::BoostersView>();
    ASSERT_TRUE(bar);
    const Code::Handle<Engine::Node> cancel = bar->Self().Find("Cancel");
    ASSERT_TRUE(cancel);
    const auto shows = [&] {
        return Engine::CanvasWalk::IsOnShow(*cancel) && Engine::CanvasWalk::AlphaAbove(*cancel) > 0.01f;
    };
    EXPECT_FALSE(shows()) << "the lesson leaves the cancel on the armed bar";
    // The armed bar, from the bomb's button to the far end of its card or of the cancel, stands in the window's middle.
    const auto centred = [&](bool withCancel) {
        const auto bomb = bar->TryGetBoosterView(Code::BoosterType::Bomb);
        ASSERT_TRUE(bomb);
        float end = Engine::ScreenSpace::RectOf(*cancel).Max().x;
        for (const Engine::Node* group : bar->ButtonRow->Children()) {
            if (withCancel || group->Name != "Instruction" || !Engine::CanvasWalk::IsOnShow(*group)) continue;
            end = Engine::ScreenSpace::RectOf(*group->Children()[0]).Max().x;
        }
        const float middle = (Engine::ScreenSpace::RectOf(bomb->Self()).Min.x + end) / 2;
        EXPECT_NEAR(middle, static_cast<float>(Options.Width) / 2, 4) << (withCancel ? "with" : "without") << " cancel";
    };
    centred(false);
    Do("solve 1");
    for (int frame = 0; frame < 120; ++frame) {
        EXPECT_FALSE(shows()) << "the cancel shows after the blast, at frame " << frame;
        Do("wait " + std::to_string(1.0 / 60));
    }
    Do("wait 2");
    Do("press BoosterButtonView/Bomb");
    Do("wait 1");
    EXPECT_TRUE(shows()) << "the cancel does not come back with the bomb armed again";
    centred(true);
}

// The magnet's side chosen while its lesson still glides the board back from the room it made for its note takes the
// view on from there, in one move to the view that holds that side, where the glide back then ended elsewhere.
TEST_F(TutorialTest, TheMagnetsSideChosenAsItsLessonGlidesBackTakesTheViewOn) {
    Options.Width = 450;
    Options.Height = 974;
    Do("advance 16");
    Do("press GalleryView/Play");
    Do("await TutorialBoosterView/Claim");
    Do("press TutorialBoosterView/Claim");
    Do("await PoolMember/Target");
    Do("press PoolMember/Target");
    // The sides come up under the magnet's question as soon as they can be pressed.
    ASSERT_TRUE(Driver().WaitUntil([&] { return CanPress("PoolMember/Target"); }, 3));
    const Code::GameVariables& variables = *Code::Container::Current()->Resolve<Code::GameVariables>();
    ASSERT_TRUE(Code::Container::Current()->Resolve<Code::IBoardUnderOverlay>()->Glides())
        << "the board still glides back";
    Do("press PoolMember/Target");
    Do("wait 3");
    ASSERT_TRUE(variables.SideHeldAt) << "the magnet pulled";
    const Code::MetaCameraView& camera = *variables.CameraView;
    EXPECT_LT(Code::Length(camera.PictureCameraTransform().Position() - *variables.SideHeldAt), 0.05f)
        << "the view left the side that the magnet pulled";
}

// The booster's tutorial points at its button at the screen's foot: the hand, which hangs below what it points at,
// points from elsewhere there instead of reaching off the screen, and stays whole on it through every press, clear of
// the note above the button, which stays where it came in instead of making way for the hand once read.
TEST_F(TutorialTest, TheHandPointingAtABoosterStaysWholeOnTheScreen) {
    Do("advance 5");
    Do("press GalleryView/Play");
    Do("wait 3");
    ASSERT_TRUE(ShowsBoosterWindow(Do("screen")));
    Do("press Claim");
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const Code::Handle<Code::TutorialView> tutorial = scene->TryGetObject<Code::TutorialView>();
    const Engine::Node& hand = tutorial->TutorialHandView->Hand->Self();
    const Engine::Rect box = hand.LocalRect();
    const Engine::Rect screen{{0, 0}, Engine::Screen::Size()};
    int shown = 0;
    std::optional<Engine::Vector2> notePlace;
    Driver().WaitUntil(
        [&] {
            const auto note = tutorial->Self().GetInChildren<Engine::Label>();
            if (note->Self().ActiveInHierarchy()) {
                const Engine::Vector2 place = note->Self().Parent()->AnchoredPosition();
                EXPECT_EQ(place, notePlace.value_or(place)) << "the note moved";
                notePlace = place;
            }
            if (!hand.ActiveInHierarchy()) return false;
            ++shown;
            for (const Engine::Vector2 corner : {box.Min, box.Max(), Engine::Vector2(box.Min.x, box.Max().y),
                                                 Engine::Vector2(box.Max().x, box.Min.y)}) {
                EXPECT_TRUE(screen.Contains(Engine::ScreenSpace::FromLocal(hand, corner))) << "frame " << shown;
            }
            for (const auto& label : tutorial->Self().GetAllInChildren<Engine::Label>()) {
                if (!label->Self().ActiveInHierarchy() || label->Text().empty()) continue;
                EXPECT_FALSE(label->Self().WorldRect().Overlaps(hand.WorldRect())) << label->Text();
            }
            return false;
        },
        4);
    EXPECT_GT(shown, 60) << "the hand points at the booster";
    EXPECT_TRUE(notePlace) << "the note was seen";
}

// Where the window leaves the hint's button a side clear of the rest of the row, the lesson's hand points from there,
// so that the hint's button reads as the only one shown.
TEST_F(TutorialTest, TheHandPointingAtTheHintKeepsOffTheNextBoosters) {
    Options.Width = 750;
    Options.Height = 1000;
    Do("advance 5");
    Do("press GalleryView/Play");
    Do("wait 3");
    ASSERT_TRUE(ShowsBoosterWindow(Do("screen")));
    Do("press Claim");
    Do("wait 2.5");
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const Engine::Node& hand = scene->TryGetObject<Code::TutorialView>()->TutorialHandView->Hand->Self();
    ASSERT_TRUE(hand.ActiveInHierarchy());
    const auto bar = scene->TryGetObject<Code::BoostersView>();
    for (const Code::BoosterType type : {Code::BoosterType::Hammer, Code::BoosterType::Bomb}) {
        const auto button = bar->TryGetBoosterView(type);
        ASSERT_TRUE(button);
        EXPECT_FALSE(Code::TipRoom::OnScreen(hand).Overlaps(Code::TipRoom::OnScreen(button->Self())))
            << "the hand lies over the next booster";
    }
    // Through its whole stroke it presses at the edge of the bulb, which shows beside the finger.
    const auto view = scene->TryGetObject<Code::TutorialView>()->TutorialHandView;
    const Engine::Rect bulb = bar->TryGetBoosterView(Code::BoosterType::Hint)->PictureOnScreen();
    auto& animator = *Code::Container::Current()->Resolve<Code::TutorialHandAnimator>();
    float most = 0;
    Driver().WaitUntil(
        [&] {
            most = std::max(most, animator.CoveredShare(*view, bulb));
            return false;
        },
        2);
    EXPECT_LT(most, 0.05f) << "the hand covers the bulb it points at";
}

// A tutorial level lost and begun again, by the loss's own restart or by closing the game on the loss and starting
// it again, still shows the player where to start: the hand points at the free arrow drawn for the level, not the one
// its lesson began with, and the board waits for that arrow before it takes any other. It comes without words: the
// lesson has been given, and its first note, which leads on to its next arrow and notes, would ask for a lesson that
// does not come again. Then the board is the player's to the end.
class LostLessonTest : public TutorialTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Ways, LostLessonTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Relaunched" : "Restarted"; });

TEST_P(LostLessonTest, ATutorialLevelBegunAgainPointsAtAnArrowOnceMore) {
    Do("await GDPRWindowController/Accept");
    Do("press GDPRWindowController/Accept");
    Do("wait 2");
    Do("solve");
    Do("advance 0");
    ASSERT_EQ(Do("board")["level"], "tutorial_2");
    Do("solve 2");
    Do("wait 2");
    Do("press TutorialView/Blocker");
    Do("wait 2");
    Do("sounds");
    Do("blunder 1");
    EXPECT_EQ(Do("sounds")["sounds"], Json({"sound/arrow_tap", "sound/wrong_move"})) << "a wrong move says no";
    Do("wait 3");
    Do("press TutorialView/Blocker");
    Do("wait 1");
    Do("blunder 8");
    Do("await NoHeartsView/GiveUp");
    if (GetParam()) {
        Restart();
        Do("wait 8");
    } else {
        Do("press NoHeartsView/GiveUp");
        Do("await NoHeartsRestartView/Restart");
        Do("press NoHeartsRestartView/Restart");
        Do("wait 3");
    }
    ASSERT_EQ(Do("board")["level"], "tutorial_2");
    ASSERT_EQ(Do("board")["cells"].size(), 14u) << "the board whole again";

    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const Code::Handle<Code::TutorialView> tutorial = scene->TryGetObject<Code::TutorialView>();
    ASSERT_TRUE(Shows(Do("screen"), "TutorialView"));
    ASSERT_TRUE(tutorial);
    EXPECT_TRUE(tutorial->TutorialHandView->Hand->Self().ActiveInHierarchy()) << "the hand is on show";
    const Json texts = Do("screen")["texts"];
    for (const char* term : {"tutorial.blocked_arrow", "tutorial.way_is_free", "tutorial.tap_arrow"}) {
        EXPECT_TRUE(std::ranges::find(texts, Json(Code::Localization::Translate(term))) == texts.end()) << term;
    }
    auto& input = *Code::Container::Current()->Resolve<Code::InputContext>();
    const auto& level = *Code::Container::Current()->Resolve<Code::LevelContext>();
    auto& cells = *Code::Container::Current()->Resolve<Code::LevelImageContext>();
    ASSERT_TRUE(input.hasTutorialAllowedArrow());
    ASSERT_TRUE(level.hasFocusedArrow());
    const Engine::Vector2Int drawn = cells.GetEntityWithUniqueId(level.FocusedArrow())->GridPosition();
    EXPECT_EQ(input.TutorialAllowedArrow(), Code::List<Engine::Vector2Int>{drawn}) << "on the arrow drawn for it";
    EXPECT_EQ(Do("solve 1")["tapped"], 1) << "the arrow under the hand flies";
    Do("wait 1");
    EXPECT_FALSE(Shows(Do("screen"), "TutorialView")) << "then the board is the player's";
    Do("blunder 1");
    Do("wait 2");
    EXPECT_FALSE(Shows(Do("screen"), "TutorialView")) << "a wrong move is not explained again";
    Do("solve");
    Do("await WinScreenButtonsView/Continue 20");
    EXPECT_EQ(Do("board")["cells"].size(), 0u) << "the level is won";
}

// The first lesson's win hands the player its Continue within a few seconds, its coins and the welcome gift flying
// into the counter together to one sound of coins, and Continue leads into the next lesson through the ground rather
// than in a cut.
TEST_F(TutorialTest, TheFirstWinsContinueComesSoonAndLeadsIntoTheNextLessonThroughTheGround) {
    Do("await GDPRWindowController/Accept");
    Do("press GDPRWindowController/Accept");
    Do("wait 2");
    Do("solve");
    Driver().TakeSounds();
    int coinSounds = 0;
    const auto continues = [&] {
        for (const std::string& sound : Driver().TakeSounds()) coinSounds += sound == "sound/coin_gain";
        return CanPress("WinScreenButtonsView/Continue");
    };
    EXPECT_LT(SecondsUntil(Driver(), continues), 5);
    EXPECT_EQ(coinSounds, 1) << "the joint flight is heard once";
    Do("press WinScreenButtonsView/Continue");
    EXPECT_GT(FramesOnTheGround(Driver(), 1.5), 0);
    Do("wait 2");
    EXPECT_EQ(Do("screen")["state"], "MainGameState");
}

// The last lesson's Continue leads into the gallery as other wins do: the win fades away above it over a few tenths
// of a second, its frames neither the win nor the gallery alone, rather than giving way to the gallery in one frame.
TEST_F(TutorialTest, TheLastLessonsWinFadesAwayAboveTheGallery) {
    // How far apart two pictures lie, over a grid of points across the window.
    const auto apart = [](const Engine::TexturePtr& one, const Engine::TexturePtr& other) {
        float sum = 0;
        for (int row = 0; row <= 24; ++row) {
            for (int column = 0; column <= 12; ++column) {
                const int x = (one->Width() - 1) * column / 12, y = (one->Height() - 1) * row / 24;
                const Engine::Color a = one->GetPixel(x, y), b = other->GetPixel(x, y);
                sum += std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B);
            }
        }
        return sum;
    };
    Do("advance 2");
    Do("solve");
    Do("await WinScreenButtonsView/Continue 20");
    const Engine::TexturePtr win = Driver().Photograph();
    Do("press WinScreenButtonsView/Continue");
    std::vector<Engine::TexturePtr> frames;
    for (int frame = 0; frame < 60; ++frame) {
        frames.push_back(Driver().Photograph());
        Driver().Wait(1.0 / 60);
    }
    Do("wait 1");
    ASSERT_EQ(Do("screen")["substate"], "GalleryState");
    const Engine::TexturePtr gallery = Driver().Photograph();
    const float whole = apart(win, gallery);
    int between = 0;
    for (const Engine::TexturePtr& frame : frames)
        between += apart(frame, win) > whole / 5 && apart(frame, gallery) > whole / 5;
    EXPECT_GE(between, 10) << "frames on which the win fades over the gallery";
}

// The last tutorial level's note greets its whole picture once: closed after the player began it and opened again,
// the level points at an arrow with the hand alone, over the board as the player left it.
TEST_F(TutorialTest, TheLastTutorialLevelBegunAndOpenedAgainPointsWithoutItsNote) {
    Do("await GDPRWindowController/Accept");
    Do("press GDPRWindowController/Accept");
    Do("wait 2");
    const std::string note = Code::Localization::Translate("tutorial.whole_picture");
    const auto saysNote = [&] {
        const Json texts = Do("screen")["texts"];
        return std::ranges::find(texts, Json(note)) != texts.end();
    };
    for (int level = 0; level < 2; ++level) {
        Do("solve");
        Do("advance 0");
    }
    ASSERT_EQ(Do("board")["level"], "tutorial_3");
    Do("wait 2");
    EXPECT_TRUE(saysNote()) << "at its start";
    Do("solve 3");
    Do("wait 2");
    const size_t left = Do("board")["cells"].size();

    Restart();
    Do("wait 8");
    ASSERT_EQ(Do("board")["level"], "tutorial_3");
    EXPECT_EQ(Do("board")["cells"].size(), left);
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const Code::Handle<Code::TutorialView> tutorial = scene->TryGetObject<Code::TutorialView>();
    ASSERT_TRUE(tutorial);
    EXPECT_TRUE(tutorial->TutorialHandView->Hand->Self().ActiveInHierarchy()) << "the hand points";
    EXPECT_FALSE(saysNote());
    EXPECT_EQ(Do("solve 1")["tapped"], 1);
}

// The last tutorial level closed under its note and opened again points at the arrow it showed before, not another.
TEST_F(TutorialTest, TheLastTutorialLevelOpenedAgainPointsAtTheSameArrow) {
    Do("await GDPRWindowController/Accept");
    Do("press GDPRWindowController/Accept");
    Do("wait 2");
    for (int level = 0; level < 2; ++level) {
        Do("solve");
        Do("advance 0");
    }
    ASSERT_EQ(Do("board")["level"], "tutorial_3");
    const auto focused = [] {
        const auto container = Code::Container::Current();
        const auto& level = *container->Resolve<Code::LevelContext>();
        auto& cells = *container->Resolve<Code::LevelImageContext>();
        const auto arrow = level.hasFocusedArrow() ? cells.GetEntityWithUniqueId(level.FocusedArrow()) : nullptr;
        return arrow ? std::optional(arrow->GridPosition()) : std::nullopt;
    };
    Do("wait 2");
    const std::optional<Code::Vector2Int> shown = focused();
    ASSERT_TRUE(shown);
    for (int launch = 0; launch < 3; ++launch) {
        SCOPED_TRACE(launch);
        Restart();
        Do("wait 8");
        ASSERT_EQ(Do("board")["level"], "tutorial_3");
        EXPECT_EQ(focused(), shown);
    }
}

// A tap made as the note after the guided arrow comes in does nothing: the note and its prompt come in at their own
// pace. The first tap once the prompt stands whole closes the note, and is the note's alone; the board takes the next.
TEST_F(TutorialTest, ATapAsTheNoteComesInDoesNothingAndTheBoardTakesTheOneAfterItsClose) {
    Options.Width = 450;
    Options.Height = 974;
    Do("advance 1");
    ASSERT_EQ(Do("board")["level"], "tutorial_2");
    Do("solve 1");
    Do("wait 0.5");
    Do("solve 1");
    const auto cellOf = [this](int x, int y) {
        const Json board = Do("board");
        for (const Json& cell : board["cells"]) {
            if (cell["x"] == x && cell["y"] == y) return cell;
        }
        return Json();
    };
    // A free arrow beside the guided ones.
    const Json beside = cellOf(1, 0);
    ASSERT_FALSE(beside.is_null());
    const std::string tap = Code::Format("tap {0} {1}", beside["px"].dump(), beside["py"].dump());
    const std::string note = Code::Localization::Translate("tutorial.costs_heart");
    const auto shows = [this](const std::string& text) {
        const Json texts = Do("screen")["texts"];
        return std::ranges::find(texts, Json(text)) != texts.end();
    };

    Do(tap);
    EXPECT_LT(PromptAlpha(), 1) << "the tap brought the prompt in at once";
    Do("wait 0.1");
    Do(tap);
    Do("wait 0.1");
    EXPECT_TRUE(shows(note)) << "a tap before the prompt stood whole closed the note";
    for (int frames = 0; frames < 100 && PromptAlpha() < 1; ++frames) Do("wait 0.016");
    ASSERT_EQ(PromptAlpha(), 1);
    Do(tap);
    Do("wait 0.5");
    EXPECT_FALSE(shows(note)) << "the prompt took no tap once it stood whole";
    EXPECT_FALSE(cellOf(1, 0).is_null()) << "the tap that closes the note is the note's alone";
    Do(tap);
    Do("wait 0.5");
    EXPECT_TRUE(cellOf(1, 0).is_null()) << "the next tap flies the arrow";
    EXPECT_EQ(Do("board")["hearts"], 3);
}

// The driver's `solve` plays a lesson as a player does: besides the arrows, one tap closes the note that waits under
// its prompt, once read, and no tap goes to the notes that come and go by themselves.
TEST_F(TutorialTest, SolveClosesALessonsNoteWithOneTap) {
    Do("advance 1");
    ASSERT_EQ(Do("board")["level"], "tutorial_2");
    Do("taps");
    const int arrows = Do("solve")["tapped"];
    EXPECT_EQ(Do("taps")["taps"].size(), arrows + 1);
}

// Once the tutorials have led the player to a first picture and it is won, the gallery shows what to play next: its
// play button, which starts the next picture.
TEST_F(TutorialTest, TheFirstGalleryAfterTheTutorialsOffersTheNextPicture) {
    Do("advance 4");
    Do("wait 2");
    const Json record = Do("record")["record"];
    ASSERT_EQ(std::ranges::count(record["CompletedTutorials"], Json("tutorial_pick_picture")), 1)
        << "the gallery's tutorial is done";
    Do("press GalleryView/Play");
    Do("wait 3");
    const std::string level = Do("board")["level"];
    EXPECT_FALSE(level.starts_with("tutorial")) << level;
}

// The rows' explanation is the whole of a tutorial in the menu, and interrupts once: it says where tidying is
// switched on, and the back key closes it as a tap does, leaving the switch as the player has it.
TEST_F(TutorialTest, TheRowsExplanationIsTheOneStopOfItsTutorialAndTheBackKeyClosesIt) {
    const Drive::Json shown = WinUntilTheRowsExplanation();
    ASSERT_TRUE(Shows(shown, "GalleryRowTutorView"));
    EXPECT_EQ(
        std::ranges::count(shown["texts"], Json(Code::Localization::Translate("gallery_rows.description_switch"))), 1)
        << "tidying is off, so the window tells where to switch it on";
    EXPECT_EQ(Do("cramped")["cramped"], Json::array()) << "every word of it can be read, in every language";
    // The calendar of its bar in small shows today, as the menu's own does.
    const auto window = Engine::Node::World().GetInChildren<Code::GalleryRowTutorView>();
    ASSERT_TRUE(window);
    std::vector<std::string> page;
    for (const auto& label : window->Self().Find("Bar")->GetAllInChildren<Engine::Label>())
        page.push_back(label->Text());
    const auto& calendar = *Code::Container::Current()->Resolve<Code::CalendarLevelsProvider>();
    EXPECT_EQ(page, (std::vector<std::string>{Code::Localization::Translate(calendar.GetDailyMonthTerm()),
                                              calendar.GetDailyDay()}));

    Do("back");
    Do("wait 1");
    const Json screen = Do("screen");
    EXPECT_FALSE(Shows(screen, "GalleryRowTutorView"));
    EXPECT_FALSE(Shows(screen, "ExitView"));
    EXPECT_FALSE(Shows(screen, "TutorialView")) << "nothing more stops the player";
    const Json record = Do("record")["record"];
    EXPECT_EQ(std::ranges::count(record["CompletedTutorials"], Json("tutorial_row_remove")), 1);
    EXPECT_FALSE(record["RowRemoveEnabled"].get<bool>());
}

// The explanation speaks of a finished row in sight: it opens with the first row, which the player has finished, whole
// between the carousel and the play button, though the grid had been left scrolled past it.
TEST_F(TutorialTest, TheRowsExplanationOpensWithAFinishedRowWholeInSight) {
    ASSERT_TRUE(Shows(WinUntilTheRowsExplanation(300), "GalleryRowTutorView"));
    const auto& grid = *Code::Container::Current()->Resolve<Code::GalleryGrid>();
    const Code::GalleryView& gallery = *grid.View;
    const Engine::Rect viewport = gallery.ScrollRectTransform->WorldRect();
    const float fade = grid.Layout().Top * viewport.Height() / grid.Layout().ViewportHeight;
    const auto button = gallery.ShownPlayButton();
    ASSERT_TRUE(button);
    int cards = 0;
    for (const auto& card : grid.Rows[0].Views) {
        if (!card) continue;
        ++cards;
        EXPECT_TRUE(card->Completed);
        EXPECT_LE(card->Self().WorldRect().Max().y, viewport.Max().y - fade + 0.5f) << "clear of the carousel";
        EXPECT_GE(card->Self().WorldRect().Min.y, button->WorldRect().Max().y - 0.5f) << "and of the play button";
    }
    EXPECT_EQ(cards, grid.Layout().Columns);
}

// The window's OK lies behind the overlay, out of the driver's reach as of a touch's, yet `dismiss` closes it as a
// player does, with a tap where the OK is.
TEST_F(TutorialTest, DismissClosesTheRowsExplanationThroughTheOverlay) {
    const Drive::Json shown = WinUntilTheRowsExplanation();
    ASSERT_TRUE(Shows(shown, "GalleryRowTutorView"));
    const auto ok = Engine::Node::World().GetInChildren<Code::GalleryRowTutorView>()->Self().Find("Ok");
    ASSERT_TRUE(ok);
    const Engine::Vector2 onOk = Engine::ScreenSpace::CenterOf(*ok);
    Do("taps");
    EXPECT_GE(Do("dismiss")["pressed"], 1);
    const Json taps = Do("taps")["taps"];
    ASSERT_FALSE(taps.empty());
    EXPECT_NEAR(taps[0]["x"].get<float>(), onOk.x, 1);
    EXPECT_NEAR(taps[0]["y"].get<float>(), static_cast<float>(Engine::Screen::Height()) - onOk.y, 1)
        << "window pixels count from the top";
    const Json screen = Do("screen");
    EXPECT_FALSE(Shows(screen, "GalleryRowTutorView"));
    EXPECT_FALSE(Shows(screen, "TutorialView")) << "nothing more stops the player";
    EXPECT_EQ(std::ranges::count(Do("record")["record"]["CompletedTutorials"], Json("tutorial_row_remove")), 1);
}

// The tutorial's overlay stands in front of the window and waits for the player's tap: one anywhere, beside the card
// as on its OK, closes the window and ends the tutorial; the menu then takes touches again.
TEST_F(TutorialTest, TheRowsExplanationClosesAtATapOnTheTutorialsOverlay) {
    const Drive::Json shown = WinUntilTheRowsExplanation();
    ASSERT_TRUE(Shows(shown, "GalleryRowTutorView"));
    const auto card = Engine::Node::World().GetInChildren<Code::GalleryRowTutorView>()->Self().Find("Panel");
    ASSERT_TRUE(card);
    const Engine::Vector2 beside{Engine::ScreenSpace::CenterOf(*card).x, 8};
    ASSERT_FALSE(Engine::ScreenSpace::Contains(*card, beside));
    Driver().Tap(beside);
    Do("wait 1");
    const Json screen = Do("screen");
    EXPECT_FALSE(Shows(screen, "GalleryRowTutorView")) << "a tap beside the card closes it";
    EXPECT_FALSE(Shows(screen, "TutorialView")) << "nothing more stops the player";
    EXPECT_EQ(std::ranges::count(Do("record")["record"]["CompletedTutorials"], Json("tutorial_row_remove")), 1);
    EXPECT_FALSE(WaitsInAPool("GalleryRowTutorView")) << "a window shown once in a player's life is kept";
    Do("press GalleryView/Play");
    Do("wait 3");
    EXPECT_TRUE(Try("board")["ok"].get<bool>()) << "the gallery's play button starts a level";
}

}  // namespace

namespace {

/// The gallery's first tutorial, on windows of several shapes.
class GalleryTutorialTest : public PlayTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    /// Plays the tutorial levels, up to the gallery's tutorial, and then waits `settle` seconds.
    void ReachTheGallery(double settle = 3) {
        Options.Width = GetParam().first;
        Options.Height = GetParam().second;
        Do("await GDPRWindowController/Accept");
        Do("press GDPRWindowController/Accept");
        Do("wait 2");
        for (int level = 0; level < 3; ++level) {
            Do("solve");
            Do("await WinScreenButtonsView/Continue");
            Do("press WinScreenButtonsView/Continue");
            Do("wait " + std::to_string(level < 2 ? 3 : settle));
        }
    }

    /// The plate of the note that asks for a first picture, while it shows.
    static Engine::Handle<Engine::Node> Note(const Code::TutorialView& tutorial) {
        const std::string question = Code::Localization::Translate("tutorial.pick_picture");
        for (const auto& label : tutorial.Self().GetAllInChildren<Engine::Label>()) {
            if (label->Self().ActiveInHierarchy() && label->Text() == question) return label->Self().Parent();
        }
        return nullptr;
    }
};

// The note stands from its first frame beside the picture offered and the hand: hung from it, its upper edge in the gap
// under that picture's row, never over most of a row; and it stays there as the hand comes.
TEST_P(GalleryTutorialTest, TheNoteHangsStillUnderThePictureOfferedOverLessThanARow) {
    ReachTheGallery(0);
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const Code::Handle<Code::TutorialView> tutorial = scene->TryGetObject<Code::TutorialView>();
    const Code::Handle<Code::GalleryView> gallery = scene->TryGetObject<Code::GalleryView>();
    ASSERT_TRUE(tutorial && gallery);
    ASSERT_TRUE(Driver().WaitUntil([&] { return bool(Note(*tutorial)); }, 5)) << "the note never came";
    const Engine::Handle<Engine::Node> note = Note(*tutorial);
    const float first = Engine::ScreenSpace::CenterOf(*note).y;
    float drift = 0;
    Driver().WaitUntil(
        [&] {
            drift = std::max(drift, std::abs(Engine::ScreenSpace::CenterOf(*note).y - first));
            return false;
        },
        2);
    EXPECT_LT(drift, 0.5f) << "the note moved after it showed";
    ASSERT_TRUE(tutorial->Self().Find("Target")) << "the hand has come";

    // The rows of cards, from the top, each as the height its cards span on the screen.
    std::map<float, Engine::Rect, std::greater<>> rows;
    for (const auto& card : gallery->Self().GetAllInChildren<Code::GalleryItemView>()) {
        if (!card->Self().ActiveInHierarchy()) continue;
        const Engine::Rect at = Engine::ScreenSpace::RectOf(card->Self());
        rows.try_emplace(std::round(at.Max().y), at);
    }
    const Engine::Rect shown = Engine::ScreenSpace::RectOf(*note);
    const Engine::Rect picture = Engine::ScreenSpace::RectOf(*tutorial->Self().Find("Target"));
    bool hungUnder = false;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        const Engine::Rect& band = row->second;
        const float covered = std::min(shown.Max().y, band.Max().y) - std::max(shown.Min.y, band.Min.y);
        EXPECT_LT(covered, 0.6f * band.Height()) << "over most of the row from " << band.Min.y;
        const auto next = std::next(row);
        const bool pictureRow = std::abs(band.Min.y - picture.Min.y) < 2;
        if (pictureRow && next != rows.end())
            hungUnder = shown.Max().y <= band.Min.y + 1 && shown.Max().y >= next->second.Max().y - 1;
    }
    EXPECT_TRUE(hungUnder) << "the note from " << shown.Min.y << " to " << shown.Max().y;
}

// The note that asks for a first picture stands beside what it is about: clear of the event cards above the gallery,
// of the picture it points at and of the hand.
TEST_P(GalleryTutorialTest, TheNoteStandsClearOfTheEventCardsThePictureAndTheHand) {
    ReachTheGallery();
    ASSERT_TRUE(Shows(Do("screen"), "TutorialView"));

    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const Code::Handle<Code::TutorialView> tutorial = scene->TryGetObject<Code::TutorialView>();
    const Code::Handle<Code::GalleryView> gallery = scene->TryGetObject<Code::GalleryView>();
    ASSERT_TRUE(tutorial && gallery);
    const Engine::Handle<Engine::Node> note = Note(*tutorial);
    ASSERT_TRUE(note) << "the note is on show";
    const Engine::Handle<Engine::Node> target = tutorial->Self().Find("Target");
    ASSERT_TRUE(target);
    const Engine::Rect shown = note->WorldRect();
    const Engine::Rect cards = gallery->WidgetContent->WorldRect();
    EXPECT_TRUE(shown.Max().y < cards.Min.y || shown.Min.y > cards.Max().y) << "beside the event cards, not on them";
    EXPECT_FALSE(shown.Overlaps(target->WorldRect())) << "beside the picture";
    EXPECT_FALSE(shown.Overlaps(tutorial->TutorialHandView->Hand->Self().WorldRect())) << "beside the hand";
}

// Over a page of white cards the note shows its tail on the edge that faces the picture offered, and under that picture
// as nearly as the note's round corners let it, so that it reads as pointing there rather than as one more card: a
// short pointer, no longer than it is wide. Where a row of cards stands between the note and that picture, the tail
// would point at a picture of that row, not at the one the hand shows, and the note shows none.
TEST_P(GalleryTutorialTest, TheNotesTailPointsAtThePictureOffered) {
    ReachTheGallery();
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const Code::Handle<Code::TutorialView> tutorial = scene->TryGetObject<Code::TutorialView>();
    const Code::Handle<Code::GalleryView> gallery = scene->TryGetObject<Code::GalleryView>();
    ASSERT_TRUE(gallery && tutorial && tutorial->Self().Find("Target"));
    const Engine::Handle<Engine::Node> note = Note(*tutorial);
    ASSERT_TRUE(note);
    const Engine::Handle<Engine::Node> tail = note->Find("Tail");
    ASSERT_TRUE(tail);
    const Engine::Node& card = tutorial->Self().Find("Target")->Get<Code::TutorialButton>()->TargetButton()->Self();
    const Engine::Rect shown = Engine::ScreenSpace::RectOf(*note);
    const Engine::Rect picture = Engine::ScreenSpace::RectOf(card);
    const bool above = picture.Center().y > shown.Center().y;
    const float low = above ? shown.Max().y : picture.Max().y, high = above ? picture.Min.y : shown.Min.y;
    const bool rowBetween =
        std::ranges::any_of(gallery->Self().GetAllInChildren<Code::GalleryItemView>(), [&](auto item) {
            const Engine::Rect at = Engine::ScreenSpace::RectOf(item->Self());
            return item->Self().ActiveInHierarchy() && at.Center().y > low && at.Center().y < high;
        });
    if (rowBetween) {
        EXPECT_FALSE(tail->ActiveInHierarchy()) << "no tail toward another picture";
        return;
    }
    ASSERT_TRUE(tail->ActiveInHierarchy()) << "the note has its tail out";
    const Engine::Rect at = Engine::ScreenSpace::RectOf(*tail);
    if (above) {
        EXPECT_GE(at.Max().y, shown.Max().y) << "out of the upper edge, toward the picture above";
    } else {
        EXPECT_LE(at.Min.y, shown.Min.y) << "out of the lower edge, toward the picture below";
    }
    EXPECT_LE(at.Height(), at.Width()) << "a short pointer, not a spike across the cards";
    // Toward the picture across, as far as the note's corners allow.
    const float nearest =
        std::clamp(picture.Center().x, shown.Min.x + 0.1f * shown.Width(), shown.Max().x - 0.1f * shown.Width());
    EXPECT_NEAR(at.Center().x, nearest, 0.12f * shown.Width());
}

// A tap beside the pictures offered, on the bars above and below the gallery, is dropped: the picture shown stands
// still, the hand presses on as it was, and the step waits on. A picture scrolled under the tabs is not chosen by a tap
// on them.
TEST_P(GalleryTutorialTest, ATapBesideThePicturesOfferedIsDropped) {
    ReachTheGallery();
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const Code::Handle<Code::TutorialView> tutorial = scene->TryGetObject<Code::TutorialView>();
    ASSERT_TRUE(tutorial && tutorial->Self().Find("Target"));
    const Engine::Node& card = tutorial->Self().Find("Target")->Get<Code::TutorialButton>()->TargetButton()->Self();
    const Engine::Tween press = tutorial->TutorialHandView->Sequence;
    for (const int y : {20, Options.Height - 20}) {
        SCOPED_TRACE(y);
        Do(Code::Format("tap {0} {1}", Options.Width / 2, y));
        EXPECT_EQ(RangeOver(0.4, [&card] { return card.LocalScale().x; }).second, 1) << "the picture has jumped";
        EXPECT_TRUE(tutorial->TutorialHandView->Sequence == press) << "the hand has started its press anew";
        ASSERT_EQ(Do("screen")["state"], "MetaGameState") << "no picture has been chosen";
        EXPECT_TRUE(Shows(Do("screen"), "TutorialView"));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, GalleryTutorialTest,
                         testing::Values(std::pair{450, 974}, std::pair{750, 1000}, std::pair{450, 1100}));

}  // namespace

// The first tutorial level without a lesson of its own points at a free arrow and draws the view in on it, but a board
// that shows whole stays whole, on the window's middle, the hand says what it asks, and the first tap moves nothing
// under the finger.
class TutorialFocusTest : public TutorialTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TutorialFocusTest, KeepsABoardThatShowsWholeWholeOnItsMiddle) {
    Options.Width = GetParam().first;
    Options.Height = GetParam().second;
    Do("advance 2");
    Do("wait 3");
    const auto edges = [this] {
        const Json board = Do("board");
        float low = 1e9f;
        float high = -1e9f;
        for (const Json& cell : board["cells"]) {
            low = std::min(low, cell["px"].get<float>());
            high = std::max(high, cell["px"].get<float>());
        }
        return std::pair{low, high};
    };
    const Json board = Do("board");
    ASSERT_EQ(board["level"], "tutorial_3");
    const auto [low, high] = edges();
    const float pitch = (high - low) / (board["width"].get<float>() - 1);
    const float width = static_cast<float>(Options.Width);
    EXPECT_GE(low - pitch / 2, 0) << "the first column shows";
    EXPECT_LE(high + pitch / 2, width) << "the last column shows";
    EXPECT_NEAR((low + high) / 2, width / 2, pitch / 4) << "on the window's middle";
    // The level has no lesson of its own: its words are its own too, not those of the first level's lesson.
    const Json texts = Do("screen")["texts"];
    EXPECT_TRUE(std::ranges::find(texts, Json(Code::Localization::Translate("tutorial.whole_picture"))) != texts.end())
        << "the hand says what it asks";
    EXPECT_TRUE(std::ranges::find(texts, Json(Code::Localization::Translate("tutorial.tap_arrow"))) == texts.end());

    ASSERT_EQ(Do("solve 1")["tapped"], 1);
    Do("wait 2");
    const auto [lowAfter, highAfter] = edges();
    EXPECT_NEAR(lowAfter, low, 1) << "the first tap leaves the view where it stood";
    EXPECT_NEAR(highAfter, high, 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, TutorialFocusTest, testing::Values(std::pair{450, 974}, std::pair{750, 1000}));

// The note that asks for the tap grows in as the hand comes to point at the arrow, never before it: a note that speaks
// of a hand that is not there yet leaves the player looking for it.
TEST_P(TutorialFocusTest, TheNoteComesNoSoonerThanTheHandItSpeaksOf) {
    Options.Width = GetParam().first;
    Options.Height = GetParam().second;
    Do("advance 2");
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    std::optional<float> noted, pointed;
    Driver().WaitUntil(
        [&] {
            const auto overlay = scene->TryGetObject<Code::TutorialView>();
            if (!overlay) return false;
            const Code::TutorialHandView& hand = *overlay->TutorialHandView;
            const float now = Engine::Time::UnscaledNow();
            if (!noted && overlay->Self().Find("Card")->ActiveInHierarchy()) noted = now;
            if (!pointed && hand.HandGo->ActiveInHierarchy() && hand.Hand->Color.A > 0) pointed = now;
            return noted && pointed;
        },
        5);
    ASSERT_EQ(Do("board")["level"], "tutorial_3");
    ASSERT_TRUE(noted && pointed) << "the level asks for its tap with a note and a hand";
    EXPECT_LE(*pointed, *noted + 1 / 60.f) << "the note came before the hand";
}

// The last tutorial level's opening focuses on its arrow before it takes a tap. Its board reads at once, as the first
// two lesson levels' do: whatever wash stands over it at the level's first frame is gone in a moment, long before the
// hand points, while a tap on it meanwhile still goes nowhere.
TEST_P(TutorialFocusTest, TheBoardReadsAtOnceAndTakesATapOnceTheHandPoints) {
    Options.Width = GetParam().first;
    Options.Height = GetParam().second;
    Do("advance 2");
    ASSERT_EQ(Do("board")["level"], "tutorial_3");
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const auto grounds = scene->TryGetObject<Code::GameplayGradientsView>();
    const Code::TutorialHandView& hand = *scene->TryGetObject<Code::TutorialView>()->TutorialHandView;
    const auto points = [&hand] { return hand.HandGo->ActiveInHierarchy() && hand.Hand->Color.A > 0; };
    ASSERT_FALSE(points());
    const Json first = Do("board")["cells"][0];
    const size_t cells = Do("board")["cells"].size();
    float waited = 0;
    for (; waited < 5 && !points(); waited += 0.1f) {
        if (waited >= 0.4f) EXPECT_FALSE(grounds->IsBoardVeiled()) << "the board stood pale " << waited << " s in";
        Do(Code::Format("tap {0} {1}", first["px"].get<int>(), first["py"].get<int>()));
    }
    ASSERT_TRUE(points());
    EXPECT_GT(waited, 1) << "the opening held the taps for a while";
    EXPECT_LE(waited, 1.3f) << "the hand came late";
    EXPECT_EQ(Do("board")["cells"].size(), cells) << "a tap went through before the hand came";
    EXPECT_EQ(Do("solve 1")["tapped"], 1);
}

// Wherever the board stands once the view has settled on it, the hand's fingertip presses on the face of the arrow the
// level waits for, the only one it takes, and not on a neighbour.
TEST_P(TutorialFocusTest, TheHandPressesOnTheTileOfTheArrowItWaitsFor) {
    using Code::Length;
    Options.Width = GetParam().first;
    Options.Height = GetParam().second;
    Do("advance 2");
    Do("wait 3");
    const Drive::Json board = Do("board");
    ASSERT_EQ(board["level"], "tutorial_3");
    auto& input = *Code::Container::Current()->Resolve<Code::InputContext>();
    ASSERT_TRUE(input.hasTutorialAllowedArrow());
    const Code::List<Engine::Vector2Int> allowed = input.TutorialAllowedArrow();
    Code::List<Engine::Vector2> cells;
    Engine::Vector2 target{0, 0};
    for (const auto& cell : board["cells"]) {
        // The screen counts up from the bottom, the driver down from the top.
        const Engine::Vector2 at(cell["px"].get<float>(), Engine::Screen::Size().y - cell["py"].get<float>());
        cells.Add(at);
        if (allowed.Contains(Engine::Vector2Int(cell["x"].get<int>(), cell["y"].get<int>()))) target += at;
    }
    target /= static_cast<float>(allowed.Count());
    float pitch = FLT_MAX;
    for (const Engine::Vector2 other : cells) {
        if (Length(other - target) > 1) pitch = std::min(pitch, Length(other - target));
    }
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const Code::TutorialHandView& view = *scene->TryGetObject<Code::TutorialView>()->TutorialHandView;
    const Engine::Node& hand = *view.HandGo;
    // Where the fingertip stands at the hand's smallest, as it presses.
    Engine::Vector2 pressed{FLT_MAX, FLT_MAX};
    Driver().WaitUntil(
        [&] {
            if (!hand.ActiveInHierarchy() || view.ParentTransform->LocalScale().x >= 1.01f) return false;
            pressed = Engine::ScreenSpace::FromLocal(hand, {0, 0});
            return false;
        },
        2.5);
    // On the arrow's face, toward the side the hand comes from, so that the arrow shows beside the finger.
    EXPECT_LE(Length(pressed - target) / pitch, 0.45f) << "off the arrow's face";
    for (const Engine::Vector2 other : cells) {
        if (Length(other - target) > 1) EXPECT_LT(Length(pressed - target), Length(pressed - other)) << "nearest to it";
    }
}

namespace {

// The combo's note waits for a level that shows the bar: for a player who has won a picture without reading it, that
// picture played again has none, and the next new one brings it.
TEST_F(TutorialTest, TheComboNoteWaitsForALevelThatShowsTheBar) {
    const std::string note = Code::Localization::Translate("tutorial.combo");
    const auto noteShows = [&] {
        const Json texts = Do("screen")["texts"];
        return std::ranges::find(texts, Json(note)) != texts.end();
    };
    Do("advance 4");
    Code::Container::Current()->Resolve<Code::PlayerDataController>()->Model().CompletedTutorials.Remove(
        "tutorial_combo");
    Restart();
    Do("dismiss");
    Do("press GalleryItemView/WonCard");
    Do("await LevelRestartView/Restart");
    Do("press LevelRestartView/Restart");
    Do("wait 4");
    EXPECT_FALSE(noteShows()) << "over a replay, which has no bar";
    Do("press GameplayBarsView/Exit");
    Do("wait 2");
    Do("dismiss");
    Do("press GalleryView/Play");
    bool shown = false;
    for (int frames = 0; frames < 200 && !shown; ++frames) {
        shown = noteShows();
        Do("wait 0.05");
    }
    EXPECT_TRUE(shown) << "over the next new picture";
}

/// A first pick under the gallery's lesson: the `Nth` card of that name, as the screen lists them.
struct FirstPick {
    const char* Story;
    const char* Card;
    int Nth;
};

void PrintTo(const FirstPick& pick, std::ostream* out) {
    *out << pick.Story;
}

class FirstPickTest : public TutorialTest, public testing::WithParamInterface<FirstPick> {};

}  // namespace

// The gallery's lesson lets a new player pick any picture first: whichever it is, the combo bar shows on it with its
// note, before the first tap, on a board that fits the view as on one that opens cut.
TEST_P(FirstPickTest, ShowsTheComboBarWithItsNote) {
    const std::string bar = Code::Localization::Translate("level.combo");
    const std::string note = Code::Localization::Translate("tutorial.combo");
    ReachTheFirstPick();
    const Engine::Vector2 card = PointOf(GetParam().Card, GetParam().Nth);
    Do(Code::Format("tap {0} {1}", card.x, Options.Height - card.y));
    bool both = false;
    for (int frames = 0; frames < 200 && !both; ++frames) {
        const Json texts = Do("screen")["texts"];
        both =
            std::ranges::find(texts, Json(bar)) != texts.end() && std::ranges::find(texts, Json(note)) != texts.end();
        Do("wait 0.05");
    }
    EXPECT_TRUE(both) << "on " << Do("board")["level"].get<std::string>();
}

INSTANTIATE_TEST_SUITE_P(Cards, FirstPickTest,
                         testing::Values(FirstPick{"TheLessonsOwnPicture", "PoolMember/Target", 0},
                                         FirstPick{"TheNextPicture", "PoolMember/Choice", 0},
                                         FirstPick{"ABoardThatOpensCut", "PoolMember/Choice", 4}),
                         [](const testing::TestParamInfo<FirstPick>& info) { return std::string(info.param.Story); });

namespace {

class ComboNoteRoomTest : public TutorialTest, public testing::WithParamInterface<std::pair<int, int>> {};

// The board that makes way for the combo's note stands a clear gap under it, not with its top row all but touching it.
TEST_P(ComboNoteRoomTest, TheBoardStandsAClearGapUnderTheNote) {
    Options.Width = GetParam().first;
    Options.Height = GetParam().second;
    ReachTheFirstComboLevel();
    Do("wait 2");
    const auto tutorial =
        Code::Container::Current()->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::TutorialView>();
    ASSERT_TRUE(tutorial);
    const Code::List<Engine::Rect> notes = tutorial->TextsOnScreen();
    ASSERT_EQ(notes.Count(), 1);
    float top = 0, pitch = static_cast<float>(Options.Width);
    const Json cells = Do("board")["cells"];
    for (const Json& cell : cells) {
        top = std::max(top, static_cast<float>(Options.Height) - cell["py"].get<float>());
        for (const Json& other : cells) {
            if (other["y"] == cell["y"] && other["x"].get<int>() == cell["x"].get<int>() + 1)
                pitch = std::min(pitch, other["px"].get<float>() - cell["px"].get<float>());
        }
    }
    EXPECT_GE(notes[0].Min.y - (top + pitch / 2), pitch / 4) << "the top row all but touches the note";
}

INSTANTIATE_TEST_SUITE_P(Windows, ComboNoteRoomTest, testing::Values(std::pair{450, 974}, std::pair{750, 1000}));

// The combo's note comes with the first level that shows the bar, before its first tap. A tap before its prompt stands
// closes nothing; the first once it stands closes it, and is the note's alone: the arrow under it stays for the next
// tap.
TEST_F(TutorialTest, TheComboNoteTakesNoTapBeforeItsPromptAndTheTapThatClosesItIsNotPlayed) {
    ReachTheFirstComboLevel();
    const std::string note = Code::Localization::Translate("tutorial.combo");
    const auto noteShows = [&] {
        const Json texts = Do("screen")["texts"];
        return std::ranges::find(texts, Json(note)) != texts.end();
    };
    ASSERT_TRUE(noteShows());
    auto& container = *Code::Container::Current();
    const auto& level = *container.Resolve<Code::LevelContext>();
    auto& cells = *container.Resolve<Code::LevelImageContext>();
    const Json board = Do("board");
    const int hearts = board["hearts"];
    std::optional<Engine::Vector2Int> free;
    Json at;
    for (const Json& cell : board["cells"]) {
        const Engine::Vector2Int point(cell["x"].get<int>(), cell["y"].get<int>());
        const auto arrow = cells.GetEntityWithGridPosition(point);
        const bool inSight = cell["px"].get<float>() > 40 && cell["px"].get<float>() < Options.Width - 40 &&
                             cell["py"].get<float>() > 200 && cell["py"].get<float>() < Options.Height - 200;
        if (!free && inSight && arrow && arrow->hasArrowDirection() && !arrow->isArrowFlying() &&
            Code::EcsExtensions::CanArrowMove(*arrow, level, cells)) {
            free = point;
            at = cell;
        }
    }
    ASSERT_TRUE(free);
    const auto sent = [&] {
        const auto arrow = cells.GetEntityWithGridPosition(*free);
        return !arrow || arrow->isUnlockedArrow() || arrow->isArrowFlying();
    };
    const std::string tap = Code::Format("tap {0} {1}", at["px"].get<float>(), at["py"].get<float>());
    Do(tap);
    Do("wait 0.05");
    EXPECT_TRUE(noteShows()) << "a tap as the note came, before its prompt";
    EXPECT_FALSE(sent());
    Do("wait 0.5");
    Do(tap);
    Do("wait 1.5");
    EXPECT_FALSE(noteShows()) << "the tap closed the note";
    EXPECT_FALSE(sent()) << "and was not played on the board";
    Do(tap);
    Do("wait 0.2");
    EXPECT_TRUE(sent()) << "the board takes the next tap";
    EXPECT_EQ(Do("board")["hearts"], hearts);
}

}  // namespace

namespace {

// A player who taps on at a steady pace through a note that comes over play. Each tap goes to a free arrow in sight,
// and tells whether the board took it.
class PaceTest : public TutorialTest {
protected:
    static constexpr float Pace = 0.3f;

    struct Tap {
        bool Sent = false;
    };

    std::optional<Tap> TapAFreeArrow() {
        auto& container = *Code::Container::Current();
        const auto& level = *container.Resolve<Code::LevelContext>();
        auto& cells = *container.Resolve<Code::LevelImageContext>();
        const Json board = Do("board");
        for (const Json& cell : board["cells"]) {
            const Engine::Vector2Int point(cell["x"].get<int>(), cell["y"].get<int>());
            const auto arrow = cells.GetEntityWithGridPosition(point);
            const float x = cell["px"].get<float>();
            const float y = cell["py"].get<float>();
            const bool inSight = x > 30 && x < Options.Width - 30 && y > 200 && y < Options.Height - 120;
            if (!inSight || !arrow || !arrow->hasArrowDirection() || arrow->isArrowFlying() ||
                arrow->isUnlockedArrow() || !Code::EcsExtensions::CanArrowMove(*arrow, level, cells))
                continue;
            Do(Code::Format("tap {0} {1}", x, y));
            Tap tap;
            const auto after = cells.GetEntityWithGridPosition(point);
            tap.Sent = !after || after->isArrowFlying() || after->isUnlockedArrow();
            Do(Code::Format("wait {0}", Pace));
            return tap;
        }
        return std::nullopt;
    }

    bool Shows(const std::string& text) {
        const Json texts = Do("screen")["texts"];
        return std::ranges::find(texts, Json(text)) != texts.end();
    }
};

// Once the combo's note has been read, a streak at pace goes on through the bar's filling and the golden tiles of its
// prize: no note comes over play, and every tap sends its arrow.
TEST_F(PaceTest, AStreakAtPaceRunsThroughTheFirstFilledComboBar) {
    // On a window that shows every column of the board, so that the streak does not run out of free arrows in sight.
    Options.Width = 750;
    Options.Height = 1000;
    ReachTheFirstComboLevel();
    const std::string note = Code::Localization::Translate("tutorial.combo");
    ASSERT_TRUE(Shows(note));
    Do("wait 2");
    Do("tap 375 500");
    Do("wait 1");
    ASSERT_FALSE(Shows(note));
    const auto& progress = *Code::Container::Current()->Resolve<Code::LevelContext>()->LevelProgress();
    const int hearts = Do("board")["hearts"];
    int taps = 0;
    for (; taps < 20 && progress.ChainIndex == 0; ++taps) {
        const auto tap = TapAFreeArrow();
        ASSERT_TRUE(tap);
        EXPECT_TRUE(tap->Sent) << "tap " << taps;
    }
    ASSERT_EQ(progress.ChainIndex, 1) << "the bar filled";
    for (int after = 0; after < 3; ++after) {
        const auto tap = TapAFreeArrow();
        ASSERT_TRUE(tap);
        EXPECT_TRUE(tap->Sent) << "tap " << after << " after the bar filled";
        EXPECT_FALSE(Shows(note));
    }
    EXPECT_EQ(Do("board")["hearts"], hearts);
}

// The zoom lesson's note stands until its prompt has come in whole: no tap meanwhile closes it or reaches the board,
// the first after that closes the note, and the board takes the taps after it.
TEST_F(PaceTest, TheZoomLessonKeepsItsNoteUntilItsPromptAndTheBoardTakesTheTapsAfterIt) {
    ReachTheFirstCutBoard(0.05);
    const std::string note = Code::Localization::Translate("tutorial.zoom");
    for (int frames = 0; frames < 100 && !Shows(note); ++frames) Do("wait 0.05");
    ASSERT_TRUE(Shows(note));
    const int hearts = Do("board")["hearts"];
    int sent = 0;
    for (int taps = 0; taps < 16 && sent < 2; ++taps) {
        const bool noted = Shows(note);
        const auto tap = TapAFreeArrow();
        ASSERT_TRUE(tap);
        if (noted) EXPECT_FALSE(tap->Sent) << "tap " << taps << " reached the board under the note";
        sent += tap->Sent;
    }
    EXPECT_EQ(sent, 2) << "the board takes the taps once the note closes";
    Do("wait 1");
    EXPECT_FALSE(Shows(note));
    EXPECT_EQ(Do("board")["hearts"], hearts);
}

}  // namespace

namespace {

/// Plays on to the hint lesson, after five wins, and uses the hint that it gives. Gives the hearts before the hint.
class HintLessonTest : public PaceTest {
protected:
    int ReachTheHintLesson() {
        Options.Width = 450;
        Options.Height = 974;
        Do("advance 5");
        Do("press GalleryView/Play");
        Do("wait 3");
        EXPECT_TRUE(ShowsBoosterWindow(Do("screen")));
        Do("press Claim");
        Do("await PoolMember/Target 5");
        const int hearts = Do("board")["hearts"];
        Do("press PoolMember/Target");
        return hearts;
    }
};

// The hint lesson's pause before its note takes no tap: the arrow that the hint shows, tapped then, stays, with no
// sign and at no cost, and flies once the note asks for it.
TEST_F(HintLessonTest, ItsPauseTakesNoTap) {
    const int hearts = ReachTheHintLesson();
    auto& input = *Code::Container::Current()->Resolve<Code::InputContext>();
    ASSERT_TRUE(input.hasLastHintPosition()) << "the hint has shown an arrow";
    const Engine::Vector2Int hinted = input.LastHintPosition();
    Do(Code::Format("wait {0}", Pace));
    const std::string note = Code::Localization::Translate("tutorial.hint.tap");
    ASSERT_FALSE(Shows(note)) << "the pause is over";
    const auto at = [&] {
        const Json board = Do("board");
        const auto cell = std::ranges::find_if(board["cells"], [&](const Json& c) {
            return c["x"].get<int>() == hinted.x && c["y"].get<int>() == hinted.y;
        });
        EXPECT_NE(cell, board["cells"].end());
        return Code::Format("tap {0} {1}", (*cell)["px"].get<float>(), (*cell)["py"].get<float>());
    };
    auto& cells = *Code::Container::Current()->Resolve<Code::LevelImageContext>();
    const auto arrow = cells.GetEntityWithGridPosition(hinted);
    Do("sounds");
    Do(at());
    EXPECT_EQ(Do("sounds")["sounds"], Json::array());
    ASSERT_TRUE(Driver().WaitUntil([&] { return Shows(note); }, 3)) << "the note asks for the arrow";
    EXPECT_FALSE(arrow->isArrowFlying() || arrow->isUnlockedArrow()) << "the tap in the pause was played";
    Do("wait 0.5");
    Do(at());
    EXPECT_TRUE(arrow->isArrowFlying() || arrow->isUnlockedArrow());
    Do("wait 1");
    EXPECT_FALSE(Shows(note));
    EXPECT_EQ(Do("board")["hearts"], hearts);
}

// On a phone the hint's button stands at the row's end under its note: the hand that shows it lies on neither the
// note nor the hammer's button beside it, but presses inside the hint's own.
TEST_F(HintLessonTest, TheHandShowingTheHintKeepsOffTheNoteAndTheHammer) {
    Options.Width = 450;
    Options.Height = 974;
    Do("advance 5");
    Do("press GalleryView/Play");
    Do("wait 3");
    ASSERT_TRUE(ShowsBoosterWindow(Do("screen")));
    Do("press Claim");
    Do("await PoolMember/Target 5");
    ASSERT_TRUE(CanPress("PoolMember/Target")) << "the lesson waits on the hint's button";
    const auto scene = Code::Container::Current()->Resolve<Code::SceneObjectContainer>();
    const Code::Handle<Code::TutorialView> tutorial = scene->TryGetObject<Code::TutorialView>();
    const Code::Handle<Code::BoostersView> boosters = scene->TryGetObject<Code::BoostersView>();
    ASSERT_TRUE(tutorial && boosters);
    const Engine::Image& hand = *tutorial->TutorialHandView->Hand;
    const Engine::ImageCells shape = Engine::OpaqueCells(hand, 40);
    const Engine::Rect hammer =
        Engine::ScreenSpace::RectOf(boosters->TryGetBoosterView(Code::BoosterType::Hammer)->Self());
    const Code::List<Engine::Rect> notes = tutorial->TextsOnScreen();
    ASSERT_EQ(notes.Count(), 1);
    float onHammer = 0, onNote = 0;
    for (int frame = 0; frame < 150; ++frame) {
        onHammer = std::max(onHammer, CoveredShare(hand, shape, hammer));
        onNote = std::max(onNote, CoveredShare(hand, shape, notes[0]));
        Do("wait " + std::to_string(1.0 / 60));
    }
    EXPECT_LT(onHammer, 0.05f) << "the hand lies over the hammer's button";
    EXPECT_EQ(onNote, 0) << "the hand lies over the note";
}

}  // namespace

namespace {

// A tap while the note's prompt still fades in leaves the fade to run and closes nothing, nor does a second close on
// it; a tap once the prompt stands whole closes the note.
TEST_F(TutorialTest, ATapWhileTheNotesPromptFadesInClosesNothing) {
    ReachTheFirstComboLevel();
    const std::string note = Code::Localization::Translate("tutorial.combo");
    const auto shows = [&](const std::string& text) {
        const Json texts = Do("screen")["texts"];
        return std::ranges::find(texts, Json(text)) != texts.end();
    };
    for (int frames = 0; frames < 100 && PromptAlpha() == 0; ++frames) Do("wait 0.016");
    ASSERT_GT(PromptAlpha(), 0);
    const std::string tap = Code::Format("tap {0} {1}", Options.Width / 2, Options.Height / 2);
    Do(tap);
    EXPECT_LT(PromptAlpha(), 1) << "the tap brought the prompt in whole";
    Do("wait 0.1");
    Do(tap);
    Do("wait 1");
    EXPECT_TRUE(shows(note)) << "the taps that met the prompt fading in closed the note";
    Do(tap);
    Do("wait 1");
    EXPECT_FALSE(shows(note));
}

}  // namespace
