#include "engine/text/localization.h"
#include "engine/ui/inspector.h"
#include "engine/ui/layout.h"
#include "support/ui_test.h"
#include "views/events/quests/daily_quests_view.h"

namespace Code {
namespace {

using DailyQuestsViewsTest = UiTest;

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

}  // namespace
}  // namespace Code
