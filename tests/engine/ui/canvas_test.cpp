#include "engine/ui/canvas.h"

#include <random>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawn_branch.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_rect.h"
#include "support/ui_test.h"
#include "ui/kit/frames.h"

namespace Code {
namespace {

using CanvasTest = UiTest;

struct LateCounter : UiBehaviour {
    explicit LateCounter(bool pauses) {
        if (pauses) PauseWhileHidden();
    }
    void LateUpdate() override { ++Count; }
    int Count = 0;
};

// Shows a canvas as the frame's updates run, before its late ones.
struct Opener : Behaviour {
    explicit Opener(Canvas& canvas) : Shown(canvas) {}
    void Update() override { Shown->SetEnabled(true); }
    Handle<Canvas> Shown;
};

// What only lays out what is on show rests while a disabled canvas hides it, wherever it came from, and is laid out
// again on the very frame that its branch comes back on show, in its turn; what does not ask to rest goes on.
TEST_F(CanvasTest, WhatRestsWhileHiddenIsLaidOutOnTheFrameItIsBackOnShow) {
    Node& window = Root->AddChild("window");
    Canvas& canvas = window.Add<Canvas>();
    Node& part = window.AddChild("part");
    const auto& resting = part.Add<LateCounter>(true);
    const auto& going = part.Add<LateCounter>(false);
    Loop::Frame();
    canvas.SetEnabled(false);
    Loop::Run(0.05f);
    EXPECT_EQ(resting.Count, 1);
    EXPECT_EQ(going.Count, 4);

    Root->Add<Opener>(canvas);
    Loop::Frame();
    EXPECT_EQ(resting.Count, 2);

    // Moved into a window built closed, and shown again as the switch that closed it is taken away.
    Node& closed = Node::Build("closed", Root, [](Node& node) { node.Add<Canvas>().SetEnabled(false); });
    part.SetParent(&closed);
    Loop::Run(0.05f);
    EXPECT_EQ(resting.Count, 2);
    closed.Get<Canvas>()->Destroy();
    Loop::Frame();
    EXPECT_EQ(resting.Count, 3);
    EXPECT_EQ(going.Count, 9);
}

// Writes its name down at each late update; one that opens a canvas does so in its late update when asked.
struct LateLog : UiBehaviour {
    LateLog(std::string name, std::string& log, bool pauses) : Name(std::move(name)), Log(&log) {
        if (pauses) PauseWhileHidden();
    }
    void LateUpdate() override {
        *Log += Name + " ";
        if (Opens) std::exchange(Opens, nullptr)->SetEnabled(true);
    }
    std::string Name;
    std::string* Log;
    Canvas* Opens = nullptr;
};

// What rested while hidden takes its old turns back, and a pass that shows it goes on from where it was: what had
// its turn before the one that showed it waits for the next frame, and nothing is passed twice or skipped.
TEST_F(CanvasTest, WhatRestedTakesItsOldTurnsBack) {
    Node& window = Root->AddChild("window");
    Canvas& canvas = window.Add<Canvas>();
    std::string log;
    window.Add<LateLog>("a", log, true);
    LateLog& opener = Root->Add<LateLog>("opener", log, false);
    window.AddChild("part").Add<LateLog>("c", log, true);
    Root->Add<LateLog>("d", log, false);
    const auto frame = [&] {
        log.clear();
        Loop::Frame();
        return log;
    };
    EXPECT_EQ(frame(), "a opener c d ");
    canvas.SetEnabled(false);
    EXPECT_EQ(frame(), "opener d ");
    EXPECT_EQ(frame(), "opener d ");
    opener.Opens = &canvas;
    EXPECT_EQ(frame(), "opener c d ");
    EXPECT_EQ(frame(), "a opener c d ");
}

TEST_F(CanvasTest, AHiddenListComesBackAtRest) {
    Node& window = Root->AddChild("window");
    Canvas& canvas = window.Add<Canvas>();
    Node& view = window.AddChild("view").SetSize({500, 500});
    ScrollRect& scroll = view.Add<ScrollRect>();
    scroll.Content = &view.AddChild("content").SetSize({500, 2000});
    Loop::Frame();
    scroll.Velocity = {0, 900};
    canvas.SetEnabled(false);
    canvas.SetEnabled(true);
    const float top = scroll.Content->AnchoredPosition().y;
    Loop::Frame();
    EXPECT_EQ(scroll.Velocity, Vector2(0, 0));
    EXPECT_EQ(scroll.Content->AnchoredPosition().y, top);
}

// Writes down what the canvas asks of it, in turn with the other parts.
struct DrawnPart : UiBehaviour {
    DrawnPart(std::string name, std::string& log) : Name(std::move(name)), Log(&log) { MarkKind(PartKinds::Draws); }
    void Draw(DrawList&, float alpha) override { *Log += Name + (alpha < 1 ? "~ " : " "); }
    void BeforeChildren(DrawList&) override { *Log += "( "; }
    void AfterChildren(DrawList&) override { *Log += ") "; }
    std::string Name;
    std::string* Log;
};

// The canvas keeps what it draws from one frame to the next: it follows every change to its branch, and what may
// change without one (a group's alpha, a scale, a canvas inside taking a place of its own) as it draws.
TEST_F(CanvasTest, WhatACanvasDrawsFollowsItsBranch) {
    std::string log;
    Node& window = Root->AddChild("window");
    window.Add<Canvas>();
    Node& a = window.AddChild("a");
    a.Add<DrawnPart>("a", log);
    Node& b = a.AddChild("b");
    b.Add<DrawnPart>("b", log);
    Node& c = window.AddChild("c");
    auto& cPart = c.Add<DrawnPart>("c", log);
    c.Add<Behaviour>();
    Node& inner = c.AddChild("inner");
    Canvas& innerCanvas = inner.Add<Canvas>();
    inner.Add<DrawnPart>("inner", log);
    const auto drawn = [&] {
        Loop::Frame();
        log.clear();
        DrawList list;
        Drawable::DrawAll(list);
        return log;
    };
    EXPECT_EQ(drawn(), "a ( b ) c ( inner ) ");

    const struct {
        const char* Change;
        std::function<void()> Make;
        const char* Drawn;
    } changes[] = {
        {"a node added", [&] { b.AddChild("d").Add<DrawnPart>("d", log); }, "a ( b ( d ) ) c ( inner ) "},
        {"a node hidden", [&] { a.SetActive(false); }, "c ( inner ) "},
        {"a node shown", [&] { a.SetActive(true); }, "a ( b ( d ) ) c ( inner ) "},
        {"nodes reordered", [&] { c.SetAsFirstSibling(); }, "c ( inner ) a ( b ( d ) ) "},
        {"a branch grown before one that stays", [&] { inner.AddChild("g").Add<DrawnPart>("g", log); },
         "c ( inner ( g ) ) a ( b ( d ) ) "},
        {"the same branch shrunk", [&] { inner.Find("g")->Destroy(); }, "c ( inner ) a ( b ( d ) ) "},
        {"a part disabled", [&] { cPart.SetEnabled(false); }, "inner a ( b ( d ) ) "},
        {"a part added", [&] { c.Add<DrawnPart>("e", log); }, "e ( inner ) a ( b ( d ) ) "},
        {"a canvas on its own", [&] { innerCanvas.OverrideSorting = true; }, "e ( ) a ( b ( d ) ) inner "},
        {"a canvas inline", [&] { innerCanvas.OverrideSorting = false; }, "e ( inner ) a ( b ( d ) ) "},
        {"a canvas disabled", [&] { innerCanvas.SetEnabled(false); }, "e ( ) a ( b ( d ) ) "},
        {"a node scaled away", [&] { a.SetLocalScale(0); }, "e ( ) "},
        {"a node scaled back", [&] { a.SetLocalScale(1); }, "e ( ) a ( b ( d ) ) "},
        {"a group faded", [&] { a.Add<CanvasGroup>().Alpha = 0.5f; }, "e ( ) a~ ( b~ ( d~ ) ) "},
        {"a group gone", [&] { a.Get<CanvasGroup>()->Alpha = 0; }, "e ( ) "},
        {"a node destroyed", [&] { c.Destroy(); }, ""},
        {"a node moved in", [&] { b.SetParent(&window); }, "b ( d ) "},
        {"a hidden node destroyed", [&] { a.Destroy(); }, "b ( d ) "},
        {"every part gone", [&] { b.Destroy(); }, ""},
        {"a node added to an empty canvas", [&] { window.AddChild("f").Add<DrawnPart>("f", log); }, "f "},
        {"its part disabled", [&] { window.Find("f")->Get<DrawnPart>()->SetEnabled(false); }, ""},
        {"its part enabled again", [&] { window.Find("f")->Get<DrawnPart>()->SetEnabled(true); }, "f "},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.Change);
        change.Make();
        EXPECT_EQ(drawn(), change.Drawn);
    }
}

// A branch kept from draw to draw draws as one collected afresh, through any run of changes to its tree: nodes made
// where freed ones lay, parents with more children than are looked through for a child's old entry, children moved.
TEST_F(CanvasTest, AKeptBranchDrawsAsAFreshOne) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto pick = [&](std::size_t count) {
            return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
        };
        std::string log;
        Node& window = Root->AddChild("window");
        std::vector<Handle<Node>> nodes{&window};
        std::vector<Handle<DrawnPart>> parts;
        std::vector<Handle<Canvas>> canvases;
        int names = 0;
        DrawnBranch kept;
        const auto addChildren = [&](Node& parent, std::size_t count) {
            for (std::size_t at = 0; at < count; ++at) {
                Node& child = parent.AddChild("n");
                nodes.emplace_back(&child);
                if (pick(4) != 0) parts.emplace_back(&child.Add<DrawnPart>(std::to_string(names++), log));
                if (pick(5) == 0) child.SetActive(false);
            }
        };
        for (int step = 0; step < 400; ++step) {
            std::erase_if(nodes, [](const Handle<Node>& node) { return !node; });
            std::erase_if(parts, [](const Handle<DrawnPart>& part) { return !part; });
            std::erase_if(canvases, [](const Handle<Canvas>& canvas) { return !canvas; });
            Node& node = *nodes[pick(nodes.size())];
            const bool isWindow = &node == &window;
            switch (pick(14)) {
                case 0:
                case 1: addChildren(node, 1); break;
                case 2:
                    if (!isWindow) node.Destroy();
                    break;
                case 3:
                    if (!isWindow) node.SetActive(!node.ActiveSelf());
                    break;
                case 4:
                    if (pick(2) == 0) {
                        node.SetSiblingIndex(static_cast<int>(pick(4)));
                    } else {
                        node.SetAsLastSibling();
                    }
                    break;
                case 5: {
                    Node& target = *nodes[pick(nodes.size())];
                    if (!isWindow && !target.IsInside(node)) node.SetParent(&target);
                    break;
                }
                case 6:
                    if (!parts.empty()) {
                        DrawnPart& part = *parts[pick(parts.size())];
                        part.SetEnabled(!part.Enabled());
                    }
                    break;
                case 7: parts.emplace_back(&node.Add<DrawnPart>(std::to_string(names++), log)); break;
                case 8:
                    if (!parts.empty()) parts[pick(parts.size())]->Destroy();
                    break;
                case 9:
                    if (!isWindow && !node.Get<Canvas>()) canvases.emplace_back(&node.Add<Canvas>());
                    break;
                case 10:
                    if (!canvases.empty()) {
                        Canvas& canvas = *canvases[pick(canvases.size())];
                        if (pick(2) == 0) {
                            canvas.SetEnabled(!canvas.Enabled());
                        } else {
                            canvas.OverrideSorting = !canvas.OverrideSorting;
                        }
                    }
                    break;
                case 11:
                    if (const Handle<CanvasGroup> group = node.Get<CanvasGroup>()) {
                        group->Alpha = group->Alpha == 1 ? 0.5f : 1;
                    } else {
                        node.Add<CanvasGroup>().Alpha = 0.5f;
                    }
                    break;
                case 12: node.SetLocalScale(node.LocalScale().x == 0 ? 1.f : 0.f); break;
                case 13: addChildren(node, 12); break;
            }
            // Freed memory goes back at the end of a frame, where a new node may then take a freed one's place.
            if (pick(3) == 0) Loop::Frame();
            if (pick(2) == 0) continue;
            DrawList list;
            log.clear();
            kept.Draw(window, list, 1);
            const std::string keptLog = log;
            log.clear();
            DrawnBranch fresh;
            fresh.Draw(window, list, 1);
            ASSERT_EQ(keptLog, log) << "at step " << step;
        }
        window.Destroy();
        Loop::Frame();
    }
}

