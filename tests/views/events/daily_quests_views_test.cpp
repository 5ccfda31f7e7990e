#include <nlohmann/json.hpp>

#include "content/configs/daily_quest_config.h"
#include "content/configs/daily_quest_type.h"
#include "engine/assets/asset_files.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/inspector.h"
#include "engine/ui/layout.h"
#include "events/quests/daily_quest_progress.h"
#include "support/card_room.h"
#include "support/ui_test.h"
#include "ui/kit/buttons.h"
#include "ui/kit/landmark.h"
#include "views/events/quests/daily_quests_view.h"

namespace Code {
namespace {

using DailyQuestsViewsTest = UiTest;

/// Every caption a quest can be given, as the shipped quests name them.
List<std::string> EveryQuestsTerm() {
    const Json config = Json::parse(AssetFiles::Read("DailyQuestConfig"));
    List<std::string> terms;
    for (const char* field : {"CompleteAnyLevelsTerm", "UnlockArrowsTerm", "CompleteAnyEventLevelsTerm"})
        terms.Add(config.at(field).get<std::string>());
    for (const char* field : {"CompleteLevelsTerms", "UseBoostersTerms"}) {
        const Json& list = config.at(field);
        for (const Json& term : list) terms.Add(term.get<std::string>());
    }
    return terms;
}

/// Gives the first quest on `quests` each caption in turn, in every language, and fails on any text drawn below the
/// look's smallest or run into another.
void ExpectEveryCaptionAtTheSmallestTextOrMore(Node& root, DailyQuestsView& quests, DailyQuestConfig& config) {
    const List<std::string> terms = EveryQuestsTerm();
    ASSERT_GE(terms.Count(), 19) << "the shipped quests' captions";
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        for (const std::string& term : terms) {
            SCOPED_TRACE(term);
            config.CompleteAnyLevelsTerm = term;
            quests.Translate();
            Loop::Frame();
            Layout::Refresh(root);
            for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
                if (label.Language != Localization::CurrentLanguageCode()) continue;
                ADD_FAILURE() << label.Name << " \"" << label.Text << "\" at " << label.FontSize << ", under "
                              << label.Covered;
            }
        }
    }
    Localization::SetLanguage("English");
}

// The streak's fill ends on the day it has reached: on that day's circle, and on the gift once all seven are done,
// never past it.
TEST_F(DailyQuestsViewsTest, TheStreaksFillEndsOnTheDayItHasReached) {
    const auto bar = Kit::View<DailyStreakProgressBarView>(Root).Width(800);
    Layout::Refresh(*Root);
    Handle<Image> fill;
    List<Handle<Node>> days;
    for (const Handle<Image>& image : bar->Self().GetAllInChildren<Image>()) {
        if (image->FillMethod == FillMethod::Horizontal) fill = image;
    }
    for (Node* child : bar->Self().Find("Track")->Children()) {
        if (child->Name == "Goal" || child->Name == "Reward") days.Add(child);
    }
    ASSERT_TRUE(fill);
    ASSERT_EQ(days.Count(), DailyStreakProgressBarView::TotalProgress);
    const Rect track = fill->Self().WorldRect();
    for (int day = 1; day <= DailyStreakProgressBarView::TotalProgress; ++day) {
        bar->SetProgress(day);
        const float end = track.Min.x + fill->FillAmount * track.Width();
        EXPECT_NEAR(end, days[day - 1]->WorldRect().Center().x, 0.5f) << "day " << day;
    }
}

