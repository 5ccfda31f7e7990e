#include <gmock/gmock.h>

#include <ctime>
#include <regex>

#include "engine/text/localization.h"
#include "play/event_play_test.h"

namespace {

using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAreArray;

/// A player of the middle of the game in the menu, in English to begin with, at noon today: the calendar has months
/// around the day of the bake only.
class LanguagesTest : public EventPlayTest {
protected:
    void SetUp() override {
        KeepOnly({});
        const std::int64_t now = std::time(nullptr);
        Options.Now = now - now % SecondsPerDay + SecondsPerDay / 2;
        Do("prepare 40");
        Relaunch();
        DismissPopups();
    }

    /// What the menu shows on that tab, with the clocks' figures left out, since they move on.
    std::vector<std::string> TextsOf(const std::string& tab) {
        // The tab on show takes no touch.
        if (CanPress("TabMainButton/" + tab)) Press("TabMainButton/" + tab);
        Do("wait 1.5");
        std::vector<std::string> texts = Do("screen")["texts"];
        for (std::string& text : texts) text = std::regex_replace(text, Figures, "#");
        return texts;
    }

    /// Chooses a language in the settings over the tab on show, as a player would.
    void ChooseInTheSettings(const std::string& ownName) {
        Press("TopPanelView/Settings");
        Press("SettingsView/Language");
        Press(ownName);
        Press("SettingsLanguageView/Close");
        Press("SettingsView/Close");
        Do("wait 1.5");
    }

    const std::regex Figures{"[0-9]+"};
};

// Each language is chosen over another tab, so that every tab and every language is switched to once. The gallery's
// carousel turns by itself, so that the gallery would not show the same texts twice.
TEST_F(LanguagesTest, AChoiceInTheSettingsTranslatesTheTabBehindThemAsARestartInThatLanguageWould) {
    const std::pair<const char*, const char*> choices[] = {
        {"Calendar", "Deutsch"},  {"Stories", "Español"},  {"MyWorks", "Français"},
        {"Rewards", "Português"}, {"Calendar", "Русский"},
    };
    for (const auto& [tab, language] : choices) {
        SCOPED_TRACE(language);
        const std::vector<std::string> before = TextsOf(tab);
        ChooseInTheSettings(language);
        const std::vector<std::string> switched = TextsOf(tab);
        ASSERT_THAT(switched, Not(UnorderedElementsAreArray(before)));
        Relaunch();
        DismissPopups();
        EXPECT_THAT(TextsOf(tab), UnorderedElementsAreArray(switched));
    }
}

// The check tries a label's term in every other language where its place does not depend on its text, and the
// labels that are given texts are seen in their own language.
TEST_F(LanguagesTest, EveryLabelOfTheMenuFitsAtAReadableSizeInEveryLanguage) {
    for (const std::string& language : Engine::Localization::Languages()) {
        SCOPED_TRACE(language);
        Engine::Localization::SetLanguage(language);
        for (const char* tab : {"Gallery", "Calendar", "Stories", "MyWorks", "Rewards"}) {
            TextsOf(tab);
            EXPECT_THAT(Do("cramped")["cramped"], IsEmpty()) << tab;
        }
        // The last medals lie below the fold.
        Do("drag 225 800 225 200");
        Do("wait 1");
        EXPECT_THAT(Do("cramped")["cramped"], IsEmpty()) << "the last medals";
        Press("TopPanelView/Settings");
        EXPECT_THAT(Do("cramped")["cramped"], IsEmpty()) << "settings";
        Press("SettingsView/Close");
    }
}

}  // namespace