// Whether a canvas is on show, and which root it draws for, follow it as it is moved and as scalers come and go.
TEST_F(CanvasTest, ACanvasFollowsWhatLiesAboveItAsTheTreeChanges) {
    Node& window = Root->AddChild("window");
    Canvas& outer = window.Add<Canvas>();
    Node& inner = window.AddChild("inner");
    Canvas& canvas = inner.Add<Canvas>();
    const Handle<Canvas> root = Root->Get<Canvas>();
    const auto standing = [&] { return std::pair{canvas.IsShown(), canvas.RootCanvas().Get()}; };
    EXPECT_EQ(standing(), std::pair(true, root.Get()));
    outer.SetEnabled(false);
    EXPECT_EQ(standing(), std::pair(false, root.Get())) << "under a disabled canvas";

    inner.SetParent(&Root->AddChild("beside"));
    EXPECT_EQ(standing(), std::pair(true, root.Get())) << "moved from under it";
    inner.SetParent(nullptr);
    EXPECT_EQ(standing(), std::pair(false, &canvas)) << "on its own, with no scaler";
    CanvasScaler& scaler = inner.Add<CanvasScaler>();
    EXPECT_EQ(standing(), std::pair(true, &canvas)) << "made a root";
    scaler.Destroy();
    EXPECT_EQ(standing(), std::pair(false, &canvas)) << "its scaler gone";
    inner.SetParent(&window);
    outer.SetEnabled(true);
    outer.Destroy();
    EXPECT_EQ(standing(), std::pair(true, root.Get())) << "the canvas between gone";
}

