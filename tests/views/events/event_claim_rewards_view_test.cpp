#include "views/events/event_claim_rewards_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/ui/layout.h"
#include "events/common/common_event_data.h"
#include "support/ui_test.h"
#include "ui/kit/theme.h"

namespace Code {
namespace {

using EventClaimRewardsViewTest = UiTest;

bool ShowsText(const EventClaimRewardsView& view, std::string_view text) {
    const List<Handle<Label>> labels = view.Self().GetAllInChildren<Label>();
    // An event's name is marked to keep its words on one line, which reads as its words.
    return std::ranges::any_of(labels, [&](const Handle<Label>& label) { return StripMarkup(label->Text()) == text; });
}

// The title names the ended event in the language chosen while the window shows, and a later event without a title
// leaves it as it was.
TEST_F(EventClaimRewardsViewTest, TheTitleFollowsTheLanguageAndAnUntitledEventKeepsIt) {
    Localization::AddTerms("en", {{"event.ended", "{0} has ended"}, {"reef.title", "Coral Reef"}});
    Localization::AddTerms("de", {{"event.ended", "{0} ist vorbei"}, {"reef.title", "Korallenriff"}});
    EventClaimRewardsView& view = Template<EventClaimRewardsView>::Default().Instantiate(Root);
    CommonEventData reef;
    reef.TitleTerm = "reef.title";
    view.Setup(reef, {});
    EXPECT_TRUE(ShowsText(view, "Coral Reef has ended"));

    Localization::SetLanguage("German");
    EXPECT_TRUE(ShowsText(view, "Korallenriff ist vorbei"));
    view.Setup(CommonEventData{}, {});
    EXPECT_TRUE(ShowsText(view, "Korallenriff ist vorbei"));
    Localization::SetLanguage("English");
}

// "<event> is over" is a long title in some languages: it takes a second line rather than being set smaller than the
// English one, and the popup grows to hold it; but no further, so that a two-word name is not split across lines.
TEST_F(EventClaimRewardsViewTest, ALongTitleTakesASecondLineRatherThanShrinking) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        EventClaimRewardsView& view = Template<EventClaimRewardsView>::Default().Instantiate(root);
        Handle<Label> title;
        for (const Handle<Label>& label : view.Self().GetAllInChildren<Label>()) {
            if (!title && label->FontSize == Theme::Title.Size) title = label;
        }
        ASSERT_TRUE(title);
        int wrapped = 0;
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            for (const char* term : {"coral_reef.title", "safari_secrets.title", "tangle_trail.title", "digging.title",
                                     "golden_meadow.title", "sunny_islands.title", "book.hidden_garden.title",
                                     "tournament.title", "leagues.title"}) {
                CommonEventData data;
                data.TitleTerm = term;
                view.Setup(data, {});
                Layout::Refresh(view.Self());
                SCOPED_TRACE(language + ": " + title->Text());
                EXPECT_TRUE(title->FitsItsRect());
                EXPECT_GE(title->FittedFontSize(), 0.9f * Theme::Title.Size - 0.5f);
                // A name that a line holds is not split: the title takes two lines at most. French and Russian bind
                // the words after the name to it, and still break a name there.
                const bool bindsTheTail = language == "French" || language == "Russian";
                if (!bindsTheTail && title->PreferredWidthOf(Localization::Translate(term)) <= title->Self().Width()) {
                    EXPECT_LE(title->LineCount(), 2);
                }
                if (title->LineCount() > 1) ++wrapped;
            }
        }
        EXPECT_GT(wrapped, 0) << "some title is long enough to need two lines";
        Localization::SetLanguage("English");
        view.Self().Destroy();
    });
}

}  // namespace
}  // namespace Code
