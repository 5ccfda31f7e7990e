#include <gmock/gmock.h>

#include <functional>
#include <random>
#include <set>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/inspector.h"
#include "support/ui_test.h"

namespace Code {
namespace {

class PointerTest : public UiTest {
protected:
    Kit::Item<Kit::PushButton> Counted(Kit::Box parent) {
        const auto button = Kit::TextButton(parent, "Go", "Go");
        button->OnClick.Connect(nullptr, [this] { ++Clicks; });
        return button;
    }

    int Clicks = 0;
};

TEST_F(PointerTest, AButtonClicksOnlyWhenNothingForbidsIt) {
    struct Case {
        const char* Name;
        void (*Arrange)(Kit::Box window);
        int Clicks;
    };
    const Case cases[] = {
        {"plain", [](Kit::Box) {}, 1},
        {"canvas off", [](Kit::Box window) { window.With<Canvas>()->SetEnabled(false); }, 0},
        {"raycaster off", [](Kit::Box window) { window.With<GraphicRaycaster>()->SetEnabled(false); }, 0},
        {"group locked", [](Kit::Box window) { window.With<CanvasGroup>()->Interactable = false; }, 0},
        {"group open", [](Kit::Box window) { window.With<CanvasGroup>()->BlocksRaycasts = false; }, 0},
        {"covered", [](Kit::Box window) { Kit::Backdrop(window); }, 0},
        {"covered by decoration", [](Kit::Box window) { Kit::Solid(window, Theme::Red); }, 1},
        {"cover sorted behind", [](Kit::Box window) { Kit::Layer(Kit::Backdrop(window), -1); }, 1},
        {"masked out", [](Kit::Box window) { Kit::Place(window).Size(0).With<RectMask>(); }, 0},
    };
    for (const Case& each : cases) {
        const auto window = Kit::Window(Kit::Group(Root));
        const auto button = Counted(window);
        each.Arrange(window);
        Clicks = 0;
        Tap(button);
        EXPECT_EQ(Clicks, each.Clicks) << each.Name;
        EXPECT_EQ(std::ssize(Inspector::ReachableButtons()), each.Clicks) << each.Name;
        window.Root->Destroy();
    }
}

// The hit test tries the canvases from the front; each case gives the layers of four windows over one spot.
TEST_F(PointerTest, ATouchReachesOnlyTheFrontmostOfStackedWindows) {
    const std::array<int, 4> cases[] = {{1, 3, 2, 0}, {3, 0, 1, 2}, {0, 1, 2, 3}, {2, -1, 5, 4}};
    for (const std::array<int, 4>& layers : cases) {
        std::vector<Kit::Box> windows;
        std::vector<Kit::Item<Kit::PushButton>> buttons;
        for (const int layer : layers) {
            windows.push_back(Kit::Window(Kit::Group(Root)));
            Kit::Layer(windows.back(), layer);
            buttons.push_back(Counted(windows.back()));
        }
        const auto front = std::ranges::max_element(layers) - layers.begin();
        for (const Kit::Item<Kit::PushButton>& button : buttons) {
            EXPECT_EQ(EventSystem::PressTargetAt(ScreenSpace::CenterOf(*button.Root)), buttons[front].Root)
                << "front " << front;
        }
        EXPECT_EQ(std::ssize(Inspector::ReachableButtons()), 1);
        for (const Kit::Box& window : windows) window.Root->Destroy();
    }
}

// Whichever way the choices fall, the pick is a button in reach, and each of them can be it.
TEST_F(PointerTest, AnyReachableButtonIsOneInReachAndMissesNone) {
    const auto window = Kit::Window(Kit::Group(Root));
    for (const char* name : {"Under1", "Under2", "Under3"}) Kit::TextButton(window, name).Size(150);
    Kit::Backdrop(window);
    for (const float left : {100, 400}) Kit::TextButton(window, left < 200 ? "Left" : "Right").Left(left).Size(150);
    Loop::Frame();

    std::mt19937 random(7);
    const std::function<int(int)> choices[] = {
        [](int) { return 0; },
        [](int count) { return count - 1; },
        [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); },
    };
    std::set<std::string> picked;
    for (const auto& below : choices) {
        for (int draw = 0; draw < 40; ++draw) picked.insert(Inspector::AnyReachableButton(below).value().Name);
    }
    std::set<std::string> listed;
    for (const Inspector::ButtonInfo& button : Inspector::ReachableButtons()) listed.insert(button.Name);
    EXPECT_EQ(picked, listed);
    EXPECT_EQ(listed.size(), 2u);

