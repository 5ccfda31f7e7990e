#include "content/configs/heart_restore.h"
#include "content/data/no_hearts_offer_data.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "foundation/utils/number_extensions.h"
#include "playerdata/goods/goods.h"
#include "shop/offers/no_hearts_offer_views.h"
#include "support/ui_test.h"
#include "ui/kit/text_sprite_ids.h"
#include "views/level/lose/no_event_lives_views.h"
#include "views/level/lose/no_hearts_restart_view.h"
#include "views/level/lose/no_hearts_view.h"
#include "views/level/lose/timer_mode_timeout_view.h"

namespace Code {
namespace {

using LoseViewsTest = UiTest;

// Each language with each of `amounts`.
std::vector<std::pair<std::string, float>> LanguagesBy(std::initializer_list<float> amounts) {
    std::vector<std::pair<std::string, float>> cases;
    for (const std::string& language : Localization::Languages()) {
        for (const float amount : amounts) cases.emplace_back(language, amount);
    }
    return cases;
}

std::string AdCaption(RestorePanelView& panel, bool priceActive, bool isTicket) {
    panel.SetButtonStates(priceActive, true);
    panel.SetAdIcon(isTicket);
    return panel.ADButton->Caption->Text();
}

// The bundle's title and the tag beside it that says what a purchase does stay clear of each other in every language.
TEST_F(LoseViewsTest, TheOffersTitleGivesWayToItsTag) {
    NoHeartsOfferData offer;
    offer.Title = "no_hearts_offer_second_wind";
    offer.Price = "second_wind";
    offer.Currency = New<Coins>(100);
    const auto card = Kit::View<NoHeartsOfferCurrencyView>(Root);
    card->Setup(offer, {}, 3, 0, true);
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        Layout::Refresh(*Root);
        const Node& tag = card->Self().GetInChildren<NoHeartsBubbleOfferView>()->Self();
        const Label* title = nullptr;
        for (const auto& label : card->Self().GetAllInChildren<Label>()) {
            if (label->Text() == Localization::Translate(offer.Title)) title = &*label;
        }
        ASSERT_TRUE(title) << language;
        EXPECT_LE(title->Self().WorldRect().Max().x, tag.WorldRect().Min.x) << language;
        EXPECT_TRUE(title->FitsItsRect()) << language;
    }
    Localization::SetLanguage("English");
}

// The restart question's buttons read as large in every language as in English: a long word for the restart would
// shrink both captions, which share one size.
TEST_F(LoseViewsTest, TheRestartQuestionsButtonsReadAsLargeInEveryLanguage) {
    const auto view = Kit::View<NoHeartsRestartView>(Root);
    view->Self().SetActive(true);
    const auto shown = [&](const std::string& language, bool goesHome) {
        Localization::SetLanguage(language);
        view->SetBottomText(goesHome);
        Layout::Refresh(*Root);
        Loop::Frame();
        Layout::Refresh(*Root);
        return view->Self().Find("Restart")->GetInChildren<Label>()->FittedFontSize();
    };
    for (const bool goesHome : {false, true}) {
        const float english = shown("English", goesHome);
        for (const std::string& language : Localization::Languages()) {
            EXPECT_GE(shown(language, goesHome), 0.95f * english) << language << (goesHome ? ", home" : "");
        }
    }
    Localization::SetLanguage("English");
}

// The restart question says what is lost at the window's body size in every language, for a picture and for a Lines
// level, whose words are longer: a line too long for one row takes a second rather than shrinking, and stays clear of
// the buttons below it.
TEST_F(LoseViewsTest, TheRestartQuestionsWordsWrapAtTheBodySizeInEveryLanguage) {
    const auto view = Kit::View<NoHeartsRestartView>(Root);
    view->Self().SetActive(true);
    const Node& buttons = *view->Self().Find("Restart")->Parent();
    for (const bool losesPicture : {true, false}) {
        view->SetLosesPicture(losesPicture);
        for (const std::string& language : Localization::Languages()) {
            SCOPED_TRACE(language + (losesPicture ? "" : ", lines"));
            Localization::SetLanguage(language);
            Layout::Refresh(*Root);
            Loop::Frame();
            Layout::Refresh(*Root);
            const Label* words = nullptr;
            for (const auto& label : view->Self().GetAllInChildren<Label>()) {
                if (label->Term().starts_with("restart.description")) words = &*label;
            }
            ASSERT_TRUE(words);
            EXPECT_EQ(words->FittedFontSize(), Theme::Body.Size);
            EXPECT_TRUE(words->FitsItsRect());
            EXPECT_GE(words->Self().WorldRect().Min.y, buttons.WorldRect().Max().y - 1);
        }
    }
    Localization::SetLanguage("English");
}

// A cup's line on the restart question, with as many points as a large level gives, reads at its row's size in every
// language: a longer wording would shrink it below the lines beside it.
TEST_F(LoseViewsTest, TheCupsRestartLineReadsAtItsFullSizeInEveryLanguage) {
    const auto view = Kit::View<NoHeartsRestartView>(Root);
    view->Self().SetActive(true);
    const std::string stake = Format("15{0}", TextSpriteIds::GetSpriteText(TextSpriteID::TournamentPoint));
    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        view->SetAdditionalDescriptions({Format(Localization::Translate("tournament.restart_level"), stake)});
        Layout::Refresh(*Root);
        Loop::Frame();
        Layout::Refresh(*Root);
        const auto row = view->Self().GetInChildren<RestartDescriptionTp>();
        ASSERT_TRUE(row);
        EXPECT_GE(row->Text->FittedFontSize(), 0.97f * row->Text->FontSize) << row->Text->Text();
    }
    Localization::SetLanguage("English");
}

