#include "engine/ui/canvas.h"

#include "engine/ui/scroll_rect.h"
#include "support/ui_test.h"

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

}  // namespace
}  // namespace Code
