#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <regex>
#include <set>

#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "foundation/injection/container.h"
#include "foundation/injection/scene_object_container.h"
#include "meta/gallery/gallery_view.h"
#include "play/event_play_test.h"
#include "ui/bars/tab_main_button.h"
#include "ui/kit/theme.h"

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
        Do("prepare 60");
        Relaunch();
        DismissPopups();
    }

    /// Reaches a screen. A tab or a sub-tab already on show takes no touch.
    void Visit(const std::vector<std::string>& presses) {
        for (const std::string& button : presses) {
            const bool isTab = button.starts_with("TabMainButton/") || button.starts_with("BadgesButtonView/");
            if (!isTab || CanPress(button)) Press(button);
            Do("wait 1.5");
        }
    }

    /// What the screen shows, with the clocks' figures left out, since they move on.
    std::vector<std::string> Texts(bool inTheGallery) {
        std::vector<std::string> texts = Do("screen")["texts"];
        if (inTheGallery) WithTheWholeCarousel(texts);
        for (std::string& text : texts) text = std::regex_replace(text, Figures, "#");
        return texts;
    }
    std::vector<std::string> TextsOf(const std::string& tab) {
        Visit({"TabMainButton/" + tab});
        return Texts(tab == "Gallery");
    }

    /// The gallery's carousel turns by itself: in place of the cards on show, the texts of all its cards.
    static void WithTheWholeCarousel(std::vector<std::string>& texts) {
        const auto gallery =
            Code::Container::Current()->Resolve<Code::SceneObjectContainer>()->TryGetObject<Code::GalleryView>();
        if (!gallery) return;
        for (const Engine::Handle<Engine::Label>& label : gallery->WidgetContent->GetAllInChildren<Engine::Label>()) {
            if (!label->Self().ActiveInHierarchy() || !label->Enabled()) continue;
            const std::string text = Engine::StripMarkup(label->Text());
            if (text.empty()) continue;
            if (const auto shown = std::ranges::find(texts, text); shown != texts.end()) texts.erase(shown);
            texts.push_back(text);
        }
    }

    /// Chooses a language in the settings over the screen on show, as a player would, by the screen's own gear.
    void ChooseInTheSettings(const std::string& ownName) {
        std::string gear;
        const Json screen = Do("screen");
        for (const Json& button : screen["buttons"]) {
            if (button["name"].get<std::string>().ends_with("/Settings")) gear = button["name"];
        }
        ASSERT_FALSE(gear.empty());
        Press(gear);
        Press("SettingsView/Language");
        Press(ownName);
        Press("SettingsLanguageView/Close");
        Press("SettingsView/Close");
        Do("wait 1.5");
    }

    const std::regex Figures{"[0-9]+"};
};

// Each language is chosen over another screen, so that every language is switched to once; each choice costs a launch.
TEST_F(LanguagesTest, AChoiceInTheSettingsTranslatesTheScreenBehindThemAsARestartInThatLanguageWould) {
    const std::pair<std::vector<std::string>, const char*> choices[] = {
        {{"TabMainButton/Gallery"}, "Deutsch"},
        {{"TabMainButton/Calendar"}, "Español"},
        {{"TabMainButton/Stories", "BadgesButtonView/Stories"}, "Français"},
        {{"TabMainButton/Stories", "BadgesButtonView/Collections", "CollectionsItemView/Collection"}, "Português"},
        {{"TabMainButton/Rewards"}, "Русский"},
    };
    for (const auto& [presses, language] : choices) {
        SCOPED_TRACE(language);
        const bool inTheGallery = presses.back() == "TabMainButton/Gallery";
        Visit(presses);
        const std::vector<std::string> before = Texts(inTheGallery);
        ChooseInTheSettings(language);
        const std::vector<std::string> switched = Texts(inTheGallery);
        ASSERT_THAT(switched, Not(UnorderedElementsAreArray(before)));
        Relaunch();
        DismissPopups();
        Visit(presses);
        EXPECT_THAT(Texts(inTheGallery), UnorderedElementsAreArray(switched));
    }
}

