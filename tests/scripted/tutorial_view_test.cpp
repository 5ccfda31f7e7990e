#include "scripted/tutorials/tutorial_view.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "drive/photographer.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/inspector.h"
#include "engine/ui/layout.h"
#include "support/ui_test.h"
#include "ui/kit/tip_room.h"

namespace Code {
namespace {

using TutorialViewTest = UiTest;

// The overlay over that board in play, on a phone's window and on a 3:4 one.
void OverABoard(const TipArea& board, const std::function<void(Handle<TutorialView>)>& test) {
    for (const Vector2Int size : {Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Screen::SetWindowSize(size.x, size.y);
        const Handle<Node> root = Kit::RootCanvas(Node::Create("Window"), 0).Root;
        const auto view = Kit::View<TutorialView>(root);
        view->Enable();
        TipRoom::KeepClear(view->Self(), [board] { return std::optional(board); });
        test(view);
        root->Destroy();
    }
}

// A note asked for at a height over a board in play, and then its "Tap to continue".
struct PromptedNote {
    const char* Name;
    TipArea Area;
    const char* Term;
    float Asked;
};

// Where the note stood before its prompt came, and where note and prompt stand once it has.
struct PromptedPlaces {
    Rect Before;
    Rect Note;
    Rect Prompt;
};

// Shows the note, told whether a prompt will close it, then the prompt, and hands their places to `check`.
void WithItsPrompt(const PromptedNote& note, bool told, const std::function<void(const PromptedPlaces&)>& check) {
    SCOPED_TRACE(note.Name);
    OverABoard(note.Area, [&](Handle<TutorialView> view) {
        view->ShowText(note.Term, note.Asked, true, std::nullopt, told);
        Loop::Run(0.5f);
        const Handle<Node> plate = view->Self().GetInChildren<Label>()->Self().Parent();
        const Rect before = TipRoom::OnScreen(*plate);
        view->ShowTap();
        Loop::Run(0.8f);
        check({before, TipRoom::OnScreen(*plate),
               TipRoom::OnScreen(view->Self().Find("Prompt")->GetInChildren<Kit::Plate>()->Self())});
        view->HideTextInstantly();
        view->HideTap();
    });
}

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

// A note sent off the hand's stroke, as the one over a booster at the screen's foot, goes where it covers neither the
// stroke nor the board's arrows: past the board when the ground between them is too low to hold it.
TEST_F(TutorialViewTest, ANoteSentOffTheHandsStrokeStillCoversNoArrow) {
    const TipArea board{.Floor = 0.05f, .Ceiling = 0.88f, .Kept = Rect::Between({0.1f, 0.3f}, {0.9f, 0.68f})};
    OverABoard(board, [&](Handle<TutorialView> view) {
        // The hand points from just under the board down at the foot of the screen.
        const Vector2 screen = Screen::Size();
        const Rect stroke = Rect::Between({0.05f * screen.x, 0.1f * screen.y}, {0.3f * screen.x, 0.26f * screen.y});
        for (const float asked : {0.2f, 0.1f}) {
            SCOPED_TRACE(asked);
            view->ShowText("tutorial.hint.try", asked, false);
            Loop::Run(0.5f);
            view->KeepTextsClear(stroke, true);
            const Rect note = TipRoom::OnScreen(*view->Self().GetInChildren<Label>()->Self().Parent());
            EXPECT_FALSE(note.Overlaps(board.Kept)) << "it covers the arrows";
            EXPECT_FALSE(note.Overlaps(Rect::Between(stroke.Min / screen, stroke.Max() / screen)))
                << "it covers the hand";
            EXPECT_LE(note.Max().y, board.Ceiling);
            view->HideTextInstantly();
        }
    });
}

// A note that the hand sends under itself never stands in the bar at the screen's foot, as over the strip under the
// cove's field: where the room under the board is too low for it, it goes above the board.
TEST_F(TutorialViewTest, ANoteSentUnderTheHandStaysOffTheBarAtTheFoot) {
    const TipArea board{.Floor = 0.2f, .Ceiling = 0.9f, .Kept = Rect::Between({0.1f, 0.24f}, {0.9f, 0.62f})};
    OverABoard(board, [&](Handle<TutorialView> view) {
        const Vector2 screen = Screen::Size();
        // The hand taps the board's lowest row, above the height asked for the note.
        view->ShowText("tutorial.dig_tile", 0.3f, false, view->FromScreen({0.5f * screen.x, 0.3f * screen.y}));
        Loop::Run(0.5f);
        const Rect note = TipRoom::OnScreen(*view->Self().GetInChildren<Label>()->Self().Parent());
        EXPECT_GE(note.Min.y, board.Floor) << "it stands over the bar at the foot";
        EXPECT_FALSE(note.Overlaps(board.Kept)) << "it covers the board";
        EXPECT_LE(note.Max().y, board.Ceiling);
        view->HideTextInstantly();
    });
}

// "Tap to continue" never lies on the words of the note it closes, wherever the note has gone: under a board in play
// that leaves room only at its foot, the zoom lesson's note stands where the prompt usually does.
TEST_F(TutorialViewTest, ThePromptStandsClearOfTheNotesWords) {
    const TipArea board{.Floor = 0.1f, .Ceiling = 0.88f, .Kept = Rect::Between({0.03f, 0.24f}, {0.97f, 0.86f})};
    OverABoard(board, [&](Handle<TutorialView> view) {
        view->ShowText("tutorial.zoom", 0.77f, true);
        view->ShowTap();
        const Handle<Label> words = view->Self().GetInChildren<Label>();
        const auto check = [&](const char* moment) {
            for (int frame = 0; frame < 20; ++frame) {
                Loop::Run(0.05f);
                Handle<Node> pill;
                for (const auto& label : view->Self().GetAllInChildren<Label>()) {
                    if (label != words) pill = label->Self().Parent();
                }
                ASSERT_TRUE(pill);
                EXPECT_FALSE(TipRoom::OnScreen(*pill).Overlaps(TipRoom::OnScreen(words->Self())))
                    << moment << ", frame " << frame;
            }
        };
        check("shown");
    });
}

// "Tap to continue" never stands on the boosters, whose bar a banner may raise, where a player would take their
// buttons and counts for what it asks to press: not under a note at the top of a board in play, nor where a board that
// fills the room between the bars sends the note over the bars, at the foot or at the top. It keeps the kit's gap over
// them, but where the room under the board holds the note and the prompt only without it, they stay there rather than
// leap over the board for it.
TEST_F(TutorialViewTest, ThePromptStandsAboveTheBoosters) {
    const struct {
        const char* Name;
        TipArea Area;
        float Asked;
        bool Tight = false;
    } cases[] = {
        {"room by the board, boosters up to 0.1",
         {.Floor = 0.1f, .Ceiling = 0.88f, .Kept = Rect::Between({0.03f, 0.4f}, {0.97f, 0.7f})},
         0.2f},
        {"room by the board, boosters up to 0.2",
         {.Floor = 0.2f, .Ceiling = 0.88f, .Kept = Rect::Between({0.03f, 0.4f}, {0.97f, 0.7f})},
         0.2f},
        {"room by the board, boosters up to 0.3",
         {.Floor = 0.3f, .Ceiling = 0.88f, .Kept = Rect::Between({0.03f, 0.4f}, {0.97f, 0.7f})},
         0.2f},
        {"a filled board, the note asked low",
         {.Floor = 0.2f, .Ceiling = 0.85f, .Kept = Rect::Between({0.03f, 0.19f}, {0.97f, 0.86f})},
         0.2f},
        {"a filled board, the note asked high",
         {.Floor = 0.2f, .Ceiling = 0.85f, .Kept = Rect::Between({0.03f, 0.19f}, {0.97f, 0.86f})},
         0.77f},
        {"a filled board under a low top bar",
         {.Floor = 0.2f, .Ceiling = 0.92f, .Kept = Rect::Between({0.03f, 0.19f}, {0.97f, 0.93f})},
         0.77f},
        {"room under the board just short of the gap",
         {.Floor = 0.1f, .Ceiling = 0.85f, .Kept = Rect::Between({0.03f, 0.25f}, {0.97f, 0.8f})},
         0.2f,
         true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        OverABoard(test.Area, [&](Handle<TutorialView> view) {
            view->ShowText("tutorial.wrong_move", test.Asked, true);
            view->ShowTap();
            Loop::Run(0.5f);
            const Handle<Label> words = view->Self().GetInChildren<Label>();
            const float gap = test.Tight ? 0 : Theme::Gap / view->Self().Size().y;
            int prompts = 0;
            for (const auto& label : view->Self().GetAllInChildren<Label>()) {
                if (label->Text() != Localization::Translate("common.tap_to_continue")) continue;
                ++prompts;
                const Rect pill = TipRoom::OnScreen(*label->Self().Parent());
                EXPECT_GT(pill.Min.y, test.Area.Floor) << "the prompt covers the boosters";
                EXPECT_GE(pill.Min.y, test.Area.Floor + gap - 1e-3f) << "the prompt stands close over the boosters";
                EXPECT_FALSE(pill.Overlaps(TipRoom::OnScreen(words->Self())));
            }
            EXPECT_EQ(prompts, 1);
            if (test.Tight) {
                EXPECT_LE(TipRoom::OnScreen(*words->Self().Parent()).Max().y, test.Area.Kept.Min.y)
                    << "the note left the room under the board";
            }
        });
    }
}

// A board that fills the room between the bars leaves a note no place off its arrows: a lesson that asks for its dim
// then dims the board under the note, and lifts the dim with the note. A note that stands clear of the arrows, or one
// of a lesson without the dim, leaves the board as bright as it is.
TEST_F(TutorialViewTest, ANoteThatMustStandOverTheArrowsDimsTheBoardUnderIt) {
    const struct {
        const char* Name;
        TipArea Area;
        bool Dark;
        bool Dims;
    } cases[] = {
        {"filled, with the dim",
         {.Floor = 0.1f, .Ceiling = 0.88f, .Kept = Rect::Between({0.03f, 0.11f}, {0.97f, 0.87f})},
         true,
         true},
        {"filled, without it",
         {.Floor = 0.1f, .Ceiling = 0.88f, .Kept = Rect::Between({0.03f, 0.11f}, {0.97f, 0.87f})},
         false,
         false},
        {"room above",
         {.Floor = 0.1f, .Ceiling = 0.88f, .Kept = Rect::Between({0.03f, 0.2f}, {0.97f, 0.6f})},
         true,
         false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        OverABoard(test.Area, [&](Handle<TutorialView> view) {
            const Handle<Node> dim = view->Self().Find("Dim");
            ASSERT_TRUE(dim);
            const auto dimmed = [&] { return dim->ActiveInHierarchy() && dim->Get<CanvasGroup>()->Alpha > 0.3f; };
            view->ShowText("tutorial.wrong_move", 0.72f, test.Dark);
            view->ShowTap();
            Loop::Run(0.5f);
            EXPECT_EQ(dimmed(), test.Dims);
            view->HideText();
            Loop::Run(0.5f);
            EXPECT_FALSE(dim->ActiveInHierarchy()) << "the dim goes with the note";
        });
    }
}

// The prompt under a note at the top of the screen keeps off a board's arrows where the ground under the board holds
// it, above the boosters; and above a low board, it keeps off them there.
TEST_F(TutorialViewTest, ThePromptKeepsOffTheBoardsArrowsWhereTheGroundHoldsIt) {
    for (const TipArea board :
         {TipArea{.Floor = 0.1f, .Ceiling = 0.9f, .Kept = Rect::Between({0.05f, 0.2f}, {0.95f, 0.8f})},
          TipArea{.Floor = 0.1f, .Ceiling = 0.9f, .Kept = Rect::Between({0.05f, 0.12f}, {0.95f, 0.5f})}}) {
        SCOPED_TRACE(board.Kept.Min.y);
        OverABoard(board, [&](Handle<TutorialView> view) {
            view->ShowText("tutorial.wrong_move", 0.88f, true);
            view->ShowTap();
            Loop::Run(0.5f);
            const Handle<Node> pill = view->Self().Find("Prompt")->GetInChildren<Kit::Plate>()->Self();
            const Rect prompt = TipRoom::OnScreen(*pill);
            EXPECT_FALSE(prompt.Overlaps(board.Kept)) << prompt.Min.y << " to " << prompt.Max().y;
            EXPECT_GE(prompt.Min.y, board.Floor) << "the prompt stands on the boosters";
            view->HideTextInstantly();
            view->HideTap();
        });
    }
}

// Where the room between a board in play and the bars falls a little short of a note, the note stands there a little
// smaller, clear of the arrows and of the bars' buttons, and the prompt keeps clear of all three; where the room falls
// far short, it keeps its size.
TEST_F(TutorialViewTest, ANoteALittleTallerThanTheRoomByTheBoardShrinksIntoIt) {
    const struct {
        const char* Name;
        TipArea Area;
        bool Shrinks;
    } cases[] = {
        {"room above", {.Floor = 0.12f, .Ceiling = 0.85f, .Kept = Rect::Between({0.03f, 0.2f}, {0.97f, 0.76f})}, true},
        {"no room", {.Floor = 0.12f, .Ceiling = 0.85f, .Kept = Rect::Between({0.03f, 0.13f}, {0.97f, 0.84f})}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        OverABoard(test.Area, [&](Handle<TutorialView> view) {
            view->ShowText("tutorial.zoom", 0.77f, true);
            view->ShowTap();
            Loop::Run(0.8f);
            const Handle<Node> plate = view->Self().GetInChildren<Label>()->Self().Parent();
            const Rect note = TipRoom::OnScreen(*plate);
            EXPECT_EQ(plate->LocalScale().x < 0.99f, test.Shrinks);
            if (test.Shrinks) {
                EXPECT_GE(plate->LocalScale().x, 0.8f) << "too small to read";
                EXPECT_FALSE(note.Overlaps(test.Area.Kept)) << note.Min.y << " to " << note.Max().y;
                EXPECT_LE(note.Max().y, test.Area.Ceiling) << "on the bar above";
                EXPECT_GE(note.Min.y, test.Area.Floor) << "on the boosters";
                const Rect prompt = TipRoom::OnScreen(view->Self().Find("Prompt")->GetInChildren<Kit::Plate>()->Self());
                EXPECT_FALSE(prompt.Overlaps(note));
            }
            view->HideTextInstantly();
            view->HideTap();
        });
    }
}

// A note and its "Tap to continue" keep off the arrows together: where the room by a board in play holds the note but
// not the prompt under it, or where the board leaves no room at all, both stand where they cover no arrow that shows,
// over the bars if need be, rather than the note rising onto the board or the prompt lying on its last row.
TEST_F(TutorialViewTest, ANoteAndItsPromptLeaveEveryArrowInSight) {
    for (const float top : {0.2f, 0.22f, 0.24f, 0.26f, 0.12f}) {
        SCOPED_TRACE(testing::Message() << "board from " << top);
        // No room above the board; below it, from none to a little more than a note.
        const TipArea board{.Floor = 0.12f, .Ceiling = 0.835f, .Kept = Rect::Between({0.03f, top}, {0.97f, 0.9f})};
        const Rect shown = Rect::Between({0.03f, std::max(top, board.Floor)}, {0.97f, board.Ceiling});
        OverABoard(board, [&](Handle<TutorialView> view) {
            view->ShowText("tutorial.zoom", 0.77f, true);
            view->ShowTap();
            Loop::Run(0.8f);
            const Handle<Label> words = view->Self().GetInChildren<Label>();
            const Rect note = TipRoom::OnScreen(*words->Self().Parent());
            const Rect prompt = TipRoom::OnScreen(view->Self().Find("Prompt")->GetInChildren<Kit::Plate>()->Self());
            EXPECT_FALSE(note.Overlaps(shown)) << "the note from " << note.Min.y << " to " << note.Max().y;
            EXPECT_FALSE(prompt.Overlaps(shown)) << "the prompt from " << prompt.Min.y << " to " << prompt.Max().y;
            // Apart from the note, or in its card under its words.
            EXPECT_FALSE(prompt.Overlaps(TipRoom::OnScreen(words->Self())));
            if (prompt.Overlaps(note)) EXPECT_TRUE(note.Contains(prompt.Min) && note.Contains(prompt.Max()));
            EXPECT_GE(std::min(note.Min.y, prompt.Min.y), 0);
            EXPECT_LE(std::max(note.Max().y, prompt.Max().y), 1);
            view->HideTextInstantly();
            view->HideTap();
        });
    }
}

// Over a board that fills the band between the bars, a note that speaks of no button and its prompt stay between the
// bars in a hole of the board that holds them whole. Where none does, as over the zoom lesson's cut board, they stand
// over the bars above, every arrow in sight, and above the story's steps or the offers' icons under those bars rather
// than on them: there the prompt stands in the note's card, under its words, so that the card covers the bars under
// both whole.
TEST_F(TutorialViewTest, ANoteOverABoardThatFillsTheBandKeepsEveryArrowInSight) {
    // Rows of cells a tenth of the screen wide and 5 % high, from the floor to the ceiling, but for those in `hole`;
    // the steps' row, or the offers' icons and countdowns, stand between the ceiling and `marks` or `offers`.
    const auto board = [](std::optional<std::pair<float, float>> hole, std::optional<float> marks,
                          std::optional<float> offers = std::nullopt) {
        TipArea area{.Floor = 0.12f, .Ceiling = 0.8f, .Kept = Rect::Between({0.0f, 0.12f}, {1.0f, 0.77f})};
        area.MarksTop = marks;
        area.OffersTop = offers;
        for (float y = 0.12f; y < 0.75f; y += 0.05f) {
            for (float x = 0; x < 0.99f; x += 0.1f) {
                if (hole && y + 0.05f > hole->first && y < hole->second) continue;
                area.Arrows.Add(Rect::Between({x, y}, {x + 0.1f, y + 0.05f}));
            }
        }
        return area;
    };
    const struct {
        const char* Name;
        TipArea Area;
        bool InHole;
    } cases[] = {
        {"a hole in its middle", board(std::pair{0.42f, 0.62f}, 0.83f), true},
        {"no hole, under the steps", board(std::nullopt, 0.83f), false},
        {"no hole, no steps", board(std::nullopt, std::nullopt), false},
        {"no hole, under an offer", board(std::nullopt, std::nullopt, 0.84f), false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        OverABoard(test.Area, [&](Handle<TutorialView> view) {
            view->ShowText("tutorial.zoom", 0.77f, true, std::nullopt, true);
            view->ShowTap();
            Loop::Run(0.8f);
            const Handle<Label> words = view->Self().GetInChildren<Label>();
            const Rect note = TipRoom::OnScreen(*words->Self().Parent());
            const Rect prompt = TipRoom::OnScreen(view->Self().Find("Prompt")->GetInChildren<Kit::Plate>()->Self());
            for (const Rect& shown : {note, prompt}) {
                EXPECT_TRUE(
                    std::ranges::none_of(test.Area.Arrows, [&](const Rect& arrow) { return arrow.Overlaps(shown); }))
                    << "over an arrow, from " << shown.Min.y << " to " << shown.Max().y;
                EXPECT_LE(shown.Max().y, 1) << "off the screen";
                if (test.InHole) {
                    EXPECT_GE(shown.Min.y, test.Area.Floor) << "over the boosters";
                    EXPECT_LE(shown.Max().y, test.Area.Ceiling) << "over the bar above";
                } else if (test.Area.MarksTop) {
                    EXPECT_GE(shown.Min.y, *test.Area.MarksTop) << "over the steps";
                } else if (test.Area.OffersTop) {
                    EXPECT_GE(shown.Min.y, *test.Area.OffersTop) << "over the offers";
                }
            }
            if (test.InHole) {
                EXPECT_GE(note.Min.y, prompt.Max().y) << "the prompt under the note";
            } else {
                EXPECT_TRUE(note.Contains(prompt.Min) && note.Contains(prompt.Max())) << "the prompt in the card";
                EXPECT_LE(prompt.Max().y, TipRoom::OnScreen(words->Self()).Min.y) << "the prompt under the words";
            }
            view->HideTextInstantly();
            view->HideTap();
        });
    }
}

// A note that moves to where its prompt finds room under it too keeps the prompt there, frame after frame, rather than
// the prompt going back to its own place across the board from it: over the bars above a board that leaves no room,
// and above a board whose low band holds a booster's note only a little smaller and nothing under it.
TEST_F(TutorialViewTest, ANoteThatMovesForItsPromptKeepsItUnderIt) {
    const PromptedNote cases[] = {
        {"over the bars",
         {.Floor = 0.12f, .Ceiling = 0.835f, .Kept = Rect::Between({0.03f, 0.26f}, {0.97f, 0.9f})},
         "tutorial.zoom",
         0.77f},
        {"across the board",
         {.Floor = 0.15f, .Ceiling = 0.9f, .Kept = Rect::Between({0.05f, 0.222f}, {0.95f, 0.75f})},
         "tutorial.hint.try",
         0.22f},
    };
    for (const PromptedNote& test : cases) {
        WithItsPrompt(test, false, [&](const PromptedPlaces& at) {
            ASSERT_GT(std::abs(at.Note.Min.y - at.Before.Min.y), 0.05f)
                << "the note stood where the prompt had no room";
            EXPECT_GE(at.Note.Min.y, at.Prompt.Max().y) << "the prompt under the note";
            EXPECT_LE(at.Note.Min.y - at.Prompt.Max().y, 0.02f) << "the prompt by the note";
            // What shows of the board, between the bars.
            const Rect& kept = test.Area.Kept;
            const Rect shown = Rect::Between({kept.Min.x, std::max(kept.Min.y, test.Area.Floor)},
                                             {kept.Max().x, std::min(kept.Max().y, test.Area.Ceiling)});
            EXPECT_FALSE(at.Prompt.Overlaps(shown)) << at.Prompt.Min.y << " to " << at.Prompt.Max().y;
        });
    }
}

// A note that its step closes with "Tap to continue" keeps room for the prompt from the start, where the room by a
// board in play holds it only a little smaller: it stands still when the prompt comes, with the prompt under it clear
// of the arrows and of the boosters, rather than jump once to make room.
TEST_F(TutorialViewTest, ANoteThatAPromptWillCloseStandsStillWhenItComes) {
    const PromptedNote cases[] = {
        {"under the board",
         {.Floor = 0.15f, .Ceiling = 0.9f, .Kept = Rect::Between({0.05f, 0.24f}, {0.95f, 0.75f})},
         "tutorial.life_defense.try",
         0.22f},
        {"shrunk under the board",
         {.Floor = 0.15f, .Ceiling = 0.9f, .Kept = Rect::Between({0.05f, 0.222f}, {0.95f, 0.75f})},
         "tutorial.hint.try",
         0.22f},
        {"above the board",
         {.Floor = 0.12f, .Ceiling = 0.85f, .Kept = Rect::Between({0.03f, 0.2f}, {0.97f, 0.72f})},
         "tutorial.zoom",
         0.77f},
    };
    for (const PromptedNote& test : cases) {
        WithItsPrompt(test, true, [&](const PromptedPlaces& at) {
            EXPECT_NEAR(at.Note.Min.y, at.Before.Min.y, 1e-3f) << "the note jumped for its prompt";
            EXPECT_FALSE(at.Note.Overlaps(test.Area.Kept)) << at.Note.Min.y << " to " << at.Note.Max().y;
            EXPECT_FALSE(at.Prompt.Overlaps(test.Area.Kept)) << at.Prompt.Min.y << " to " << at.Prompt.Max().y;
            EXPECT_FALSE(at.Prompt.Overlaps(at.Note));
            EXPECT_GT(at.Prompt.Min.y, test.Area.Floor) << "the prompt covers the boosters";
        });
    }
}

// Every note of a tutorial is the one card of the look: the hint on either background and the dialogue show the same
// white face on the light lip of every other card, ink letters of one font, and nothing on the card but its words.
TEST_F(TutorialViewTest, EveryNoteIsTheSameWhiteCardOfInkWords) {
    const auto view = Kit::View<TutorialView>(Root);
    view->Enable();
    const struct {
        const char* Name;
        std::function<void()> Show;
    } notes[] = {
        {"a hint on the dark background", [&view] { view->ShowText("tutorial.combo", 0.5f, true); }},
        {"a hint on the light background", [&view] { view->ShowText("tutorial.combo", 0.5f, false); }},
        {"the dialogue", [&view] { view->ShowDialogueText("tutorial.combo", 0.36f); }},
    };
    std::optional<int> pictures;
    for (const auto& note : notes) {
        SCOPED_TRACE(note.Name);
        note.Show();
        Loop::Run(0.5f);
        const List<Handle<Kit::Plate>> plates = view->Self().GetAllInChildren<Kit::Plate>().Where(
            [](const Handle<Kit::Plate>& plate) { return plate->Self().ActiveInHierarchy() && plate->Caption; });
        ASSERT_EQ(plates.Count(), 1);
        const Kit::Plate& plate = *plates.First();
        EXPECT_EQ(plate.Face->Color, Theme::White);
        ASSERT_TRUE(plate.Lip);
        EXPECT_EQ(plate.Lip->Color, Theme::Paper.Lip) << "a heavier lip than the other cards'";
        EXPECT_EQ(plate.Caption->Color, Theme::Ink);
        EXPECT_EQ(plate.Caption->Weight, Theme::Strong.Weight);
        const int shown = plate.Self().GetAllInChildren<Image>().CountIf(
            [](const Handle<Image>& image) { return image->Self().ActiveInHierarchy(); });
        EXPECT_EQ(shown, pictures.value_or(shown)) << "a picture on one card that the others lack";
        pictures = shown;
        view->HideTextInstantly();
    }
}

// A booster's lesson leaves its note just above the boosters, under a board that leaves only a low band of ground
// there, as a big board on a 3:4 window does: in every language the note says its piece in the one line that the band
// holds, a little smaller where the band is lower than the note, rather than stand at the top of the screen, far from
// the booster it speaks of.
TEST_F(TutorialViewTest, ABoostersLessonSpeaksBesideTheBoostersUnderABigBoard) {
    const std::string language = Localization::CurrentLanguage();
    // The second band is a little lower than a note, under a board that leaves room above it.
    for (const Vector2 rows : {Vector2(0.24f, 0.86f), Vector2(0.222f, 0.8f)}) {
        SCOPED_TRACE(testing::Message() << "board from " << rows.x);
        const TipArea board{.Floor = 0.15f, .Ceiling = 0.9f, .Kept = Rect::Between({0.05f, rows.x}, {0.95f, rows.y})};
        OverABoard(board, [&](Handle<TutorialView> view) {
            for (const std::string& shown : Localization::Languages()) {
                Localization::SetLanguage(shown);
                for (const char* booster : {"hint", "hammer", "bomb", "magnet", "life_defense"}) {
                    const std::string term = "tutorial." + std::string(booster) + ".try";
                    SCOPED_TRACE(testing::Message() << shown << ": " << term);
                    view->ShowText(term, 0.22f, true);
                    Loop::Run(0.5f);
                    const Rect note = TipRoom::OnScreen(*view->Self().GetInChildren<Label>()->Self().Parent());
                    EXPECT_LE(note.Max().y, board.Kept.Min.y)
                        << "the note leaves the boosters for the top of the screen";
                    EXPECT_GE(note.Min.y, board.Floor) << "the note covers the boosters";
                    view->HideTextInstantly();
                }
            }
        });
    }
    Localization::SetLanguage(language);
}

// Every lesson's note, the dialogue too, says its piece in the one size of the notes, in every language: none stands
// out smaller beside the others for having more to say.
TEST_F(TutorialViewTest, EveryLessonsNoteSpeaksInTheNotesOneSize) {
    const auto view = Kit::View<TutorialView>(Root);
    view->Enable();
    const char* const terms[] = {"tutorial.tap_arrow",        "tutorial.whole_picture", "tutorial.blocked_arrow",
                                 "tutorial.way_is_free",      "tutorial.clear_board",   "tutorial.costs_heart",
                                 "tutorial.wrong_move",       "tutorial.combo",         "tutorial.zoom",
                                 "tutorial.secret_arrow",     "tutorial.hint.try",      "tutorial.hint.tap",
                                 "tutorial.hammer.try",       "tutorial.bomb.try",      "tutorial.magnet.try",
                                 "tutorial.life_defense.try", "tutorial.egg",           "tutorial.basket.full",
                                 "tutorial.ingredient",       "tutorial.cauldron.full", "tutorial.dig_tile"};
    const std::string language = Localization::CurrentLanguage();
    std::optional<float> size;
    const auto check = [&](const std::string& term, bool dialogue) {
        SCOPED_TRACE(testing::Message() << Localization::CurrentLanguage() << ": " << term);
        ASSERT_TRUE(Localization::HasTerm(term));
        dialogue ? view->ShowDialogueText(term, 0.36f) : view->ShowText(term, 0.5f, true);
        Loop::Run(0.5f);
        const List<Handle<Label>> shown = view->Self().GetAllInChildren<Label>().Where(
            [](const Handle<Label>& label) { return label->Self().ActiveInHierarchy(); });
        ASSERT_EQ(shown.Count(), 1);
        EXPECT_EQ(shown.First()->FontSize, size.value_or(shown.First()->FontSize));
        size = shown.First()->FontSize;
        view->HideTextInstantly();
    };
    for (const std::string& shown : Localization::Languages()) {
        Localization::SetLanguage(shown);
        for (const char* term : terms) check(term, false);
        check("tutorial.pick_picture", true);
    }
    Localization::SetLanguage(language);
}

}  // namespace

// A note that no prompt follows, over the bars above a board that fills the band, keeps no empty room for one at the
// foot of its card: under its words the card ends as it does where the note stands alone in a hole of the board.
TEST_F(TutorialViewTest, ANoteThatNoPromptFollowsKeepsNoRoomForOne) {
    const auto board = [](bool hole) {
        TipArea area{.Floor = 0.12f, .Ceiling = 0.8f, .Kept = Rect::Between({0.0f, 0.12f}, {1.0f, 0.77f})};
        area.MarksTop = 0.83f;
        for (float y = 0.12f; y < 0.75f; y += 0.05f) {
            if (hole && y + 0.05f > 0.42f && y < 0.62f) continue;
            for (float x = 0; x < 0.99f; x += 0.1f) area.Arrows.Add(Rect::Between({x, y}, {x + 0.1f, y + 0.05f}));
        }
        return area;
    };
    // From the foot of the card to the foot of its words, a share of the screen.
    const auto foot = [](const TipArea& area) {
        float shown = NAN;
        OverABoard(area, [&](Handle<TutorialView> view) {
            view->ShowText("tutorial.zoom", 0.77f, true);
            Loop::Run(0.8f);
            const Handle<Label> words = view->Self().GetInChildren<Label>();
            shown = TipRoom::OnScreen(words->Self()).Min.y - TipRoom::OnScreen(*words->Self().Parent()).Min.y;
            view->HideTextInstantly();
        });
        return shown;
    };
    EXPECT_NEAR(foot(board(false)), foot(board(true)), 0.002f);
}

// Over the bars above a board that leaves no room, a note that "Tap to continue" will close keeps the prompt's room in
// its card from the start, its words in the card's middle until the prompt comes, rather than over an empty foot.
TEST_F(TutorialViewTest, ANoteAwaitingItsPromptInItsCardShowsNoEmptyFoot) {
    TipArea area{.Floor = 0.12f, .Ceiling = 0.8f, .Kept = Rect::Between({0.0f, 0.12f}, {1.0f, 0.77f})};
    for (float y = 0.12f; y < 0.75f; y += 0.05f) {
        for (float x = 0; x < 0.99f; x += 0.1f) area.Arrows.Add(Rect::Between({x, y}, {x + 0.1f, y + 0.05f}));
    }
    // The card's room over its words and under them, shares of the screen, as the note stands before its prompt, in
    // each window.
    const auto margins = [&](bool prompted) {
        std::vector<Vector2> shown;
        OverABoard(area, [&](Handle<TutorialView> view) {
            view->ShowText("tutorial.zoom", 0.77f, true, std::nullopt, prompted);
            Loop::Run(0.8f);
            const Handle<Label> words = view->Self().GetInChildren<Label>();
            const Rect card = TipRoom::OnScreen(*words->Self().Parent());
            const Rect said = TipRoom::OnScreen(words->Self());
            shown.push_back({card.Max().y - said.Max().y, said.Min.y - card.Min.y});
            view->HideTextInstantly();
        });
        return shown;
    };
    const std::vector<Vector2> alone = margins(false);
    const std::vector<Vector2> waiting = margins(true);
    ASSERT_EQ(alone.size(), waiting.size());
    for (size_t i = 0; i < alone.size(); ++i) {
        EXPECT_GT(waiting[i].y - alone[i].y, 0.01f) << "no room kept for the prompt";
        EXPECT_NEAR(waiting[i].x - alone[i].x, waiting[i].y - alone[i].y, 0.002f)
            << "the kept room all under the words";
    }
}

// A light that opens where none shone clears over the hole alone: at first the dim lies evenly across the hole's edge,
// with no ring round it, darker or lighter, and once open nothing of it is left inside the hole, up to its edge.
TEST_F(TutorialViewTest, AnOpeningLightDimsEvenlyAcrossTheHolesEdgeAndLeavesNoneInsideIt) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        Kit::Solid(root, Theme::White);
        const auto view = Kit::View<TutorialView>(root);
        view->Enable();
        const Rect button = Rect::Around(view->Self().Size() / 2.f, {300, 300});
        view->ShowMask([button] { return button; }, Sprite("ui/round"), {1, 1}, 1);
        const auto photograph = [&] {
            Layout::Refresh(*root);
            DrawList list;
            list.Reset(Screen::Width(), Screen::Height());
            Drawable::DrawAll(list);
            return Drive::Photographer().Photograph(list);
        };
        // Along the middle of the hole, from outside its left edge to well inside it, in window pixels.
        const auto across = [&](const Texture& picture) {
            const Rect hole = *view->MaskOnScreen();
            const Vector2 screen(Screen::Width(), Screen::Height());
            const int left = static_cast<int>(hole.Min.x * screen.x), y = static_cast<int>(hole.Center().y * screen.y);
            std::vector<std::pair<int, Color>> pixels;
            for (int x = left - 8; x < left + 16; ++x) pixels.emplace_back(x - left, picture.GetPixel(x, y));
            return pixels;
        };
        const Color dimmed = Lerp(Theme::White, Theme::Dim.WithAlpha(1), Theme::Dim.A);
        const auto expectColor = [](Color drawn, Color expected, int at, const char* what) {
            for (const float Color::* channel : {&Color::R, &Color::G, &Color::B})
                EXPECT_NEAR(drawn.*channel, expected.*channel, 2.5f / 255) << what << " " << at << " pixels in";
        };

        for (const auto& [at, color] : across(*photograph())) expectColor(color, dimmed, at, "dimmed");
        Loop::Run(TutorialView::LightGlide + 0.1f);
        for (const auto& [at, color] : across(*photograph())) {
            if (at < -2) expectColor(color, dimmed, at, "dimmed");
            if (at > 3) expectColor(color, Theme::White, at, "bare");
        }
    });
}

// A light sent on from one button to another is still coming as it glides there, however long its step holds it back
// first, and has come once it rests on the new one.
TEST_F(TutorialViewTest, ALightSentOnToAnotherButtonOpensUntilItRestsThere) {
    const struct {
        const char* Name;
        float Held;
    } cases[] = {{"straight on", 0}, {"held back", 0.25f}};
    OnEveryWindow([&](Handle<Node> root, Vector2) {
        const auto view = Kit::View<TutorialView>(root);
        view->Enable();
        const Vector2 middle = view->Self().Size() / 2.f;
        const Rect first = Rect::Around(middle - Vector2(200, 0), {200, 200});
        const Rect second = Rect::Around(middle + Vector2(200, 300), {200, 200});
        for (const auto& at : cases) {
            SCOPED_TRACE(at.Name);
            view->ShowMask([first] { return first; }, Sprite("ui/round"), {1, 1}, 1);
            Loop::Run(TutorialView::LightGlide + 0.1f);
            ASSERT_FALSE(view->LightOpens()) << "the first light has come";
            view->ShowMask([second] { return second; }, Sprite("ui/round"), {1, 1}, 1);
            view->HoldMaskGlide(at.Held);
            const float glide = at.Held + TutorialView::LightGlide;
            float opened = 0;
            while (view->LightOpens() && opened < glide + 1) {
                Loop::Frame();
                opened += Loop::FrameSeconds;
            }
            EXPECT_NEAR(opened, glide, 2 * Loop::FrameSeconds) << "how long the light was still coming";
            Loop::Run(0.2f);
            EXPECT_FALSE(view->LightOpens()) << "the light still coming once at rest";
            const Rect rest = *view->MaskOnScreen(), asked = *view->MaskAtRest();
            EXPECT_LT(glm::length(rest.Center() - asked.Center()), 0.002f) << "it rests on the second button";
            view->HideMask();
        }
    });
}

}  // namespace Code