// The nearest canvas above a node is remembered from one question to the next, and follows the tree as the node moves
// and canvases come and go; of many more nodes than are remembered at once, each still gets its own.
TEST_F(CanvasTest, TheCanvasAboveANodeFollowsTheTree) {
    Node& window = Root->AddChild("window");
    Node& panel = window.AddChild("panel");
    Node& leaf = panel.AddChild("leaf");
    Canvas* const root = Root->Get<Canvas>().Get();
    EXPECT_EQ(Canvas::Above(leaf).Get(), root);
    Canvas& between = panel.Add<Canvas>();
    EXPECT_EQ(Canvas::Above(leaf).Get(), &between) << "a canvas added between";
    leaf.SetParent(&window);
    EXPECT_EQ(Canvas::Above(leaf).Get(), root) << "moved from under it";
    leaf.SetParent(&panel);
    EXPECT_EQ(Canvas::Above(leaf).Get(), &between) << "moved back";
    between.Destroy();
    EXPECT_EQ(Canvas::Above(leaf).Get(), root) << "the canvas between gone";

    List<Node*> nodes;
    List<Canvas*> expected;
    for (int index = 0; index < 600; ++index) {
        Node& node = window.AddChild("node");
        nodes.Add(&node);
        expected.Add(index % 2 == 0 ? root : &node.Add<Canvas>());
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (int index = 0; index < nodes.Count(); ++index)
            ASSERT_EQ(Canvas::Above(*nodes[index]).Get(), expected[index]) << "node " << index << ", pass " << pass;
    }
}

