#include "meta/rewards/event_badge_windows.h"

#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "support/ui_test.h"

namespace Code {
namespace {

using EventBadgeWindowsTest = UiTest;

// The day a badge was won reads in figures in the order of the player's language, not the same order everywhere.
TEST_F(EventBadgeWindowsTest, ABadgesDayIsWrittenAsItsLanguageWritesADate) {
    constexpr int ThirdOfJanuary = 1'798'977'600;  // 2027-01-03 12:00 UTC
    const struct {
        const char* Language;
        const char* Date;
    } cases[] = {{"English", "1/3/2027"}, {"German", "03.01.2027"}, {"French", "03/01/2027"}};
    for (const auto& test : cases) {
        Localization::SetLanguage(test.Language);
        const auto view = Kit::View<EventBadgeView>(Root);
        view->Show({}, "rewards_tab.badge_won", ThirdOfJanuary);
        Loop::Run(0.5f);
        const auto labels = view->Self().GetAllInChildren<Label>();
        EXPECT_TRUE(labels.Any([&](const Handle<Label>& label) { return label->Text() == test.Date; }))
            << test.Language;
        view->Self().Destroy();
    }
    Localization::SetLanguage("English");
}

}  // namespace
}  // namespace Code
