#include "content/assets/asset_provider.h"
#include "content/configs/booster_type.h"
#include "content/data/long_arrow_skin.h"
#include "ecs/input_context.h"
#include "ecs/level_image_context.h"
#include "ecs/rules/camera_rules.h"
#include "ecs/rules/game_variables.h"
#include "engine/core/serialize.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "play/board_test.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "scripted/actions/board_targets.h"
#include "scripted/scriptable_action.h"
#include "scripted/scriptable_events_factory.h"
#include "scripted/tutorials/tutorial_controller.h"
#include "scripted/tutorials/tutorial_hand_view.h"
#include "scripted/tutorials/tutorial_view.h"
#include "shop/offers/offers_container_view.h"
#include "states/level/level_initializer.h"
#include "ui/kit/buttons.h"
#include "ui/kit/tip_room.h"
#include "ui/widgets/camera_extensions.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/board/meta_camera_view.h"
#include "views/level/boosters/booster_button_view.h"
#include "views/level/boosters/boosters_view.h"
#include "views/level/hud/gameplay_bars_view.h"

using namespace Code;

namespace {

class TutorialBoardTest : public BoardTest {
protected:
    template <class T>
    static T& Get() {
        return *Container::Current()->Resolve<T>();
    }
    static InputContext& Input() { return Get<InputContext>(); }

    /// Points at the arrow of that cell, as a tutorial step does.
    static Promise<> TapArrow(Vector2Int cell) {
        Get<TutorialController>().StartCustomActions();
        return Get<TutorialController>().PlayAction(TapArrowRecord(cell));
    }
    static Ref<IScriptableActionData> TapArrowRecord(Vector2Int cell) {
        return FromJson<Ref<IScriptableActionData>>(
            Format(R"({{"$type": "TapArrow", "Pos": {{"x": {0}, "y": {1}}}}})", cell.x, cell.y));
    }
};

}  // namespace

// The board takes no tap on a secret arrow, nor on one in a locked area, so a tutorial never waits for one: the
// nearest arrow that the player can use stands in. A tile without an arrow, which a tap opens too, never does, nor does
// a cell of a long arrow that has no way out of its own.
TEST_F(TutorialBoardTest, ATapIsAskedOnlyOfAnArrowThePlayerCanUse) {
    const struct {
        const char* Story;
        List<std::string> Board;
        List<LongArrow> Long;
        bool SecretAsked;
        bool LockedNeighbour;
        Vector2Int Asked;
        Vector2Int Expected;
    } cases[] = {
        {"a secret arrow", {"<<^>"}, {}, true, false, {2, 0}, {3, 0}},
        {"a secret arrow next to a locked one", {"<<^>"}, {}, true, true, {2, 0}, {0, 0}},
        {"a blocked arrow beside an empty tile", {"o^", "ov", "o^"}, {}, false, false, {1, 0}, {1, 2}},
        {"an empty tile", {"oo^", "oov", "oo^"}, {}, false, false, {1, 0}, {2, 2}},
        {"a blocked arrow beside the tail of a long one",
         {"><ooo"},
         {{ArrowDirection::Right, ArrowDirection::None, {{4, 0}, {3, 0}, {2, 0}}}},
         false,
         false,
         {1, 0},
         {4, 0}},
    };
    const auto chain = Get<AssetProvider>().Load<LongArrowSkinBase>("long_arrow_chain");
    ASSERT_TRUE(Driver().WaitUntil([&] { return chain.IsResolved(); }, 5)) << "long_arrow_chain";
    for (const auto& [story, board, longArrows, secretAsked, lockedNeighbour, asked, expected] : cases) {
        Get<PlayerDataController>().Model().LevelProgress.Remove(Start->LevelId);
        Data->LongArrows = longArrows;
        Start->LongArrowSkin = longArrows.IsEmpty() ? nullptr : chain.Result();
        Play(board);
        if (secretAsked) Cell(asked.x, asked.y).isSecretArrow(true);
        if (lockedNeighbour) Cell(3, 0).ReplaceBlockedByArea(0);
        const Promise<> tap = TapArrow(asked);
        ASSERT_TRUE(Input().hasTutorialAllowedArrow()) << story;
        EXPECT_EQ(Input().TutorialAllowedArrow(), List<Vector2Int>({expected})) << story;

        Do(Format("cell {0} {1}", expected.x, expected.y));
        EXPECT_TRUE(tap.IsResolved()) << story;
        EXPECT_FALSE(Input().hasTutorialAllowedArrow()) << story;
        Get<TutorialController>().EndCustomActions();
    }
}