// On the gallery's card and on the win's lower one alike, the week's track and its gift stand clear above the card's
// lip, the quests keep clear of the track's caption, and the picture's disc before the title keeps inside the card's
// top and off the quests: the win's card takes what it lacks from the gaps between rows.
TEST_F(DailyQuestsViewsTest, TheWeeksTrackAndTheCardsPictureKeepClearOfTheCardsEdgesAndTheQuests) {
    const auto gallery = Kit::View<DailyQuestsView>(Root);
    const auto win = Kit::View<DailyQuestsWinCard>(Root);
    for (DailyQuestsView* card : {&*gallery, &*win->Quests}) {
        card->SetTimeRemaining("11 h 56 min");
        card->SetStreakVisible(true);
        card->SetDailyStreakProgress(0);
        Layout::Refresh(*Root);
        const bool isWin = card == &*win->Quests;
        EXPECT_GE(LeastRoomOverFoot(card->Self()), Theme::Lip) << (isWin ? "win" : "gallery");
        const Rect quests = card->Self().Find("Body")->WorldRect();
        const Rect track = card->Self().GetAllInChildren<DailyStreakProgressBarView>().First()->Self().WorldRect();
        EXPECT_GT(quests.Min.y, track.Max().y) << (isWin ? "win" : "gallery");
        const Rect disc = card->Self().Find("Hero")->WorldRect();
        EXPECT_LE(disc.Max().y, card->Self().WorldRect().Max().y - 1) << (isWin ? "win" : "gallery") << ": the disc";
        EXPECT_GE(disc.Min.y, quests.Max().y + 1) << (isWin ? "win" : "gallery") << ": the disc on the quests";
    }
}

// The secret picture's Play stands out from the green card under it, as the look's cards' buttons stand out from
// theirs, and its word reads on its face.
TEST_F(DailyQuestsViewsTest, TheSecretPicturesPlayStandsOutFromTheCard) {
    const auto card = Kit::View<DailyQuestsView>(Root);
    card->SetSecretMainView(false);
    Layout::Refresh(*Root);
    Handle<Kit::PushButton> play;
    for (const Handle<Kit::PushButton>& button : card->Self().GetAllInChildren<Kit::PushButton>()) {
        if (button->Self().Name == "Play" && button->Self().ActiveInHierarchy()) play = button;
    }
    ASSERT_TRUE(play && play->Face && play->Caption);
    for (const Color ground : {Theme::Meadow.Top, Theme::Meadow.Bottom}) {
        EXPECT_GE(ContrastRatio(play->Face->Color, ground), 1.8f) << "the button against the card";
    }
    EXPECT_GE(ContrastRatio(play->Caption->Color, play->Face->Color), 3) << "its word on its face";
}

// Narrowed beside the wheel, the card's title gives way to its timer, and the secret picture's words to its button, in
// every language: no text runs under another thing on the card, or shrinks below the look's smallest text.
TEST_F(DailyQuestsViewsTest, TheTitleAndTheSecretPicturesWordsKeepClearOfTheTimerAndTheButtonInEveryLanguage) {
    const auto card = Kit::View<DailyQuestsView>(Root);
    card->KeepWithin(820);
    card->SetTimeRemaining("11 h 56 min");
    card->SetStreakVisible(true);
    card->SetDailyStreakProgress(0);
    card->SetSecretMainView(false);
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        Loop::Frame();
        Layout::Refresh(*Root);
        for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
            if (label.Language != Localization::CurrentLanguageCode()) continue;
            ADD_FAILURE() << label.Name << " \"" << label.Text << "\" at " << label.FontSize << ", under "
                          << label.Covered;
        }
    }
    Localization::SetLanguage("English");
}

