#include <gmock/gmock.h>

#include "content/configs/game_difficulty_config.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_walk.h"
#include "foundation/utils/number_extensions.h"
#include "meta/gallery/gallery_item_view.h"
#include "playerdata/goods/goods.h"
#include "support/ui_test.h"
#include "ui/kit/cover.h"
#include "views/events/premium_priced_event_panel_view.h"

namespace Code {
namespace {

using GalleryItemMarksTest = UiTest;

// A premium level's card under a price holds its difficulty, its news, the crown, the price's time and the price,
// each in its own place: in every language and at either difficulty's length no two of them overlap, all stay on the
// card, and the crown gives way where a long word would reach it.
TEST_F(GalleryItemMarksTest, APricedCardsMarksStandApartInEveryLanguage) {
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const char* term : {"difficulty_hard", "difficulty_very_hard"}) {
            SCOPED_TRACE(testing::Message() << language << ", " << term);
            const auto card = Kit::View<GalleryItemView>(Root);
            card->TogglePremium(true);
            LevelDifficultyData difficulty;
            difficulty.Visible = true;
            difficulty.Term = term;
            difficulty.Color = Theme::Gold.Face;
            card->SetDifficulty(difficulty);
            card->SetIsNewState(true);
            const auto panel = Kit::View<PremiumPricedEventPanelView>(card->Transform());
            panel->SetCoins(1200);
            panel->UpdateTimer(NumberExtensions::ToTimer(23 * 3600 + 59 * 60));
            card->SetEventPanel(panel, New<Coins>(1200));
            Layout::Refresh(*Root);
            Loop::Frame();

            const Rect inside = card->Self().WorldRect();
            std::vector<std::pair<std::string, Rect>> marks;
            for (const Handle<Kit::Plate>& plate : card->Self().GetAllInChildren<Kit::Plate>()) {
                const Node& node = plate->Self();
                if (node.ActiveInHierarchy()) marks.emplace_back(node.Name, node.WorldRect());
            }
            const Handle<Node> crown = panel->Self().Find("Crown");
            if (crown && crown->ActiveInHierarchy()) marks.emplace_back("Crown", crown->WorldRect());
            EXPECT_GE(marks.size(), 4u) << "the difficulty, the news, the time and the price";
            for (size_t i = 0; i < marks.size(); ++i) {
                const Rect& mark = marks[i].second;
                EXPECT_TRUE(inside.Contains(mark.Min) && inside.Contains(mark.Max())) << marks[i].first;
                for (size_t j = i + 1; j < marks.size(); ++j) {
                    EXPECT_FALSE(mark.Overlaps(marks[j].second)) << marks[i].first << " | " << marks[j].first;
                }
            }
            card->Self().Destroy();
        }
    }
    Localization::SetLanguage("English");
}

// A picture that a video or a ticket opens says so at its card's foot in every language: the video's or the ticket's
// mark beside the word, apart from it, both on the card, the word whole at a readable size.
TEST_F(GalleryItemMarksTest, AVideoOrTicketCardSaysWhatItOpens) {
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const bool hasTickets : {false, true}) {
            SCOPED_TRACE(testing::Message() << language << (hasTickets ? ", ticket" : ", video"));
            const auto card = Kit::View<GalleryItemView>(Root);
            card->TogglePremium(true);
            card->SetMaterialsState(LevelState::Active);
            card->SetAdIcon(hasTickets, Sprite("emoji/admission-tickets"), true);
            card->ToggleAdIcon(true);
            Layout::Refresh(*Root);
            Loop::Frame();

            EXPECT_EQ(card->Button->Self().Name, "PremiumCard");
            Handle<Kit::Plate> marker;
            for (const Handle<Kit::Plate>& plate : card->Self().GetAllInChildren<Kit::Plate>()) {
                if (plate->Self().ActiveInHierarchy() && plate->Self().Find("Icon")) marker = plate;
            }
            ASSERT_TRUE(marker);
            const Label& word = *marker->Caption;
            EXPECT_EQ(word.Text(), Localization::Translate(hasTickets ? "gallery_item.unlock" : "gallery_item.watch"));
            EXPECT_GE(word.FittedFontSize(), Theme::LeastTextSize - 0.5f);
            const Rect inside = card->Self().WorldRect(), icon = marker->Self().Find("Icon")->WorldRect(),
                       text = word.Self().WorldRect(), pill = marker->Self().WorldRect();
            EXPECT_TRUE(inside.Contains(pill.Min) && inside.Contains(pill.Max()));
            EXPECT_TRUE(pill.Contains(icon.Min) && pill.Contains(icon.Max()));
            EXPECT_LE(text.Width(), pill.Width());
            EXPECT_LE(icon.Max().x, text.Min.x) << "the mark stands before the word, clear of it";
            card->Self().Destroy();
        }
    }
    Localization::SetLanguage("English");
}