    Kit::Backdrop(window);
    EXPECT_FALSE(Inspector::AnyReachableButton(choices[2]));
}

TEST_F(PointerTest, AClickMayDestroyItsButton) {
    const auto button = Counted(Root);
    Kit::PushButton::OnAnyClick().Connect(nullptr, [](Handle<Kit::PushButton> clicked) { clicked->Self().Destroy(); });
    Tap(button);
    EXPECT_FALSE(button.Root);
}

TEST_F(PointerTest, ACameraCanvasKeepsItsPlaceOnTheScreen) {
    Camera& camera = Node::Create("Camera").Add<Camera>();
    Root->Get<Canvas>()->SetMode(RenderMode::Camera);
    const auto button = Counted(Root).Left(40).Bottom(40).Size(200);
    camera.OrthographicSize = 17;
    camera.Self().SetPosition({30, -8});
    // Measured before any frame has fitted the canvas to the camera's new view.
    EXPECT_LT(Distance(ScreenSpace::CenterOf(*button.Root), {140, 140}), 0.5f) << "at once";
    Tap(button);
    EXPECT_EQ(Clicks, 1);
    EXPECT_LT(Distance(ScreenSpace::CenterOf(*button.Root), {140, 140}), 0.5f);
}

TEST_F(PointerTest, ADragGoesToTheListThatRunsItsWayAndClicksNothing) {
    const auto list = Kit::ScrollList(Root);
    const auto strip = Kit::ScrollStrip(Kit::Group(list).FillWidth().Height(400));
    const auto button = Counted(strip).Width(2000);
    Kit::Space(list, 5000);

    Drag({600, 2236}, {-300, 0}, 30);
    EXPECT_LT(strip.Content->AnchoredPosition().x, -250);
    EXPECT_EQ(list.Content->AnchoredPosition().y, 0);

    Drag({600, 2236}, {0, 150}, 5);
    const float released = list.Content->AnchoredPosition().y;
    Loop::Run(0.5f);
    EXPECT_GT(list.Content->AnchoredPosition().y, released + 200) << "inertia";
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(button->Body->OffsetMax().y, 0) << "it has risen again";
}

// A button that passes drags under, as a plate over a list: a tap on it clicks it, a drag that starts on it clicks
// nothing and moves the list beneath, and a drag on one that does not, moves nothing but may click it.
TEST_F(PointerTest, ADragThatStartsOnAPassingButtonMovesWhatLiesUnderIt) {
    for (const bool passes : {true, false}) {
        const auto strip = Kit::ScrollStrip(Kit::Group(Root).FillWidth().Height(400).Top(0));
        Kit::Space(strip, 5000);
        const auto over = Kit::Group(Root).Fill();
        Kit::Layer(over, 1);
        const auto button = Counted(over).Width(1000).Height(300).Top(50);
        button->PassesDragsUnder = passes;
        Loop::Frame();
        const Vector2 on = ScreenSpace::CenterOf(*button.Root);

        Clicks = 0;
        Tap(button);
        EXPECT_EQ(Clicks, 1) << passes;
        Drag(on, {-300, 0}, 10);
        EXPECT_EQ(Clicks, passes ? 1 : 2) << passes;
        if (passes) {
            EXPECT_LT(strip.Content->AnchoredPosition().x, -250);
        } else {
            EXPECT_EQ(strip.Content->AnchoredPosition().x, 0);
        }
        strip.Root->Destroy();
        over.Root->Destroy();
    }
}

// A rounded button takes a touch on its face, up to its straight edges, and leaves what lies behind its cut corners to
// be tapped; a radius past half its height rounds its ends whole, and without one its corners are its own. Each case
// is a point from the button's lower left corner, in units of its 400 x 200.
TEST_F(PointerTest, ARoundedButtonLeavesItsCutCornersToWhatLiesBehind) {
    const struct {
        float Radius;
        Vector2 Point;
        bool OnFace;
    } cases[] = {
        {60, {200, 100}, true},           // the middle
        {60, {2, 100}, true},             // a side, by its edge
        {60, {200, 198}, true},           // the top, by its edge
        {60, {4, 4}, false},              // deep in a corner
        {60, {396, 196}, false},          // the opposite corner
        {60, {60 - 38, 60 - 38}, true},   // within the corner's arc, 54 from its centre
        {60, {60 - 46, 60 - 46}, false},  // past it, 65 from its centre
        {1000, {10, 30}, false},          // a pill's end, beside its half circle
        {1000, {30, 100}, true},          // on it
        {0, {1, 1}, true},                // a square button's very corner
    };
    const auto window = Kit::Window(Kit::Group(Root));
    const auto behind = Kit::TextButton(window, "Behind").Size(600);
    const auto rounded = Kit::TextButton(window, "Rounded").Size(400, 200);
    Loop::Frame();
    const Rect face = rounded.Root->LocalRect();
    ASSERT_EQ(face.Size, Vector2(400, 200));
    for (const auto& [radius, point, onFace] : cases) {
        rounded->CornerRadius = radius;
        const Handle<Node> caught = EventSystem::PressTargetAt(ScreenSpace::FromLocal(*rounded.Root, face.Min + point));
        EXPECT_EQ(caught, onFace ? rounded.Root : behind.Root)
            << "radius " << radius << " at " << point.x << ", " << point.y << " goes to "
            << (caught ? caught->Name : "nothing");
    }
}

// Read once for many points, the targets answer each as a walk of the trees would: through a mask that cuts buttons
// off, a turned button, rounded corners, a button smaller than a finger, a group that lets touches through, a window
// whose raycaster is off, a decoration that stops touches, a window sorted in front, a list whose bare part keeps
// touches from what lies behind it and a button hanging out of a mirrored, squashed group; on the screen and through a
// camera, where a unit of the world is many pixels.
TEST_F(PointerTest, TargetsReadOnceAnswerEachPointAsAWalkOfTheTreesDoes) {
    const auto back = Kit::Window(Kit::Group(Root));
    Kit::TextButton(back, "Wide").Size(900, 700).At(0, 300);
    const auto list = Kit::Group(back).Size(600, 500).At(-100, -400);
    list.With<RectMask>();
    for (int row = 0; row < 4; ++row) Kit::TextButton(list, "Row").Size(500, 200).At(150, 350 - 230.f * row);
    Kit::TextButton(back, "Turned").Size(300, 120).At(300, -900).Rotated(35)->CornerRadius = 60;
    Kit::TextButton(back, "Tiny").Size(20).At(-400, 800);
    const auto through = Kit::Group(back).Size(400).At(350, 700);
    through.With<CanvasGroup>()->BlocksRaycasts = false;
    Kit::TextButton(through, "Through").Size(300);
    const auto cover = Kit::Solid(back, Theme::Red).Size(200).At(-200, 300);
    cover->RaycastTarget = true;
    Kit::TextButton(Kit::ScrollList(Kit::Group(back).Size(300).At(250, 150)), "Listed");
    const auto mirrored = Kit::Group(back).At(-250, -950);
    mirrored.Root->SetLocalScale({-1.5f, 0.75f});
    Kit::TextButton(mirrored, "Hanging").Size(160, 120).At(90, 0);
    const auto off = Kit::Window(Kit::Group(Root));
    off.With<GraphicRaycaster>()->SetEnabled(false);
    Kit::TextButton(off, "Off").Size(400).At(0, 0);
    const auto front = Kit::Layer(Kit::Window(Kit::Group(Root)), 3);
    Kit::TextButton(front, "Front").Size(250).At(-300, -100);
    Camera& camera = Node::Create("Camera").Add<Camera>();
    camera.OrthographicSize = 17;
    camera.Self().SetPosition({30, -8});

    for (const RenderMode mode : {RenderMode::Overlay, RenderMode::Camera}) {
        SCOPED_TRACE(mode == RenderMode::Camera ? "camera" : "overlay");
        Root->Get<Canvas>()->SetMode(mode);
        Loop::Frame();
        const std::vector<Canvas*> canvases = Canvas::BackToFront();
        EventSystem::FitToScreen(canvases);
        const EventSystem::PressTargets targets(canvases);
        std::set<const Node*> reached;
        const Vector2 screen = Screen::Size();
        for (float x = 1; x < screen.x; x += 9) {
            for (float y = 1; y < screen.y; y += 9) {
                const Handle<Node> walked = EventSystem::PressTargetAt({x, y}, canvases);
                ASSERT_EQ(targets.At({x, y}), walked) << "at " << x << ", " << y;
                reached.insert(walked.Get());
            }
        }
        // Nothing, and every button but the row wholly cut off by the mask, the one behind the open group and the one
        // in the window that takes no touches.
        EXPECT_EQ(reached.size(), 10u);
    }
}

// Targets read before something under them is destroyed answer as a walk of the trees after it does: a button in front
// leaves the one behind it in reach, a cover that loses its picture alone the button it covered, and a window gone
// whole what it stood over; in the frame of the change, and in the next, once the memory of what went has been freed.
TEST_F(PointerTest, TargetsReadBeforeADestructionPassByWhatIsGone) {
    struct Shown {
        Handle<Node> FrontWindow, FrontButton;
        Handle<Image> Cover;
    };
    struct Case {
        const char* Name;
        void (*Destroy)(const Shown& shown);
        std::set<std::string> Reached;
    };
    const Case cases[] = {
        {"front button", [](const Shown& shown) { shown.FrontButton->Destroy(); }, {"Behind"}},
        {"cover's picture", [](const Shown& shown) { shown.Cover->Destroy(); }, {"Behind", "Covered", "Front"}},
        {"front window", [](const Shown& shown) { shown.FrontWindow->Destroy(); }, {"Behind"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        const auto back = Kit::Window(Kit::Group(Root));
        Kit::TextButton(back, "Behind").Size(800).At(0, 0);
        Kit::TextButton(back, "Covered").Size(300).At(0, 800);
        const auto cover = Kit::Solid(back, Theme::Red).Size(400).At(0, 800);
        cover->RaycastTarget = true;
        const auto front = Kit::Layer(Kit::Window(Kit::Group(Root)), 3);
        const Shown shown{front.Root, Kit::TextButton(front, "Front").Size(300).At(0, 0).Root, cover};
        Loop::Frame();
        const std::vector<Canvas*> canvases = Canvas::BackToFront();
        EventSystem::FitToScreen(canvases);
        const EventSystem::PressTargets targets(canvases);

        each.Destroy(shown);
        for (int frame = 0; frame < 2; ++frame) {
            std::set<std::string> reached;
            const Vector2 screen = Screen::Size();
            for (float x = 5; x < screen.x; x += 40) {
                for (float y = 5; y < screen.y; y += 40) {
                    const Handle<Node> walked = EventSystem::PressTargetAt({x, y});
                    ASSERT_EQ(targets.At({x, y}), walked)
                        << "at " << x << ", " << y << " in frame " << frame << ", where the walk reaches "
                        << (walked ? walked->Name : "nothing");
                    if (walked) reached.insert(walked->Name);
                }
            }
            EXPECT_EQ(reached, each.Reached) << "in frame " << frame;
            Loop::Frame();
        }
        back.Root->Destroy();
        if (shown.FrontWindow) shown.FrontWindow->Destroy();
    }
}

TEST_F(PointerTest, AListSpringsBackFromItsEnds) {
    const auto list = Kit::ScrollList(Root);
    Kit::Space(list, 5000);
    Drag({600, 2000}, {0, -800}, 10);
    EXPECT_THAT(list.Content->AnchoredPosition().y, testing::AllOf(testing::Lt(-100), testing::Gt(-800)));
    Loop::Run(1);
    EXPECT_EQ(list.Content->AnchoredPosition().y, 0);
    EXPECT_EQ(list->Velocity.y, 0);

    list->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(list.Content->AnchoredPosition().y, list.Content->Height() - 2436);
}

}  // namespace
}  // namespace Code
