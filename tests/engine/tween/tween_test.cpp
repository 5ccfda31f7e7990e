/*
 * Plays tweens on a scene node by hand-fed time and checks where the node stands, which callbacks
 * ran and which promises resolved. A test builds a tween, moves the clocks with Step and then
 * reads X() and notes, where Note has each callback add its letter, so the string shows both order
 * and count. Every expected position follows from the time stepped, the ease and the loop type.
 * Tests that go through several cases on the one node reset what the next case reads.
 */
#include "engine/tween/tween.h"

#include "engine/scene/node.h"
#include "engine/tween/animation_curve.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class TweenTest : public EngineTest {
protected:
    // Feeds both clocks the same time, so a test that uses it can't tell which one a tween
    // follows.
    static void Step(float seconds) { Tweens::Update(seconds, seconds); }
    float X() const { return node->LocalPosition().x; }
    // Linear, so that the position is in proportion to the time: MoveTo(4) stands at 1 after 0.25
    // seconds.
    Tween MoveTo(float x, float duration = 1) { return Tweens::LocalMoveX(node, x, duration).SetEase(Ease::Linear); }
    Action<> Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    // GoogleTest builds a new fixture for each test, so the node and the notes carry over only
    // between the cases of one test.
    Handle<Node> node = Node::Create("Target");
    std::string notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutQuad) {
    const Tween tween = Tweens::LocalMoveX(node, 8, 1).SetRelative().SetDelay(1).OnComplete(node, Note('c'));
    Step(0.5f);
    // Half a second into the delay, so the start is read as 2, not 0, and the relative end becomes
    // 2 + 8 = 10.
    node->SetLocalPosition({2, 0});
    // Now half way through the move. With no ease set it eases out by the square: 1 - 0.5 * 0.5 =
    // 0.75, and 2 + 0.75 * 8 = 8.
    Step(1);
    EXPECT_FLOAT_EQ(X(), 8);
    Step(5);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(tween);
    // The tween has ended, so a completing kill must not note a second "c".
    tween.Kill(true);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, LoopsAloneAndInASequence) {
    const struct {
        LoopType Type;
        bool InSequence;
        float Midway, End;
    } cases[] = {{LoopType::Restart, false, 1, 4},
                 {LoopType::Yoyo, false, 3, 0},
                 {LoopType::Incremental, false, 5, 16},
                 {LoopType::Restart, true, 1, 4},
                 {LoopType::Yoyo, true, 3, 0}};
    for (const auto& [type, inSequence, midway, end] : cases) {
        node->SetLocalPosition({0, 0});
        notes.clear();
        // Both forms go from 0 to 4 in one second at an even speed, so they share their expected
        // values.
        const Tween tween =
            inSequence ? Tweens::Sequence(node).Append(MoveTo(2, 0.5f)).Append(MoveTo(4, 0.5f)) : MoveTo(4);
        tween.SetLoops(4, type).OnLoop(node, Note('l'));
        // One loop and a quarter: Restart is at 1 again, Yoyo is on its way back at 3, and
        // Incremental has gone on from 4 to 5.
        Step(1.25f);
        EXPECT_FLOAT_EQ(X(), midway);
        // One long step crosses the ends of the three loops left, and each is still noted, the
        // last included.
        Step(10);
        EXPECT_FLOAT_EQ(X(), end);
        EXPECT_EQ(notes, "llll");
    }
}

TEST_F(TweenTest, SequenceKeepsItsOrderHoweverLongTheFrame) {
    for (const float frame : {0.25f, 100.0f}) {
        notes.clear();
        const Tween inner = Tweens::Sequence(node).AppendInterval(1).AppendCallback(Note('c'));
        const Tween sequence = Tweens::Sequence(node)
                                   .Append(MoveTo(1).OnComplete(node, Note('b')))
                                   .AppendInterval(1)
                                   .Append(inner)
                                   .Join(Tweens::Sequence(node).OnComplete(node, Note('j')))
                                   .InsertCallback(0, Note('a'))
                                   .SetLoops(2)
                                   .OnComplete(node, Note('!'));
        // A move, an interval and the inner sequence of one second each make 3, twice over. The
        // joined sequence is empty and adds nothing, but it starts along with the inner one, so
        // "j" comes before "c".
        EXPECT_EQ(sequence.Duration(), 6);
        while (sequence) Step(frame);
        EXPECT_EQ(notes, "abjcabjc!");
    }
}