// A step that ends early, as one whose action fails does, takes its limits off the board with it.
TEST_F(TutorialBoardTest, ATapCalledOffLeavesTheWholeBoardToThePlayer) {
    Play({"<<^>"});
    const Promise<> tap = TapArrow({2, 0});
    ASSERT_TRUE(Input().hasTutorialAllowedArrow());
    Get<ScriptableEventsFactory>().Create(TapArrowRecord({2, 0}))->Dispose();
    EXPECT_TRUE(tap.IsResolved());
    EXPECT_FALSE(Input().hasTutorialAllowedArrow());
    Get<TutorialController>().EndCustomActions();

    Do("cell 0 0");
    EXPECT_TRUE(Cell(0, 0).isUnlockedArrow() || Cell(0, 0).isArrowFlying());
}

// A tap beside what a lesson asks for, on the board beside its arrow or under the overlay beside its button, is
// dropped without a sign: no tick, no jump, and the hand goes on with the press it was making.
TEST_F(TutorialBoardTest, ATapBesideWhatALessonAsksForIsDropped) {
    const struct {
        const char* Story;
        const char* Action;
        Vector2Int Tapped;
    } cases[] = {
        {"beside the arrow shown", R"({"$type": "TapArrow", "Pos": {"x": 2, "y": 0}})", {1, 0}},
        {"beside the button shown",
         R"({"$type": "TapButton", "Data": {"$type": "BoosterUiData", "Type": "Hint"}})",
         {0, 0}},
    };
    for (const auto& [story, action, tapped] : cases) {
        SCOPED_TRACE(story);
        Play({"^.^"});
        Get<TutorialController>().StartCustomActions();
        const Promise<> asked = Get<TutorialController>().PlayAction(FromJson<Ref<IScriptableActionData>>(action));
        const auto overlay = Get<SceneObjectContainer>().TryGetObject<TutorialView>();
        const auto bar = Get<SceneObjectContainer>().TryGetObject<BoostersView>();
        ASSERT_TRUE(overlay && bar);
        const Node& button = bar->TryGetBoosterView(BoosterType::Hint)->Button->Self();
        const Node& arrow = Cell(2, 0).LevelArrowView()->Self();
        Do("wait 1.15");
        const Tween press = overlay->TutorialHandView->Sequence;
        Do("sounds");
        const Json cell = Do("board")["cells"][tapped.x == 0 ? 0 : 1];
        Do(tapped.x == 0 ? Format("tap {0} {1}", cell["px"].get<int>(), cell["py"].get<int>())
                         : Format("cell {0} {1}", tapped.x, tapped.y));
        const float largest =
            RangeOver(0.65, [&] { return std::max(button.LocalScale().x, arrow.LocalScale().x); }).second;
        EXPECT_EQ(Do("sounds")["sounds"], Json::array());
        EXPECT_EQ(largest, 1) << "what is asked for jumped";
        EXPECT_TRUE(overlay->TutorialHandView->Sequence == press) << "the hand started its press anew";
        EXPECT_FALSE(asked.IsResolved());
        Get<TutorialController>().EndCustomActions();
    }
}

