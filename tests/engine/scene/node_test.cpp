/*
 * Checks the scene tree through its public calls: finding behaviours, the order of their
 * callbacks, branch versions, rectangles, reparenting and what a scene load leaves. Small
 * behaviours stand in for real ones. One writes its callbacks into a list the test owns, so a
 * whole life cycle can be compared as one string, and another throws on each update.
 */
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using NodeTest = EngineTest;

// Holds the list by reference, so the list must outlive the behaviour; the tests declare it before
// they create any node.
struct Diary : Behaviour {
    explicit Diary(List<std::string>& lines) : Lines(lines) {}
    void Note(const char* what) { Lines.Add(Self().Name + " " + what); }
    void Awake() override { Note("wakes"); }
    void Start() override { Note("starts"); }
    void Update() override { Note("updates"); }
    void OnDisable() override { Note("stops"); }
    void OnDestroy() override { Note("goes"); }
    List<std::string>& Lines;
};

struct Faulty : Behaviour {
    void Update() override { throw std::runtime_error("faulty"); }
};

struct Named {
    virtual ~Named() = default;
    std::string Title = "named";
};
// With two polymorphic bases, the Named part lies at another address than the Diary part. A lookup
// that returned a wrongly cast pointer would show in Title.
struct Post : Diary, Named {
    using Diary::Diary;
};

// Lookups by class are remembered for each class of behaviour.
TEST_F(NodeTest, ABehaviourIsFoundByAnyOfItsClassesOnEveryNode) {
    List<std::string> lines;
    Node& node = Node::Create("node");
    node.Add<Faulty>();
    Diary& diary = node.Add<Diary>(lines);
    Node& other = Node::Create("other");
    Post& post = other.Add<Post>(lines);
    // The second round repeats each lookup, the failed one included, once the first has been
    // answered.
    for (int look = 0; look < 2; ++look) {
        EXPECT_EQ(node.Get<Diary>().Get(), &diary);
        EXPECT_FALSE(node.Get<Post>());
        EXPECT_EQ(other.Get<Post>().Get(), &post);
        EXPECT_EQ(other.Get<Diary>().Get(), static_cast<Diary*>(&post));
        EXPECT_EQ(node.GetAllInChildren<Behaviour>().Count(), 2);
    }
    EXPECT_EQ(other.Get<Post>()->Title, "named");
    node.Destroy();
    other.Destroy();
}

TEST_F(NodeTest, BehavioursWakeWhenTheirTreeIsWholeAndRunOnlyWhileActive) {
    List<std::string> lines;
    // "built" comes first because nothing wakes until the callback returns. "hidden" is inactive
    // before its diary is added, so it never wakes and leaves no line, not even at destruction.
    Node& view = Node::Build("view", nullptr, [&](Node& node) {
        node.Add<Faulty>();
        node.Add<Diary>(lines);
        node.AddChild("part").Add<Diary>(lines);
        node.AddChild("hidden").SetActive(false).Add<Diary>(lines);
        lines.Add("built");
    });
    // Switched off before the first frame, "part" stops without having started, and does not stop
    // again when the tree is destroyed.
    view.Find("part")->SetActive(false);
    Loop::Frame();
    view.Destroy();
    Loop::Frame();

    EXPECT_EQ(Join(lines, ", "),
              "built, part wakes, view wakes, part stops, view starts, view updates, view stops, view goes, part goes");
    // The throw is recorded once, for the one frame that updated, and did not keep the diary added
    // after it from updating.
    EXPECT_EQ(TakeErrors(), List<std::string>{"faulty"});
}

// A cache of a branch sees every change inside it, and none beside it.
TEST_F(NodeTest, ABranchVersionChangesWithWhatHappensInsideTheBranchAlone) {
    Node& left = Node::Create("left");
    Node& right = Node::Create("right");
    Node& leaf = left.AddChild("branch").AddChild("leaf");
    // The order matters: the fourth change destroys the child that the second added. The last sets
    // the index an only child already has, and still counts as a change.
    const Action<Node&> changes[] = {
        [](Node& node) { node.SetActive(false); },
        [](Node& node) { node.AddChild("new"); },
        [](Node& node) { node.Add<Faulty>().SetEnabled(false); },
        [](Node& node) { node.Child(0).Destroy(); },
        [](Node& node) { node.SetSiblingIndex(0); },
    };
    for (const auto& change : changes) {
        const unsigned before[] = {left.BranchVersion(), right.BranchVersion(), leaf.BranchVersion()};
        change(leaf);
        EXPECT_NE(left.BranchVersion(), before[0]);
        EXPECT_EQ(right.BranchVersion(), before[1]);
        EXPECT_NE(leaf.BranchVersion(), before[2]);
    }
    const unsigned before[] = {left.BranchVersion(), right.BranchVersion()};
    leaf.SetParent(right);
    EXPECT_NE(left.BranchVersion(), before[0]);
    EXPECT_NE(right.BranchVersion(), before[1]);
}

TEST_F(NodeTest, RectanglesFollowTheirAnchors) {
    Node& parent = Node::Create("parent").SetSize({200, 100}).SetPivot({0, 0});
    Node& bar = parent.AddChild("bar").SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({-20, 30});
    // The width is 200 - 20 = 180, centred on x = 100, so it starts at 10; the top edge sits at
    // 100, so 30 of height starts at 70.
    EXPECT_EQ(bar.WorldRect(), (Rect{{10, 70}, {180, 30}}));
    parent.SetSize({400, 50}).SetLocalScale(2);
    // Unscaled, the bar is 380 by 30 at (10, 20); the parent's scale doubles all four numbers.
    EXPECT_EQ(bar.WorldRect(), (Rect{{20, 40}, {760, 60}}));
}

TEST_F(NodeTest, ReparentingCanKeepThePlaceAndAZeroScaleGivesNoNan) {
    Node& turned = Node::Create("turned").SetLocalPosition({5, 5}).SetLocalRotation(90).SetLocalScale(2);
    Node& node = Node::Create("node").SetLocalPosition({5, 9});
    node.SetParent(turned, Keep::World);
    // The world offset (0, 4) turned back by 90 degrees is (4, 0), and halved by the scale is (2,
    // 0).
    EXPECT_LT(Distance(node.LocalPosition(), {2, 0}), 1e-5f);
    EXPECT_EQ(node.WorldScale(), Vector2(1, 1));

    node.SetParent(Node::Create("flat").SetLocalScale(0), Keep::World);
    node.SetPosition({3, 3});
    // One sum is enough, since a NaN or infinity in any term makes the length not finite.
    EXPECT_TRUE(std::isfinite(Length(node.LocalPosition() + node.LocalScale() + node.Position())));
}

TEST_F(NodeTest, ASceneLoadSparesOnlyPersistentNodes) {
    Scenes::Register("Empty", [](Node&) {});
    // Handles rather than references, because they can still be asked after their node is gone.
    const Handle<Node> passing = Node::Create("passing"), lasting = Node::Create("lasting");
    lasting->Persistent = true;
    Scenes::Load("Empty");
    EXPECT_FALSE(passing);
    EXPECT_TRUE(lasting);
}

}  // namespace
}  // namespace Engine
