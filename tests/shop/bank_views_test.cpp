#include "engine/text/localization.h"
#include "engine/ui/layout.h"
#include "shop/bank/bank_rewarded_coins_view.h"
#include "support/ui_test.h"

namespace Code {
namespace {

using BankViewsTest = UiTest;

// The free coins' button speaks at a small button's size in every language and on every window, as its neighbour's
// words do: a longer word does not shrink it below the card's other words.
TEST_F(BankViewsTest, TheFreeCoinsButtonSpeaksAtOneSizeInEveryLanguage) {
    const std::string language = Localization::CurrentLanguage();
    OnEveryWindow([](Handle<Node> root, Vector2) {
        BankRewardedCoinsView& card = *Kit::View<BankRewardedCoinsView>(root);
        card.SetActiveReadyState(true);
        for (const std::string& shown : Localization::Languages()) {
            Localization::SetLanguage(shown);
            Loop::Frame();
            Layout::Refresh(*root);
            const Label& caption = *card.Button->Caption;
            SCOPED_TRACE(shown + ": " + caption.Text());
            EXPECT_EQ(caption.FontSize, Theme::Strong.Size);
            EXPECT_EQ(caption.FittedFontSize(), caption.FontSize);
        }
    });
    Localization::SetLanguage(language);
}

}  // namespace
}  // namespace Code
