#include "meta/gallery/cards/daily_level_widget.h"

#include "engine/text/localization.h"
#include "support/ui_test.h"

namespace Code {
namespace {

using DailyLevelWidgetTest = UiTest;

// The card waits hidden for its owner. Its lock notice is as tall as its lines in every language, and no taller
// than the lock.
TEST_F(DailyLevelWidgetTest, ItWaitsHiddenAndItsLockNoticeFitsItsLines) {
    const auto widget = Kit::View<DailyLevelWidget>(Root);
    EXPECT_FALSE(widget->Self().ActiveSelf());
    widget->Self().SetActive(true);

    widget->SetLevelsCondition(4);
    const auto notice = [&] {
        const std::string text = Localization::TranslateCount("daily_card.locked", 4);
        return widget->Self().GetAllInChildren<Label>().FindOr(
            [&](const Handle<Label>& label) { return label->Text() == text; });
    };
    for (const char* language : {"English", "German", "French", "Spanish", "Portuguese", "Russian"}) {
        Localization::SetLanguage(language);
        ASSERT_TRUE(notice()) << language;
        EXPECT_FLOAT_EQ(notice()->Self().Size().y, std::min(notice()->PreferredHeight(), 170.f)) << language;
        EXPECT_LT(notice()->Self().Size().y, 170) << language;
    }
    Localization::SetLanguage("English");
}

}  // namespace
}  // namespace Code
