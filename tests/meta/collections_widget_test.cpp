/*
 * Checks that a widget already on show rewrites its locked notice when the language changes, with
 * no second call to set it.
 */
#include "meta/collections/collections_widget.h"

#include "engine/text/localization.h"
#include "support/ui_test.h"

namespace Code {
namespace {

using CollectionsWidgetTest = UiTest;

TEST_F(CollectionsWidgetTest, ItsLockedTextFollowsALanguageChosenWhileItShows) {
    const auto widget = Kit::View<CollectionsWidget>(Root);
    widget->Setup("fun_fair", "t.collection", 6, {}, {}, 0, true);
    widget->SetLockedText(8);
    const auto shows = [&](const std::string& text) {
        const auto labels = widget->Self().GetAllInChildren<Label>();
        return labels.Any([&](const Handle<Label>& label) { return label->Text() == text; });
    };
    // Translates anew at each call, so it gives the wording of the language set at that moment.
    const auto locked = [] { return Localization::Translate("collection_event.locked", {{"complete_levels", "8"}}); };
    const std::string english = locked();
    EXPECT_TRUE(shows(english));

    Localization::SetLanguage("German");
    // Were both wordings equal, the check below would pass on stale English text.
    EXPECT_NE(locked(), english);
    EXPECT_TRUE(shows(locked()));
    Localization::SetLanguage("English");
}

}  // namespace
}  // namespace Code