// The hand leaves the arrows around the one it points at in sight, all through its stroke, judged by what its picture
// covers: over the top arrow of a column it comes from above instead of lying over the arrow under its target, and in
// a crowded corner, as the third level's, where the palm would lie over the free arrow beside the fingertip on every
// side that fits, it finds one that falls off it. Its fingertip presses well inside the face of the arrow's tile, so
// that it points at no neighbour, off its middle, leaving that arrow in sight too.
TEST_F(TutorialBoardTest, TheHandPressesItsArrowAndLeavesTheArrowsAroundItInSight) {
    constexpr float SmallShare = 0.08f;
    const struct {
        const char* Story;
        List<std::string> Rows;
        std::string Level;
        Vector2Int Target;
        /// Sent off first, as a lesson does before it points at the arrow it freed: its dot is to stay in sight too,
        /// so that the fingertip does not seem to mean it.
        std::optional<Vector2Int> Opened;
    } cases[] = {
        {"the top of a column", {"^", "^", "^"}, "", {0, 2}},
        {"the first level's first arrow", {}, "tutorial_1", {2, 1}},
        {"the third level's crowded corner", {}, "tutorial_3", {0, 5}},
        {"the second level's blocked arrow", {}, "tutorial_2", {3, 0}},
        {"the second level's arrow freed by it", {}, "tutorial_2", {3, 1}, Vector2Int(3, 0)},
    };
    for (const auto& [story, rows, level, target, opened] : cases) {
        SCOPED_TRACE(story);
        const std::function<void()> check = [&, target, opened] {
            if (opened) {
                Do(Format("cell {0} {1}", opened->x, opened->y));
                Driver().Wait(0.5);
            }
            const Promise<> tap = TapArrow(target);
            const auto overlay = Get<SceneObjectContainer>().TryGetObject<TutorialView>();
            ASSERT_TRUE(overlay);
            const TutorialHandView& hand = *overlay->TutorialHandView;
            const ImageCells shape = OpaqueCells(*hand.Hand, 40);
            ASSERT_FALSE(shape.Centers.IsEmpty());
            const Camera& camera = Input().CameraView()->PictureCamera();
            // The part of a cell that lies that far inside its edges.
            const auto inside = [&camera](Vector2Int cell, float inset) {
                const Vector2 a = camera.WorldToScreenPoint(Vector2(cell) - (0.5f - inset));
                const Vector2 b = camera.WorldToScreenPoint(Vector2(cell) + (0.5f - inset));
                return Rect::Between(glm::min(a, b), glm::max(a, b));
            };
            const Rect tile = inside(target, 0);
            // The hand presses where its fingertip ends, at its smallest.
            const Vector2 press = [&] {
                std::optional<Vector2> at;
                Driver().WaitUntil(
                    [&] {
                        if (hand.ParentTransform->LocalScale().x < 1.01f)
                            at = ScreenSpace::FromLocal(hand.Hand->Self(), {0, 0});
                        return at.has_value();
                    },
                    1.5);
                return at.value_or(Vector2(-1));
            }();
            // How far inside the rim of the tile's face, drawn smaller than its cell, the fingertip presses: on the
            // face, rather than at its rim by the gap between tiles, as near a neighbour there as its own arrow.
            const Rect face = [&] {
                const Rect world = LevelArrowView::FaceAround(Vector2(target));
                const Vector2 a = camera.WorldToScreenPoint(world.Min);
                const Vector2 b = camera.WorldToScreenPoint(world.Max());
                return Rect::Between(glm::min(a, b), glm::max(a, b));
            }();
            const Vector2 in = glm::min(press - face.Min, face.Max() - press);
            const float fromRim = face.Contains(press) ? std::min(in.x, in.y)
                                                       : -glm::distance(glm::clamp(press, face.Min, face.Max()), press);
            EXPECT_GE(fromRim, 0.1f * tile.Width()) << "the hand taps its arrow, well inside its face";
            EXPECT_GE(glm::distance(press, face.Center()), 0.15f * tile.Width()) << "off its middle";
            List<Vector2Int> beside{target};
            List<Vector2Int> around = BoardTargets::RemainingArrows(Get<LevelImageContext>());
            if (opened) around.Add(*opened);
            for (const Vector2Int cell : around) {
                const Rect around = inside(cell, 0);
                const Vector2 nearest = glm::clamp(press, around.Min, around.Max());
                if (cell != target && glm::distance(nearest, press) < tile.Width()) beside.Add(cell);
            }
            List<float> covered = List<float>::Filled(beside.Count(), 0);
            Driver().WaitUntil(
                [&] {
                    if (!hand.Hand->Self().ActiveInHierarchy()) return false;
                    for (int i = 0; i < beside.Count(); ++i) {
                        const float share =
                            CoveredShare(*hand.Hand, shape, inside(beside[i], 0), [](Vector2) { return true; });
                        covered[i] = std::max(covered[i], share);
                    }
                    return false;
                },
                1.5);
            for (int i = 0; i < beside.Count(); ++i) {
                EXPECT_LE(covered[i], SmallShare)
                    << "the hand lies over the arrow at " << beside[i].x << " " << beside[i].y;
            }
            EXPECT_FALSE(tap.IsResolved());
            Get<TutorialController>().EndCustomActions();
        };
        level.empty() ? PlayOnEachWindow(rows, check) : PlayOnEachWindow(level, check);
    }
}