TEST_F(TweenTest, EndlessStepKeepsItsSequenceGoing) {
    const Tween sequence = Tweens::Sequence(node).Join(MoveTo(4).SetLoops(Tween::Endless));
    // A hundred whole loops and a quarter of the next, which is a quarter of the way to 4.
    Step(100.25f);
    EXPECT_FLOAT_EQ(X(), 1);
    // An endless step leaves no end to jump to, so even a completing kill runs no OnComplete.
    sequence.OnComplete(node, Note('c')).Kill(true);
    EXPECT_FALSE(sequence);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, OnlyACompletingKillJumpsToTheEndAndResolves) {
    // The plain kill goes first, while the node is still at 0; the completing one then leaves it
    // at 4. Neither runs the callback step.
    for (const bool complete : {false, true}) {
        const Promise<> done = Tweens::Sequence(node).Append(MoveTo(4)).AppendCallback(Note('x'));
        Tweens::Kill(node, complete);
        Step(2);
        EXPECT_EQ(X(), complete ? 4 : 0);
        EXPECT_EQ(done.IsPending(), !complete);
    }
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, AWaitOnItsEndHearsOfAKillOrItsTargetsDeath) {
    enum class End { Completed, Killed, TargetDestroyed };
    const struct {
        End How;
        bool InSequence;
    } cases[] = {{End::Completed, false}, {End::Killed, false}, {End::TargetDestroyed, false},
                 {End::Completed, true},  {End::Killed, true},  {End::TargetDestroyed, true}};
    for (const auto& [how, inSequence] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(how) << (inSequence ? " in a sequence" : ""));
        const Handle<Node> target = Node::Create("Doomed");
        const Tween tween = inSequence ? Tweens::Sequence(target).Append(Tweens::LocalMoveX(target, 4, 1))
                                       : Tweens::LocalMoveX(target, 4, 1);
        const Promise<> ended = tween.WhenEnded();
        const Promise<> completed = tween.ToPromise();
        Step(0.5f);
        if (how == End::Completed) Step(1);
        if (how == End::Killed) tween.Kill();
        if (how == End::TargetDestroyed) target->Destroy();
        EXPECT_EQ(ended.IsResolved(), how == End::Completed) << "a kill is heard in the next update";
        // An update of no time at all is enough to deliver the end.
        Step(0);
        EXPECT_TRUE(ended.IsResolved());
        EXPECT_EQ(completed.IsResolved(), how == End::Completed) << "a plain wait hears only of completion";
        if (target) target->Destroy();
    }
    // An empty tween has nothing to wait for, so its wait is over at once.
    EXPECT_TRUE(Tween().WhenEnded().IsResolved());
}

TEST_F(TweenTest, CallbacksMayKillDestroyAndCreate) {
    Tween selfKilling = Tweens::Sequence(node);
    // Killed from inside its own first step, the sequence still completes, and notes "a" just
    // once.
    selfKilling.AppendCallback([&] { selfKilling.Kill(true); }).Append(MoveTo(3)).OnComplete(node, Note('a'));
    const Handle<Node> doomed = Node::Create("Doomed");
    Tweens::Sequence(doomed)
        .AppendCallback([&] {
            doomed->Destroy();
            // These are created while an update is under way, so they wait for the next one: "n"
            // is missing after Step(1) and comes with Step(0).
            for (int i = 0; i < 100; ++i) Tweens::DelayedCall(node, 0, i == 0 ? Note('n') : Action<>());
        })
        .AppendCallback(Note('x'));
    // The scaled node dies before this step ends, so its "x" is never noted, yet the sequence
    // plays on to "b".
    Tweens::Sequence(node).Append(Tweens::Scale(doomed, 2, 1).OnComplete(node, Note('x'))).AppendCallback(Note('b'));
    MoveTo(3).OnComplete(doomed, Note('x'));
    Step(1);
    EXPECT_EQ(notes, "ab");
    Step(0);
    EXPECT_EQ(notes, "abn");
}