// A mark of a card that passes under the button floating over the grid gives way whole, so that no number or word of
// it shows cut: the price's time and the price under the button's top edge, the tags under its bottom edge, and all
// come back once the button leaves them or goes. The tags give way as well under a won picture landing on the card,
// and come back once it is let go, is hidden, or the card's animations are stopped as it is recycled. Each fades away
// and back in a moment, where a blink would catch the eye.
TEST_F(GalleryItemMarksTest, ACardsMarksGiveWayWholeUnderTheFloatingButton) {
    const auto card = Kit::View<GalleryItemView>(Root);
    card->TogglePremium(true);
    LevelDifficultyData difficulty;
    difficulty.Visible = true;
    difficulty.Term = "difficulty_hard";
    card->SetDifficulty(difficulty);
    const auto button = Kit::Rounded(Root, Theme::Green, 40).Size(640, 300);
    card->KeepBadgesClearOf(button);
    const auto landing = Kit::Rounded(Root, Theme::Green, 40).Size(card->Self().Width(), card->Self().Height() / 2);
    const auto panel = Kit::View<PremiumPricedEventPanelView>(card->Transform());
    panel->SetCoins(40);
    panel->UpdateTimer("10 h 49 min");
    card->SetEventPanel(panel, New<Coins>(40));

    const auto mark = [&](const char* name) -> const Node& {
        for (const Handle<Kit::Plate>& plate : card->Self().GetAllInChildren<Kit::Plate>()) {
            if (plate->Self().ActiveInHierarchy() && plate->Caption->Text().find(name) != std::string::npos) {
                return plate->Self();
            }
        }
        ADD_FAILURE() << "no mark reads " << name;
        return card->Self();
    };
    // Once its fade is over.
    const auto shown = [&](const char* name) {
        Layout::Refresh(*Root);
        Loop::Frame(Kit::CoverFadeDuration);
        Loop::Frame();
        return Engine::CanvasWalk::IsOnShow(mark(name));
    };
    const std::string hard = Localization::Translate("difficulty_hard");
    const float half = card->Self().Height() / 2;
    // Where a won picture that lands on the card stands: over its tags, let go, hidden, or there as the card stops.
    enum class Landing { None, Over, Hidden, Stopped };
    struct Case {
        float ButtonY;
        bool IsOnShow;
        Landing Flier;
        bool TimeShows, PriceShows, TagShows;
    };
    const Case cases[] = {
        {-half, true, Landing::None, false, false, true},   {half, true, Landing::None, true, true, false},
        {-half, false, Landing::None, true, true, true},    {3 * half, true, Landing::None, true, true, true},
        {3 * half, true, Landing::Over, true, true, false}, {3 * half, true, Landing::None, true, true, true},
        {3 * half, true, Landing::Over, true, true, false}, {3 * half, true, Landing::Hidden, true, true, true},
        {3 * half, true, Landing::Over, true, true, false}, {3 * half, true, Landing::Stopped, true, true, true},
    };
    for (const Case& at : cases) {
        constexpr const char* landings[] = {"", ", landing over the tags", ", landing hidden", ", landing stopped"};
        SCOPED_TRACE(testing::Message() << at.ButtonY << (at.IsOnShow ? "" : ", hidden")
                                        << landings[static_cast<int>(at.Flier)]);
        Kit::Place(button).At(0, at.ButtonY);
        button->SetActive(at.IsOnShow);
        Kit::Place(landing).At(0, half / 2);
        landing->SetActive(at.Flier != Landing::Hidden);
        card->KeepTagsClearOfLanding(at.Flier == Landing::None ? Handle<Node>() : Handle<Node>(landing));
        if (at.Flier == Landing::Stopped) card->StopAllAnimations();
        EXPECT_EQ(shown("49"), at.TimeShows);
        EXPECT_EQ(shown("40"), at.PriceShows);
        EXPECT_EQ(shown(hard.c_str()), at.TagShows);
    }
    // A mark fades out rather than blinks: a frame after the button comes over it, it is on its way.
    Kit::Place(button).At(0, -half);
    ASSERT_TRUE(shown(hard.c_str()));
    Kit::Place(button).At(0, half);
    Layout::Refresh(*Root);
    Loop::Frame();
    const float alpha = Engine::CanvasWalk::AlphaAbove(mark(hard.c_str()));
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, 1);
}