// A board that fills the room between the bars leaves a lesson's note no place there beside its arrows: the note stands
// between the bars all the same, leaving their counts and buttons in sight, in a hole of the board that holds it, or
// else under the bar above while the board, shown whole, steps down and out under it, every arrow in sight, and back
// once it has gone.
TEST_F(TutorialBoardTest, ALessonsNoteOverABoardThatFillsTheRoomStaysBetweenTheBarsOffItsArrows) {
    List<std::string> holed = List<std::string>::Filled(16, ">>>>>>>>");
    for (int row = 5; row < 11; ++row) holed[row] = "........";
    const struct {
        const char* Name;
        List<std::string> Rows;
        bool Hole;
        /// Whether "Tap to continue" closes it, its prompt under it.
        bool Prompted;
    } boards[] = {
        {"full", List<std::string>::Filled(16, ">>>>>>>>"), false, true},
        {"with a hole", holed, true, false},
    };
    for (const auto& board : boards) {
        SCOPED_TRACE(board.Name);
        PlayOnEachWindow(board.Rows, [&] {
            const auto overlay = Get<SceneObjectContainer>().TryGetObject<TutorialView>();
            ASSERT_TRUE(overlay);
            // It shows whole, as a board that fits opens: a cut one stays as the lesson has it.
            const CameraPlacement whole = CameraRules::WholeBoard(Get<GameVariables>());
            Input().CameraView()->SetCameraSize(whole.Size);
            Input().CameraView()->PictureCameraTransform().SetPosition(whole.Position);
            Do("wait 0.1");
            const std::optional<TipArea> before = TipRoom::Current();
            ASSERT_TRUE(before);
            const Rect& kept = before->Kept;
            // Above it and below it the bars leave less room than a note and its prompt take.
            ASSERT_LT(before->Ceiling - std::min(kept.Max().y, before->Ceiling), 0.11f) << "the board fills the room";
            ASSERT_LT(std::max(kept.Min.y, before->Floor) - before->Floor, 0.11f) << "the board fills the room";
            const float size = Input().CameraView()->CameraSize();
            Get<TutorialController>().StartCustomActions();
            const auto shown = FromJson<Ref<IScriptableActionData>>(
                R"({"$type": "ShowText", "Text": "tutorial.wrong_move", "ScreenHeight": 0.72, "DarkShadow": true})");
            shown->KeepRoomForPrompt(board.Prompted);
            Get<TutorialController>().PlayAction(shown);
            Do("wait 1.5");
            const std::optional<TipArea> area = TipRoom::Current();
            ASSERT_TRUE(area);
            const List<Rect> notes = overlay->TextsOnScreen();
            ASSERT_EQ(notes.Count(), 1);
            // On the screen from its bottom left corner, as a share of it.
            const Rect note{notes[0].Min / Screen::Size(), notes[0].Size / Screen::Size()};
            EXPECT_GE(note.Min.y, area->Floor) << "over the boosters";
            EXPECT_LE(note.Max().y, area->Ceiling) << "over the bar above";
            EXPECT_FALSE(std::ranges::any_of(area->Arrows, [&](const Rect& arrow) { return arrow.Overlaps(note); }))
                << "from " << note.Min.y << " to " << note.Max().y;
            EXPECT_EQ(area->Arrows.Count(), before->Arrows.Count()) << "every arrow in sight";
            EXPECT_EQ(Input().CameraView()->CameraSize() > size, !board.Hole) << "the board stepped out";
            const Handle<Node> dim = overlay->Self().Find("Dim");
            ASSERT_TRUE(dim);
            EXPECT_FALSE(dim->ActiveInHierarchy()) << "nothing to dim under the note";
            Get<TutorialController>().PlayAction(FromJson<Ref<IScriptableActionData>>(R"({"$type": "HideText"})"));
            Get<TutorialController>().EndCustomActions();
            Do("wait 1.5");
            EXPECT_FLOAT_EQ(Input().CameraView()->CameraSize(), size) << "the board is back where it stood";
        });
    }
}