// A root canvas held inside another's tree stands as one at the top does, through a zoom of the camera and a new window
// size, from the very frame they come: whether what holds it was enabled before it or after.
TEST_F(CanvasTest, ARootHeldInAnotherFitsTheScreenInTheFrameTheScreenChanges) {
    Camera& camera = Node::Create("Camera").Add<Camera>();
    const Handle<Node> alone = Kit::RootCanvas(Node::Create("Alone"), 0, RenderMode::Camera).Root;
    for (const bool holderEnabledLast : {false, true}) {
        const Kit::Item<Canvas> holder = Kit::RootCanvas(Node::Create("Holder"), 0, RenderMode::Camera);
        const Handle<Node> held = Kit::RootCanvas(Kit::Group(holder, "Held"), 10, RenderMode::Camera).Root;
        if (holderEnabledLast) {
            holder->SetEnabled(false);
            holder->SetEnabled(true);
        }
        Loop::Frame();
        for (const auto& [size, window] : {std::pair{7.5f, Vector2(1125, 2436)}, std::pair{6.f, Vector2(750, 1000)}}) {
            camera.OrthographicSize = size;
            Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
            Loop::Frame();
            const std::string seen = (holderEnabledLast ? "holder enabled last, " : "holder enabled first, ") +
                                     std::to_string(static_cast<int>(window.x));
            EXPECT_NEAR(held->WorldScale().x, alone->WorldScale().x, 1e-6f) << seen;
            EXPECT_NEAR(held->WorldScale().y, alone->WorldScale().y, 1e-6f) << seen;
            EXPECT_NEAR(held->Position().x, alone->Position().x, 1e-4f) << seen;
            EXPECT_NEAR(held->WorldRect().Height(), alone->WorldRect().Height(), 1e-3f) << seen;
        }
        holder.Root->Destroy();
    }
}

