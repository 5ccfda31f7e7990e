#include "support/ui_test.h"
#include "views/events/tiles_rush/tiles_rush_main_view.h"

namespace Code {
namespace {

using TilesRushViewsTest = UiTest;

TEST_F(TilesRushViewsTest, TheDescriptionShrinksIntoTheRoomAboveItsBarHoweverLongItIs) {
    const auto view = Kit::View<TilesRushMainView>(Root);
    Handle<Label> description;
    for (const Handle<Label>& label : view->Self().GetAllInChildren<Label>()) {
        if (label->Wraps) description = label;
    }
    ASSERT_TRUE(description);
    const Handle<Kit::ProgressBar> bar = view->Self().GetInChildren<Kit::ProgressBar>();
    ASSERT_TRUE(bar);

    for (const int words : {3, 40}) {
        std::string text;
        for (int i = 0; i < words; ++i) text += "Goldene ";
        description->SetText(text);
        Layout::Refresh(view->Self());
        EXPECT_GT(description->Self().WorldRect().Min.y, bar->Self().WorldRect().Max().y) << words << " words";
        EXPECT_EQ(description->FittedFontSize() < description->FontSize, (words > 3)) << words << " words";
    }
}

}  // namespace
}  // namespace Code