// The countdowns behind the settings, the daily card's and the priced pictures' in the gallery and the offer icons'
// in a level, have the chosen language's units in the frame the choice is made, rather than from their next tick.
TEST_F(LanguagesTest, TheCountdownsBehindTheSettingsTakeTheChosenUnitsAtOnce) {
    const std::regex countdown{"[0-9]+.*[^0-9 ]"};
    const auto countdowns = [&] {
        std::multiset<std::string> shown;
        for (const std::string& text : Do("screen")["texts"].get<std::vector<std::string>>()) {
            if (std::regex_match(text, countdown)) shown.insert(std::regex_replace(text, Figures, "#"));
        }
        return shown;
    };
    const struct {
        bool InALevel;
        const char* Gear;
        const char* Language;
    } screens[] = {{false, "TopPanelView/Settings", "Deutsch"},
                   {true, "InGameOverlayTopPanelView/Settings", "Русский"}};
    KeepOnly({"UniversalTreasureChest", "golden_meadow", "PassHoneyBundle"});
    Relaunch();
    DismissPopups();
    for (const auto& [inALevel, gear, language] : screens) {
        SCOPED_TRACE(gear);
        if (inALevel) {
            Press("GalleryView/Play");
            Do("wait 3");
        }
        const std::multiset<std::string> before = countdowns();
        ASSERT_FALSE(before.empty());
        Press(gear);
        Press("SettingsView/Language");
        Press(language);
        const std::multiset<std::string> chosen = countdowns();
        EXPECT_NE(chosen, before);
        Do("wait 1.5");
        EXPECT_EQ(countdowns(), chosen);
        Press("SettingsLanguageView/Close");
        Press("SettingsView/Close");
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
        // Once the window has grown to its size.
        Driver().Wait(1);
        EXPECT_THAT(Do("cramped")["cramped"], IsEmpty()) << "settings";
        Press("SettingsView/Close");
    }
}

// A tab's caption is the title of the screen it opens, whichever of its sub-tabs shows, in every language.
TEST_F(LanguagesTest, EveryTabsCaptionIsTheTitleOfItsScreen) {
    const std::vector<std::vector<std::string>> screens = {
        {"TabMainButton/Calendar"},
        {"TabMainButton/Stories", "BadgesButtonView/Stories"},
        {"TabMainButton/Stories", "BadgesButtonView/Collections"},
        {"TabMainButton/MyWorks"},
        {"TabMainButton/Rewards"},
    };
    for (const std::string& language : Engine::Localization::Languages()) {
        Engine::Localization::SetLanguage(language);
        for (const std::vector<std::string>& presses : screens) {
            Visit(presses);
            const std::string name = presses.front().substr(presses.front().find('/') + 1);
            std::vector<std::string> captions;
            std::vector<std::string> titles;
            for (const auto& label : Engine::Node::World().GetAllInChildren<Engine::Label>()) {
                const Engine::Handle<Engine::Canvas> canvas = Engine::Canvas::Above(label->Self());
                if (!label->Self().ActiveInHierarchy() || !label->Enabled() || !canvas || !canvas->Enabled()) continue;
                if (Engine::CanvasWalk::AlphaAbove(label->Self()) <= 0) continue;
                bool onTheTab = false;
                for (Engine::Handle<Engine::Node> up = label->Self().Parent(); up && !onTheTab; up = up->Parent()) {
                    onTheTab = up->Name == name && up->Parent() && up->Parent()->Get<Code::TabMainButton>();
                }
                // The calendar's page carries its month in the caption's size.
                if (onTheTab && label->FontSize == Code::Theme::Caption.Size && label->Self().Name != "Month")
                    captions.push_back(label->Text());
                if (label->FontSize == Code::Theme::Title.Size && !label->Text().empty())
                    titles.push_back(label->Text());
            }
            ASSERT_EQ(captions.size(), 1u) << presses.front();
            const std::string& caption = captions.front();
            EXPECT_THAT(titles, testing::Contains(caption)) << language << ": " << presses.back();
        }
    }
}

/// A first launch, before the player has chosen a language.
class FirstLaunchTest : public PlayTest {
protected:
    ~FirstLaunchTest() override {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    }
};

// The first of LC_ALL, LC_MESSAGES and LANG that is set names the language, as the C library has it.
TEST_F(FirstLaunchTest, TakesTheSystemsLanguageWhenTheGameHasIt) {
    const std::array<const char*, 4> cases[] = {
        {"", "", "de_DE.UTF-8", "de"},
        {"", "", "es_MX.UTF-8", "es"},
        {"", "", "fr_CA", "fr"},
        {"", "", "pt_BR.UTF-8", "pt"},
        {"", "", "ru_RU.UTF-8", "ru"},
        {"", "", "en_GB.UTF-8", "en"},
        {"", "", "fi_FI.UTF-8", "en"},
        {"", "", "C.UTF-8", "en"},
        {"ru_RU.UTF-8", "", "de_DE.UTF-8", "ru"},
        {"", "es_ES.UTF-8", "fr_FR.UTF-8", "es"},
    };
    for (const auto& [all, messages, lang, expected] : cases) {
        SCOPED_TRACE(std::string(all) + "|" + messages + "|" + lang);
        setenv("LC_ALL", all, 1);
        setenv("LC_MESSAGES", messages, 1);
        setenv("LANG", lang, 1);
        Restart();
        Do("wait 1");
        EXPECT_EQ(Engine::Localization::CurrentLanguageCode(), expected);
    }
}

}  // namespace