// A tall board makes way for a lesson's note over it with its rows whole by the note: one as play frames it, cut at an
// end, that all but fits draws out to show whole under the note and its prompt, rather than slide its foot rows under
// the boosters; one far bigger moves down, its top rows whole under them and its foot under the boosters, as play cuts
// it, rather than have the note stand over its top rows. One that play shows whole, whose note finds no room by it and
// stands over the bar above with its prompt in its card, keeps no room under the card for that prompt, which would push
// its foot row under the boosters.
TEST_F(TutorialBoardTest, ALessonsNoteOverATallBoardLeavesItsRowsWholeByIt) {
    const struct {
        int Columns, Rows;
        bool OpensCut, Whole;
    } boards[] = {{8, 14, true, true}, {8, 18, true, false}, {8, 11, false, true}};
    for (const auto& board : boards) {
        SCOPED_TRACE(testing::Message() << board.Columns << "x" << board.Rows);
        PlayOnEachWindow(SolidWithAMove(board.Columns, board.Rows), [&] {
            const auto overlay = Get<SceneObjectContainer>().TryGetObject<TutorialView>();
            ASSERT_TRUE(overlay);
            const std::optional<TipArea> before = TipRoom::Current();
            ASSERT_TRUE(before);
            ASSERT_EQ(before->Arrows.Any([&](const Rect& arrow) { return arrow.Min.y < before->Floor; }),
                      board.OpensCut)
                << "play opens it cut at its foot";
            Get<TutorialController>().StartCustomActions();
            // A running offer's icon under the bar above leaves the note no room over the board, as the room below it.
            if (!board.OpensCut) {
                Get<SceneObjectContainer>().TryGetObject<GameplayBarsView>()->OffersParent->AddOfferView({}, 1);
                Do("wait 0.5");
            }
            const auto shown = FromJson<Ref<IScriptableActionData>>(
                R"({"$type": "ShowText", "Text": "tutorial.wrong_move", "ScreenHeight": 0.72, "DarkShadow": true})");
            shown->KeepRoomForPrompt(true);
            Get<TutorialController>().PlayAction(shown);
            Do("wait 1.5");
            const std::optional<TipArea> area = TipRoom::Current();
            ASSERT_TRUE(area);
            const List<Rect> notes = overlay->TextsOnScreen();
            ASSERT_EQ(notes.Count(), 1);
            const Rect note{notes[0].Min / Screen::Size(), notes[0].Size / Screen::Size()};
            EXPECT_LE(note.Max().y, area->Ceiling) << "over the bar above";
            if (!board.OpensCut) {
                const Handle<Node> inCard = overlay->Self().Find("PromptAhead");
                ASSERT_TRUE(inCard);
                EXPECT_TRUE(inCard->ActiveSelf()) << "the prompt stands in the card";
            }
            float top = 0, foot = 1;
            for (const Rect& arrow : area->Arrows) {
                top = std::max(top, arrow.Max().y);
                foot = std::min(foot, arrow.Min.y);
            }
            EXPECT_LT(top, note.Min.y) << "the note stands over the top rows";
            if (board.Whole) EXPECT_GE(foot, area->Floor - 0.002f) << "rows slid under the boosters";
            Get<TutorialController>().PlayAction(FromJson<Ref<IScriptableActionData>>(R"({"$type": "HideText"})"));
            Get<TutorialController>().EndCustomActions();
            Do("wait 1.5");
        });
    }
}