// On the win's lower carousel card, with a count, a tick and a padlock over the quests' captions and the week's track
// under them, in every language: the count stands inside its quest's top, the title and the track's line keep clear
// of the quests, the three quests stand apart by the gutters of the look's cards with their captions' letters well
// inside their edges, and no text is drawn below the look's smallest or runs into another.
TEST_F(DailyQuestsViewsTest, TheWinsCardGivesItsQuestsAndTheWeekRoomInEveryLanguage) {
    const auto card = Kit::View<DailyQuestsWinCard>(Root);
    const Handle<DailyQuestsView> quests = card->Quests;
    const auto config = New<DailyQuestConfig>();
    config->CompleteAnyLevelsTerm = "daily_quests.complete_any";
    config->UnlockArrowsTerm = "daily_quests.unlock_arrows";
    for (const auto [type, current] :
         {std::pair{DailyQuestType::CompleteAnyLevels, 1}, std::pair{DailyQuestType::UnlockArrows, 60}}) {
        const auto progress = New<DailyQuestProgress>();
        progress->Type = type;
        progress->Target = 60;
        progress->LastSeenCurrent = current;
        quests->AddQuest(progress, config);
    }
    quests->AddSecretLevelQuest();
    quests->SetTimeRemaining("11 h 56 min");
    quests->SetStreakVisible(true);
    quests->SetDailyStreakProgress(2);
    const auto labelOf = [&](const std::string& text) {
        for (const Handle<Label>& label : quests->Self().GetAllInChildren<Label>()) {
            if (label->Self().ActiveInHierarchy() && label->Text() == text) return label;
        }
        ADD_FAILURE() << "no \"" << text << "\" on the card";
        return Handle<Label>();
    };
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        quests->Translate();
        Loop::Frame();
        Layout::Refresh(*Root);
        const auto items = quests->Self().GetAllInChildren<DailyQuestItemView>();
        ASSERT_EQ(items.Count(), 3);
        const float tilesTop = items[0]->Self().WorldRect().Max().y;
        const float tilesFoot = items[0]->Self().WorldRect().Min.y;
        const float unit = Root->WorldRect().Width() / Root->Width();
        for (int i = 0; i + 1 < items.Count(); ++i) {
            EXPECT_GE(items[i + 1]->Self().WorldRect().Min.x - items[i]->Self().WorldRect().Max().x, 16 * unit)
                << "the gutter after quest " << i;
        }
        for (const Handle<DailyQuestItemView>& item : items) {
            const Rect quest = item->Self().WorldRect();
            const Rect letters = Landmark::ShownOf(item->BottomText().Self());
            EXPECT_GE(std::min(letters.Min.x - quest.Min.x, quest.Max().x - letters.Max().x), 10 * unit)
                << "\"" << item->BottomText().Text() << "\" from its quest's edges";
            // The count's place, where the tick and the padlock stand too.
            const Rect count = item->TopTextTransform().Parent()->WorldRect();
            EXPECT_GE(tilesTop - count.Max().y, 10) << "the count sits on the quest's top edge";
            EXPECT_LE(count.Min.y, item->BottomText().Self().WorldRect().Max().y + 4) << "count and caption keep close";
            // Count and caption stand in the middle of the quest's face, whether the caption takes one line or two.
            const float above = tilesTop - count.Max().y;
            const float below = letters.Min.y - (quest.Min.y + Theme::Lip * unit);
            EXPECT_NEAR(above, below, 8 * unit) << "\"" << item->BottomText().Text() << "\" in its quest";
        }
        EXPECT_GE(labelOf(Localization::Translate("daily_quests.title"))->Self().WorldRect().Min.y - tilesTop, 6)
            << "the title on the quests";
        const Handle<Label> week = labelOf(
            Localization::TranslateCount("daily_quests.streak_caption", DailyStreakProgressBarView::TotalProgress));
        ASSERT_TRUE(week);
        EXPECT_GE(tilesFoot - week->Self().WorldRect().Max().y, 6) << "the week's line under the quests";
        const Handle<Node> day = quests->Self().Find("Goal");
        ASSERT_TRUE(day);
        EXPECT_GE(week->Self().WorldRect().Min.y - day->WorldRect().Max().y, 8) << "the week's line clear of its days";
        EXPECT_GE(labelOf("3")->FittedFontSize(), 1.2f * Theme::LeastTextSize) << "the days' numbers read at a glance";
        for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
            if (label.Language != Localization::CurrentLanguageCode()) continue;
            ADD_FAILURE() << label.Name << " \"" << label.Text << "\" at " << label.FontSize << ", under "
                          << label.Covered;
        }
    }
    Localization::SetLanguage("English");
}

