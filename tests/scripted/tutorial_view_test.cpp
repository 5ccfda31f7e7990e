#include "scripted/tutorials/tutorial_view.h"

#include <gmock/gmock.h>

#include "engine/ui/inspector.h"
#include "support/ui_test.h"
#include "ui/kit/tip_room.h"

namespace Code {
namespace {

using TutorialViewTest = UiTest;

// A tutorial's note over a board in play covers none of its arrows: it stands in the ground between the bars above or
// below them, wherever its step asked for it, and says its piece in one or two lines, at the type scale or larger, in
// every language and window.
TEST_F(TutorialViewTest, ANoteOverTheBoardLeavesItsArrowsInSightInTwoLinesAtMost) {
    struct Board {
        const char* Name;
        TipArea Area;
    };
    // A board that leaves room above it, and one that leaves room only below it.
    const Board boards[] = {
        {"room above", {.Floor = 0.12f, .Ceiling = 0.9f, .Kept = Rect::Between({0.05f, 0.2f}, {0.95f, 0.7f})}},
        {"room below", {.Floor = 0.12f, .Ceiling = 0.9f, .Kept = Rect::Between({0.05f, 0.35f}, {0.95f, 0.88f})}},
    };
    const std::string language = Localization::CurrentLanguage();
    OnEveryWindow([&](Handle<Node> root, Vector2) {
        const auto view = Kit::View<TutorialView>(root);
        view->Enable();
        for (const Board& board : boards) {
            TipRoom::KeepClear(view->Self(), [&board] { return std::optional(board.Area); });
            for (const std::string& shown : Localization::Languages()) {
                Localization::SetLanguage(shown);
                for (const char* term : {"tutorial.combo", "tutorial.wrong_move", "tutorial.hint.description"}) {
                    SCOPED_TRACE(testing::Message() << board.Name << ", " << shown << ": " << term);
                    view->ShowText(term, 0.5f, true);
                    Loop::Run(0.5f);
                    const Handle<Label> caption = view->Self().GetInChildren<Label>();
                    const Rect note = TipRoom::OnScreen(*caption->Self().Parent());
                    EXPECT_FALSE(note.Overlaps(board.Area.Kept)) << "it covers the arrows";
                    EXPECT_LE(note.Max().y, board.Area.Ceiling);
                    EXPECT_GE(note.Min.y, board.Area.Floor);
                    EXPECT_LE(caption->LineCount(), 2);
                    EXPECT_THAT(Inspector::CrampedLabels(Theme::LeastTextSize), testing::IsEmpty());
                    view->HideTextInstantly();
                }
            }
        }
    });
    Localization::SetLanguage(language);
}

}  // namespace
}  // namespace Code