// Over a board that fills the room between the bars, a lesson's note about a button in a bar stands by that button,
// on the side the lesson asked for, clear of it and of the hand that points at it: not across the screen over the far
// bar.
TEST_F(TutorialBoardTest, ALessonsNoteOverABoardThatFillsTheRoomStandsByTheButtonItShows) {
    const List<std::string> rows = List<std::string>::Filled(16, ">>>>>>>>");
    PlayOnEachWindow(rows, [&] {
        const auto overlay = Get<SceneObjectContainer>().TryGetObject<TutorialView>();
        const auto bar = Get<SceneObjectContainer>().TryGetObject<BoostersView>();
        const auto bars = Get<SceneObjectContainer>().TryGetObject<GameplayBarsView>();
        ASSERT_TRUE(overlay && bar && bars);
        const struct {
            const char* Mask;
            const char* Text;
            const char* Then;
            Function<Rect()> Button;
        } lessons[] = {
            {R"({"$type": "ShowMask", "Data": {"$type": "BoosterUiData", "Type": "Hammer"}, "Sprite": "ui/round",
                 "ScaleModifier": {"x": 1.45, "y": 1.45}, "PixelPerUnitMultiplierForSlice": 2.2})",
             R"({"$type": "ShowText", "Text": "tutorial.hammer.try", "ScreenHeight": 0.22})",
             R"({"$type": "TapButton", "Data": {"$type": "BoosterUiData", "Type": "Hammer"}})",
             [&] { return TipRoom::OnScreen(bar->TryGetBoosterView(BoosterType::Hammer)->Button->Self()); }},
            {R"({"$type": "ShowMask", "Data": {"$type": "ComboBarUiData"}, "Sprite": "ui/round",
                 "ScaleModifier": {"x": 1.04, "y": 1.1}, "PixelPerUnitMultiplierForSlice": 1.8})",
             R"({"$type": "ShowText", "Text": "tutorial.combo", "ScreenHeight": 0.66})",
             R"({"$type": "TapToContinue"})", [&] { return TipRoom::OnScreen(*bars->Self().Find("ComboRow")); }},
        };
        for (const auto& lesson : lessons) {
            SCOPED_TRACE(lesson.Text);
            Get<TutorialController>().StartCustomActions();
            for (const char* action : {lesson.Mask, lesson.Text, lesson.Then})
                Get<TutorialController>().PlayAction(FromJson<Ref<IScriptableActionData>>(action));
            Do("wait 1.5");
            const List<Rect> notes = overlay->TextsOnScreen();
            ASSERT_EQ(notes.Count(), 1);
            const Rect note{notes[0].Min / Screen::Size(), notes[0].Size / Screen::Size()};
            const Rect button = lesson.Button();
            EXPECT_FALSE(note.Overlaps(button)) << "over the button, from " << note.Min.y << " to " << note.Max().y;
            EXPECT_EQ(note.Center().y < 0.5f, button.Center().y < 0.5f)
                << "across the screen from the button, from " << note.Min.y << " to " << note.Max().y;
            EXPECT_LT(std::abs(note.Center().y - button.Center().y), 0.2f) << "by the button";
            EXPECT_GE(note.Min.y, 0);
            EXPECT_LE(note.Max().y, 1);
            Get<TutorialController>().EndCustomActions();
            Do("wait 1");
        }
    });
}