// What more time buys reads as one thing, and once: the added seconds hang on the clock's foot, and the timer cells
// stand in one centred strip below it, their count beside the words on one line that say what they are, clear of the
// description in every language, also once the panel has given up height for the offer under it. Neither button
// repeats the seconds.
TEST_F(LoseViewsTest, TheTimeOutsGainsHangOnTheClockAndTheCellsStandInOneStripBelow) {
    const auto panel = Kit::View<TimerModeTimeoutView>(Root);
    panel->SetAddTime(45);
    panel->SetTimers(3);
    panel->SetButtonStates(true, true);
    const auto labelWith = [&](const std::string& text) {
        for (const auto& label : panel->Self().GetAllInChildren<Label>()) {
            if (label->Text() == text && label->Self().ActiveInHierarchy()) return label;
        }
        return Handle<Label>();
    };
    const auto countOf = [&](const std::string& text) {
        return std::ranges::count_if(panel->Self().GetAllInChildren<Label>(), [&text](const auto& label) {
            return label->Text().find(text) != std::string::npos && label->Self().ActiveInHierarchy();
        });
    };
    for (const auto& [language, shorter] : LanguagesBy({0, 60, 1000})) {
        SCOPED_TRACE(language + ", shortened by " + std::to_string(int(shorter)));
        Localization::SetLanguage(language);
        panel->SetAddTime(45);
        panel->Shorten(0);
        panel->Shorten(shorter);
        Layout::Refresh(*Root);
        const std::string time = "+" + NumberExtensions::ToTimerShortest(45);
        const Handle<Label> seconds = labelWith(time);
        const Handle<Label> timers = labelWith("x3");
        const Handle<Label> named = labelWith(Localization::Translate("lose.time.timers"));
        const Handle<Label> description = labelWith(Localization::Translate("lose.time.description"));
        ASSERT_TRUE(seconds && timers && named && description);
        const Rect badge = seconds->Self().Parent()->WorldRect();
        const Rect clock = seconds->Self().Parent()->Parent()->WorldRect();
        const Rect content = panel->DisableGo->WorldRect();
        // The badge sits on the disc's lower edge, under its middle.
        EXPECT_LT(badge.Min.y, clock.Min.y);
        EXPECT_GT(badge.Max().y, clock.Min.y);
        EXPECT_NEAR(badge.Center().x, clock.Center().x, 1);
        // The strip: below the badge, count and words on one line, centred, above the description.
        const Rect count = timers->Self().Parent()->WorldRect();
        const Rect words = named->Self().WorldRect();
        for (const Rect& part : {count, words}) {
            EXPECT_LT(part.Max().y, badge.Min.y);
            EXPECT_GT(part.Min.y, description->Self().WorldRect().Max().y);
        }
        EXPECT_LT(count.Max().x, words.Min.x);
        EXPECT_GT(words.Max().y, count.Min.y);
        EXPECT_LT(words.Min.y, count.Max().y);
        EXPECT_NEAR((count.Min.x + words.Max().x) / 2, content.Center().x, 0.02f * content.Size.x);
        EXPECT_TRUE(named->FitsItsRect());
        // Read at a glance: at the size of the words above it, on a second line rather than shrunk.
        EXPECT_FLOAT_EQ(named->FittedFontSize(), Theme::Strong.Size);
        EXPECT_LT(named->PreferredHeight(), Label::HeightOfLines(3, named->FontSize) - 1) << "on two lines at most";
        EXPECT_EQ(countOf(time), 1) << "the seconds show once";
        EXPECT_GE(content.Min.x, panel->Self().WorldRect().Min.x);
        EXPECT_LE(words.Max().x, content.Max().x);
    }
    Localization::SetLanguage("English");
    // Without cells the strip leaves.
    panel->SetTimers(0);
    EXPECT_FALSE(labelWith("x3"));
    EXPECT_FALSE(labelWith(Localization::Translate("lose.time.timers")));
}