// A step's callback may lengthen the very sequence that is playing it, and the steps it adds are played in turn.
TEST_F(TweenTest, ACallbackMayAddStepsToItsOwnSequence) {
    // Named before its steps are added, because the callback reaches it by reference.
    Tween sequence = Tweens::Sequence(node);
    sequence
        .AppendCallback([&] {
            for (int i = 0; i < 20; ++i) sequence.InsertCallback(0.5f, Note('n'));
        })
        .Append(MoveTo(1))
        .OnComplete(node, Note('!'));
    Step(0.25f);
    EXPECT_EQ(notes, "");
    Step(1);
    EXPECT_EQ(notes, std::string(20, 'n') + "!");
}

TEST_F(TweenTest, EachRunsOnItsOwnClock) {
    const Tween scaled = Tweens::Sequence(node).AppendInterval(9).SetTimeScale(3);
    const Tween delayed = Tweens::DelayedCall(node, 9);
    const Tween manual = MoveTo(9, 9).SetManual();
    // The sequence follows the first clock at three times its speed, 0.5 * 3 = 1.5, the delayed
    // call follows the second, and the manual tween moves only by Advance.
    Tweens::Update(0.5f, 2);
    EXPECT_EQ(scaled.Elapsed(), 1.5f);
    EXPECT_EQ(delayed.Elapsed(), 2);
    EXPECT_EQ(manual.Elapsed(), 0);
    manual.Advance(4);
    EXPECT_FLOAT_EQ(X(), 4);
}

TEST_F(TweenTest, PunchAndShakeEndWhereTheyBegan) {
    node->SetLocalPosition({5, 5});
    Tweens::PunchScale(node, 0.5f, 3, 0);
    // The strength has no y part, so y stays at exactly 5 throughout.
    Tweens::ShakePosition(node, 3, {1, 0}, 10, 0);
    Step(1);
    EXPECT_NEAR(node->LocalScale().x, 1.5f, 1e-4f);
    EXPECT_NE(X(), 5);
    EXPECT_EQ(node->LocalPosition().y, 5);
    Step(2);
    EXPECT_EQ(node->LocalScale(), Vector2(1, 1));
    EXPECT_EQ(X(), 5);
}

// An ease by name and a curve of its own replace each other, on a tween alone and on a sequence of linear steps.
TEST_F(TweenTest, TakesTheLastEaseGivenByNameOrByCurve) {
    // Gives a half at any time, so a move to 4 stands at 2, where InQuad after a quarter gives 4 *
    // 0.0625 = 0.25.
    const Function<float(float)> halfway = [](float) { return 0.5f; };
    const struct {
        bool InSequence;
        bool CurveLast;
        float Quarter;
    } cases[] = {{false, false, 4 * 0.0625f}, {false, true, 2}, {true, false, 4 * 0.0625f}, {true, true, 2}};
    for (const auto& [inSequence, curveLast, quarter] : cases) {
        node->SetLocalPosition({0, 0});
        const Tween tween = inSequence ? Tweens::Sequence(node).Append(MoveTo(4)) : MoveTo(4);
        if (curveLast) {
            tween.SetEase(Ease::InQuad).SetEase(halfway);
        } else {
            tween.SetEase(halfway).SetEase(Ease::InQuad);
        }
        Step(0.25f);
        EXPECT_FLOAT_EQ(X(), quarter);
        // Stops the unfinished tween, or it would go on moving the node during the next case.
        tween.Kill();
    }
}

TEST_F(TweenTest, FollowsAPathByACurve) {
    // The curve's two seconds are fitted to the tween's one, so a quarter of the tween reads the
    // curve at 0.5, where it gives 0.15625. The path is 3 + 1 = 4 long, which puts the node 0.625
    // along its first leg.
    Tweens::MoveAlong(node, {{3, 0}, {3, 1}}, 1).SetEase(AnimationCurve::EaseInOut(0, 0, 2, 1));
    Step(0.25f);
    EXPECT_FLOAT_EQ(X(), 4 * 0.15625f);
    Step(1);
    EXPECT_EQ(node->Position(), Vector2(3, 1));
}

}  // namespace
}  // namespace Engine