// Every quest's caption, in every language, reads at the look's smallest text or larger on the win's card and on the
// gallery's, there also when narrowed beside the wheel.
TEST_F(DailyQuestsViewsTest, EveryQuestsCaptionKeepsToTheSmallestTextInEveryLanguage) {
    OnEveryWindow([](const Handle<Node>& root, Vector2) {
        const auto config = New<DailyQuestConfig>();
        const auto fill = [&](DailyQuestsView& quests) {
            for (const int current : {1, 60}) {
                const auto progress = New<DailyQuestProgress>();
                progress->Type = DailyQuestType::CompleteAnyLevels;
                progress->Target = 60;
                progress->LastSeenCurrent = current;
                quests.AddQuest(progress, config);
            }
            quests.AddSecretLevelQuest();
            quests.SetTimeRemaining("11 h 56 min");
            quests.SetStreakVisible(true);
            quests.SetDailyStreakProgress(2);
        };
        const auto win = Kit::View<DailyQuestsWinCard>(root);
        fill(*win->Quests);
        {
            SCOPED_TRACE("the win's card");
            ExpectEveryCaptionAtTheSmallestTextOrMore(*root, *win->Quests, *config);
        }
        win->Self().Destroy();
        const auto gallery = Kit::View<DailyQuestsView>(root);
        fill(*gallery);
        for (const float room : {10000.0f, 820.0f}) {
            SCOPED_TRACE(testing::Message() << "the gallery's card within " << room);
            gallery->KeepWithin(room);
            ExpectEveryCaptionAtTheSmallestTextOrMore(*root, *gallery, *config);
        }
    });
}

// Three quests and the secret picture share the gallery's row and the win's: the quests of a first day, to win levels,
// to use hints and to free arrows, still caption each of the four at the look's smallest text in every language.
TEST_F(DailyQuestsViewsTest, FourInARowKeepTheirCaptionsAtTheSmallestTextInEveryLanguage) {
    OnEveryWindow([](const Handle<Node>& root, Vector2) {
        const Json shipped = Json::parse(AssetFiles::Read("DailyQuestConfig"));
        const auto config = New<DailyQuestConfig>();
        config->CompleteAnyLevelsTerm = shipped.at("CompleteAnyLevelsTerm").get<std::string>();
        config->UnlockArrowsTerm = shipped.at("UnlockArrowsTerm").get<std::string>();
        for (const Json& term : shipped.at("UseBoostersTerms")) config->UseBoostersTerms.Add(term.get<std::string>());
        const auto fill = [&](DailyQuestsView& quests) {
            for (const DailyQuestType type :
                 {DailyQuestType::CompleteAnyLevels, DailyQuestType::UseBooster, DailyQuestType::UnlockArrows}) {
                const auto progress = New<DailyQuestProgress>();
                progress->Type = type;
                progress->BoosterType = BoosterType::Hint;
                progress->Target = 2;
                quests.AddQuest(progress, config);
            }
            quests.AddSecretLevelQuest();
            quests.SetTimeRemaining("21 h 55 min");
            quests.SetStreakVisible(true);
            quests.SetDailyStreakProgress(0);
        };
        const auto expectCaptionsAtTheSmallestTextOrMore = [&](DailyQuestsView& quests) {
            fill(quests);
            for (const std::string& language : Localization::Languages()) {
                SCOPED_TRACE(language);
                Localization::SetLanguage(language);
                quests.Translate();
                Loop::Frame();
                Layout::Refresh(*root);
                for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize)) {
                    if (label.Language != Localization::CurrentLanguageCode()) continue;
                    ADD_FAILURE() << label.Name << " \"" << label.Text << "\" at " << label.FontSize << ", under "
                                  << label.Covered;
                }
            }
        };
        const auto win = Kit::View<DailyQuestsWinCard>(root);
        {
            SCOPED_TRACE("the win's card");
            expectCaptionsAtTheSmallestTextOrMore(*win->Quests);
        }
        win->Self().Destroy();
        SCOPED_TRACE("the gallery's card");
        expectCaptionsAtTheSmallestTextOrMore(*Kit::View<DailyQuestsView>(root));
        Localization::SetLanguage("English");
    });
}

}  // namespace
}  // namespace Code