// The tag beside a hard level's difficulty: that it is new, or that it was begun and goes on, which a level begun
// shows in place of its news. The longer word needs a wider card, as the gallery's cards are in a wide window, to
// stand beside the English difficulty.
struct SecondTag {
    const char* Name;
    bool IsNew, IsResumable;
    const char* Term;
    float RoomyWidth;
};
constexpr SecondTag SecondTags[] = {
    {"new", true, false, "common.new", GalleryItemView::Width},
    {"begun", false, true, "gallery_item.resume", 380},
    {"new and begun", true, true, "gallery_item.resume", 380},
};

void Mark(GalleryItemView& card, const SecondTag& tag, const char* difficultyTerm) {
    LevelDifficultyData difficulty;
    difficulty.Visible = true;
    difficulty.Term = difficultyTerm;
    difficulty.Color = Theme::Gold.Face;
    card.SetIsNewState(tag.IsNew);
    card.SetIsResumable(tag.IsResumable);
    card.SetDifficulty(difficulty);
}

// The words of the tags on show.
std::vector<std::string> TagsShown(const GalleryItemView& card) {
    std::vector<std::string> words;
    for (const Handle<Kit::Plate>& plate : card.Self().GetAllInChildren<Kit::Plate>()) {
        if (plate->Self().Name == "Badge" && plate->Self().ActiveInHierarchy()) words.push_back(plate->Caption->Text());
    }
    return words;
}

// A hard level that is new, or begun, wears both tags in one row along the top of its card where they fit, as in
// English, and otherwise only the second: never one under the other across its picture, and never past the card's
// edge. A begun level's card says it goes on, and no longer that it is new.
TEST_F(GalleryItemMarksTest, AHardLevelsTwoTagsShareOneRow) {
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const char* term : {"difficulty_hard", "difficulty_very_hard"}) {
            for (const SecondTag& second : SecondTags) {
                SCOPED_TRACE(testing::Message() << language << ", " << term << ", " << second.Name);
                const auto card = Kit::View<GalleryItemView>(Root);
                Kit::Place(card->Self()).Size(second.RoomyWidth, GalleryItemView::Height);
                Mark(*card, second, term);
                Layout::Refresh(*Root);
                Loop::Frame();

                const Rect inside = card->Self().WorldRect();
                std::vector<Rect> tags;
                for (const Handle<Kit::Plate>& plate : card->Self().GetAllInChildren<Kit::Plate>()) {
                    if (plate->Self().Name == "Badge" && plate->Self().ActiveInHierarchy()) {
                        tags.push_back(plate->Self().WorldRect());
                    }
                }
                const std::vector<std::string> words = TagsShown(*card);
                const std::string secondWord = Localization::Translate(second.Term);
                EXPECT_THAT(words, testing::Contains(secondWord)) << "the second tag shows";
                if (second.IsResumable) {
                    const std::string news = Localization::Translate("common.new");
                    EXPECT_THAT(words, testing::Not(testing::Contains(news))) << "a begun level is not new";
                }
                if (language == "English" && std::string_view(term) == "difficulty_hard") {
                    EXPECT_EQ(tags.size(), 2u) << "Hard and " << secondWord << " fit side by side";
                }
                EXPECT_LE(tags.size(), 2u);
                for (const Rect& tag : tags) {
                    EXPECT_TRUE(inside.Contains(tag.Min) && inside.Contains(tag.Max()));
                    EXPECT_NEAR(tag.Min.y, tags.front().Min.y, 0.5f) << "in one row";
                }
                if (tags.size() == 2) EXPECT_FALSE(tags[0].Overlaps(tags[1]));

                // Once the level is won, no longer new nor under way, its difficulty shows again.
                card->SetIsNewState(false);
                card->SetIsResumable(false);
                Layout::Refresh(*Root);
                EXPECT_TRUE(card->DifficultyPlateRectTransform->ActiveInHierarchy());
                card->Self().Destroy();
            }
        }
    }
    Localization::SetLanguage("English");
}