// Where the room between a shipped board and the boosters is short of a note with a prompt under it, as on the bomb's
// level on a narrow phone, the note on the booster stands by its button all the same, and the hand points at the
// button without lying over the note: not across the board from it, above the board's top.
TEST_F(TutorialBoardTest, ABoostersNoteStandsByItsButtonBesideTheHandOnANarrowPhone) {
    bool combo = true;
    const auto check = [&] {
        SCOPED_TRACE(combo ? "under the combo's bar" : "with no combo's bar");
        const auto overlay = Get<SceneObjectContainer>().TryGetObject<TutorialView>();
        const auto bar = Get<SceneObjectContainer>().TryGetObject<BoostersView>();
        const auto bars = Get<SceneObjectContainer>().TryGetObject<GameplayBarsView>();
        ASSERT_TRUE(overlay && bar && bars);
        // With the combo's bar above the board the room at its top is short too; without it, the room under it is
        // short of even a shrunk note.
        bars->SetComboPanelState(combo);
        Get<TutorialController>().StartCustomActions();
        for (const char* action : {
                 R"({"$type": "ShowMask", "Data": {"$type": "BoosterUiData", "Type": "Bomb"}, "Sprite": "ui/round",
                     "ScaleModifier": {"x": 1.45, "y": 1.45}, "PixelPerUnitMultiplierForSlice": 2.2})",
                 R"({"$type": "ShowText", "Text": "tutorial.bomb.try", "ScreenHeight": 0.22})",
                 R"({"$type": "TapButton", "Data": {"$type": "BoosterUiData", "Type": "Bomb"}})"})
            Get<TutorialController>().PlayAction(FromJson<Ref<IScriptableActionData>>(action));
        Do("wait 1.5");
        const List<Rect> notes = overlay->TextsOnScreen();
        ASSERT_EQ(notes.Count(), 1);
        const Rect note{notes[0].Min / Screen::Size(), notes[0].Size / Screen::Size()};
        const Rect button = TipRoom::OnScreen(bar->TryGetBoosterView(BoosterType::Bomb)->Button->Self());
        EXPECT_FALSE(note.Overlaps(button)) << "over the button, from " << note.Min.y << " to " << note.Max().y;
        // Over the hand's reach above the button, which comes down on it from above, and no farther.
        EXPECT_LT(note.Min.y - button.Max().y, 0.15f) << "far from the button, from " << note.Min.y;
        const Node& hand = overlay->TutorialHandView->Hand->Self();
        float covered = 0;
        Driver().WaitUntil(
            [&] {
                const Rect drawn = TipRoom::OnScreen(hand);
                if (hand.ActiveInHierarchy() && drawn.Overlaps(note)) covered = std::max(covered, drawn.Max().y);
                return false;
            },
            1.5);
        EXPECT_EQ(covered, 0) << "the hand lies over the note";
        Get<TutorialController>().EndCustomActions();
        Do("wait 1");
    };
    for (const bool withCombo : {true, false}) {
        combo = withCombo;
        PlayOnEachWindow("level_tulip", check, {Vector2Int(412, 915)});
    }
}

// The level opens on an arrow that a lesson may ask for, never on a plain tile, however many there are beside it.
TEST_F(TutorialBoardTest, TheLevelOpensOnAnArrowNotOnAPlainTile) {
    Play({"ooooo^", "oooooo", "oooooo"});
    Get<LevelInitializer>().FocusFreeArrow();
    ASSERT_TRUE(Level().hasFocusedArrow());
    EXPECT_EQ(Get<LevelImageContext>().GetEntityWithUniqueId(Level().FocusedArrow())->GridPosition(), Vector2Int(5, 2));
}