// A canvas among the world's sprites covers the screen whenever its screen positions are asked for, as each of the
// things that its fit follows changes within the frame, and also when nothing has changed since it was last fitted.
TEST_F(CanvasTest, ACameraCanvasCoversTheScreenWhenAskedAfterAnythingItFollowsHasChanged) {
    Camera& camera = Node::Create("Camera").Add<Camera>();
    Node& holder = Node::Create("Holder");
    const Kit::Item<Canvas> canvas = Kit::RootCanvas(holder.AddChild("Canvas"), 0, RenderMode::Camera);
    Loop::Frame();
    struct Case {
        const char* Change;
        std::function<void()> Make;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"camera zoomed", [&] { camera.OrthographicSize = 11; }},
        {"camera moved", [&] { camera.Self().SetPosition({40, -25}); }},
        {"window resized", [] { Screen::SetWindowSize(750, 1000); }},
        {"reference changed", [&] { canvas.Root->Get<CanvasScaler>()->ReferenceResolution = {900, 1600}; }},
        {"holder scaled", [&] { holder.SetLocalScale({2, 0.5f}); }},
        {"holder moved", [&] { holder.SetPosition({-300, 12}); }},
        {"canvas moved", [&] { canvas.Root->SetLocalPosition({5, 5}).SetLocalScale(3); }},
        {"canvas resized", [&] { canvas.Root->SetSizeDelta({10, 10}); }},
        {"camera replaced",
         [&] {
             camera.SetEnabled(false);
             Camera& other = Node::Create("Other").Add<Camera>();
             other.OrthographicSize = 3;
             other.Self().SetPosition({7, 7});
         }},
    };
    // Points at two corners of the canvas, which follow its size.
    Node& low = canvas.Root->AddChild("Low").SetAnchor({0, 0});
    Node& high = canvas.Root->AddChild("High").SetAnchor({1, 1});
    for (const Case& each : cases) {
        each.Make();
        const Vector2 from = ScreenSpace::FromLocal(low, {}), to = ScreenSpace::FromLocal(high, {});
        EXPECT_NEAR(from.x, 0, 0.01f) << each.Change;
        EXPECT_NEAR(from.y, 0, 0.01f) << each.Change;
        EXPECT_NEAR(to.x, Screen::Size().x, 0.01f) << each.Change;
        EXPECT_NEAR(to.y, Screen::Size().y, 0.01f) << each.Change;
    }
}

// What moves a canvas, or what holds it, and is then read before the canvas is next asked about, as a late update or
// a frame's drawing reads it, still finds the canvas back over the screen after the frame.
TEST_F(CanvasTest, ACameraCanvasMovedAndReadBeforeItsNextFitCoversTheScreenAgain) {
    Node::Create("Camera").Add<Camera>().OrthographicSize = 9;
    Node& holder = Node::Create("Holder");
    Node& elsewhere = Node::Create("Elsewhere").SetPosition({60, -40}).SetLocalScale(0.25f);
    const Kit::Item<Canvas> canvas = Kit::RootCanvas(holder.AddChild("Canvas"), 0, RenderMode::Camera);
    Node& low = canvas.Root->AddChild("Low").SetAnchor({0, 0});
    Node& high = canvas.Root->AddChild("High").SetAnchor({1, 1});
    Loop::Frame();
    struct Case {
        const char* Change;
        std::function<void()> Make;
    };
    const Case cases[] = {
        {"holder scaled", [&] { holder.SetLocalScale({2, 0.5f}); }},
        {"holder moved", [&] { holder.SetPosition({-300, 12}); }},
        {"canvas moved", [&] { canvas.Root->SetLocalPosition({5, 5}).SetLocalScale(3); }},
        {"canvas resized", [&] { canvas.Root->SetSizeDelta({10, 10}); }},
        {"canvas reparented", [&] { canvas.Root->SetParent(&elsewhere); }},
    };
    for (const Case& each : cases) {
        each.Make();
        // Read as a late update or the frame's drawing reads it, before the frame's fit.
        (void)high.Position();
        Loop::Frame();
        const Vector2 from = ScreenSpace::FromLocal(low, {}), to = ScreenSpace::FromLocal(high, {});
        EXPECT_NEAR(from.x, 0, 0.01f) << each.Change;
        EXPECT_NEAR(from.y, 0, 0.01f) << each.Change;
        EXPECT_NEAR(to.x, Screen::Size().x, 0.01f) << each.Change;
        EXPECT_NEAR(to.y, Screen::Size().y, 0.01f) << each.Change;
    }
}

}  // namespace
}  // namespace Code