// Every lose panel's two buttons carry a tag of what they give, the hearts' and the event lives' alike; the time-out's
// seconds show once, on its clock, above both.
TEST_F(LoseViewsTest, EveryLosePanelsButtonsTagWhatTheyGive) {
    const auto hearts = Kit::View<NoHeartsView>(Root);
    hearts->SetAdRestoreAmount(3);
    hearts->SetPriceRestoreAmount(3, "50");
    const auto energy = Kit::View<NoEnergyView>(Root);
    energy->SetAdRestoreAmount(HeartRestoreType::OneHeart);
    energy->SetPriceRestoreAmount(HeartRestoreType::AllHearts, "50");
    const struct {
        Handle<RestorePanelView> Panel;
        std::string Watch, Price;
    } cases[] = {{hearts, "+3", "+3"}, {energy, "+1", "MAX"}};
    for (const auto& [panel, watch, price] : cases) {
        panel->SetButtonStates(true, true);
        Layout::Refresh(*Root);
        const auto tagged = [](const Node& button, const std::string& text) {
            for (const auto& label : button.GetAllInChildren<Label>()) {
                if (label->Text() == text && label->Self().ActiveInHierarchy()) return true;
            }
            return false;
        };
        EXPECT_TRUE(tagged(panel->ADButton->Self(), watch)) << panel->Self().Name << " watch";
        EXPECT_TRUE(tagged(*panel->Self().Find("Price"), price)) << panel->Self().Name << " price";
    }
}

// The ad button names what pays for the restore: an ad, or a ticket where the player holds one. The hearts' panel sets
// the ticket right after its caption and gives a lone ad button a caption of its own, and the time-out panel sets it
// right after its caption too; the event panels set the ticket a space away and keep one caption.
TEST_F(LoseViewsTest, TheAdButtonsCaptionNamesTheAdOrTheTicketThatPays) {
    const std::string ticket = TextSpriteIds::Amount(TextSpriteID::Ticket, 1);
    const std::string ad = TextSpriteIds::GetSpriteText(TextSpriteID::Ad) + "\u00A0";
    const std::string watch = Localization::Translate("lose.watch");
    const std::string onlyAd = Localization::Translate("lose.watch_only_ad");

    const auto hearts = Kit::View<NoHeartsView>(Root);
    EXPECT_EQ(AdCaption(*hearts, true, true), watch + ticket);
    EXPECT_EQ(AdCaption(*hearts, false, true), onlyAd + ticket);
    EXPECT_EQ(AdCaption(*hearts, true, false), ad + watch);
    EXPECT_EQ(AdCaption(*hearts, false, false), ad + onlyAd);
    EXPECT_EQ(AdCaption(*Kit::View<TimerModeTimeoutView>(Root), true, true), watch + ticket);

    for (const Handle<RestorePanelView> panel : {Handle<RestorePanelView>(Kit::View<NoEnergyView>(Root)),
                                                 Handle<RestorePanelView>(Kit::View<NoKeysView>(Root))}) {
        EXPECT_EQ(AdCaption(*panel, true, true), watch + " " + ticket);
        EXPECT_EQ(AdCaption(*panel, true, false), ad + watch);
        EXPECT_EQ(AdCaption(*panel, false, false), ad + watch);
    }
}

}  // namespace
}  // namespace Code