// A hard level's card with a second tag chooses its tags again when it narrows in the grid after it was filled, as on
// a slim phone, or when the player turns to a language with longer words: its tags never run past its edge, where the
// gallery's side would cut them, and the second tag always shows.
TEST_F(GalleryItemMarksTest, AHardCardsTagsStayOnItAsItNarrowsOrTheLanguageChanges) {
    for (const std::string& language : Localization::Languages()) {
        for (const SecondTag& second : SecondTags) {
            for (const float width : {second.RoomyWidth, 280.f, 240.f}) {
                SCOPED_TRACE(testing::Message() << language << ", " << width << ", " << second.Name);
                Localization::SetLanguage("English");
                const auto card = Kit::View<GalleryItemView>(Root);
                Kit::Place(card->Self()).Size(second.RoomyWidth, GalleryItemView::Height);
                Mark(*card, second, "difficulty_hard");
                Layout::Refresh(*Root);
                Loop::Frame();
                ASSERT_TRUE(card->DifficultyPlateRectTransform->ActiveInHierarchy()) << "both tags fit side by side";

                Localization::SetLanguage(language);
                Kit::Place(card->Self()).Size(width, GalleryItemView::Height);
                Layout::Refresh(*Root);
                Loop::Frame();
                Layout::Refresh(*Root);

                const Rect inside = card->Self().WorldRect();
                for (const Handle<Kit::Plate>& plate : card->Self().GetAllInChildren<Kit::Plate>()) {
                    if (plate->Self().Name != "Badge" || !plate->Self().ActiveInHierarchy()) continue;
                    const Rect tag = plate->Self().WorldRect();
                    EXPECT_TRUE(inside.Contains(tag.Min) && inside.Contains(tag.Max())) << plate->Caption->Text();
                }
                const std::vector<std::string> words = TagsShown(*card);
                EXPECT_THAT(words, testing::Contains(Localization::Translate(second.Term))) << "the second tag shows";
                card->Self().Destroy();
            }
        }
    }
    Localization::SetLanguage("English");
}

// A kind of picture that the configuration does not know is refused by the argument's name, and the card keeps the
// picture it had.
TEST_F(GalleryItemMarksTest, AnUnknownPictureKindIsRefusedAndTheCardKeepsItsPicture) {
    const auto card = Kit::View<GalleryItemView>(Root);
    const Material before = card->LevelIconRect->Get<Image>()->Material;
    try {
        card->SetMaterial(static_cast<GalleryIconsType>(7));
        ADD_FAILURE() << "an unknown kind was taken";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "iconsType");
    }
    EXPECT_EQ(card->LevelIconRect->Get<Image>()->Material, before);
    card->SetMaterial(GalleryIconsType::Visible);
    EXPECT_EQ(card->LevelIconRect->Get<Image>()->Material, Material());
}

}  // namespace
}  // namespace Code
