#include "content/configs/game_difficulty_config.h"
#include "engine/text/localization.h"
#include "foundation/utils/number_extensions.h"
#include "meta/gallery/gallery_item_view.h"
#include "playerdata/goods/goods.h"
#include "support/ui_test.h"
#include "views/events/premium_priced_event_panel_view.h"

namespace Code {
namespace {

using GalleryItemMarksTest = UiTest;

// A premium level's card under a price holds its difficulty, its news, the crown, the price's time and the price,
// each in its own place: in every language and at either difficulty's length no two of them overlap, all stay on the
// card, and the crown gives way where a long word would reach it.
TEST_F(GalleryItemMarksTest, APricedCardsMarksStandApartInEveryLanguage) {
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const char* term : {"difficulty_hard", "difficulty_very_hard"}) {
            SCOPED_TRACE(testing::Message() << language << ", " << term);
            const auto card = Kit::View<GalleryItemView>(Root);
            card->TogglePremium(true);
            LevelDifficultyData difficulty;
            difficulty.Visible = true;
            difficulty.Term = term;
            difficulty.Color = Theme::Gold.Face;
            card->SetDifficulty(difficulty);
            card->SetIsNewState(true);
            const auto panel = Kit::View<PremiumPricedEventPanelView>(card->Transform());
            panel->SetCoins(1200);
            panel->UpdateTimer(NumberExtensions::ToTimer(23 * 3600 + 59 * 60));
            card->SetEventPanel(panel, New<Coins>(1200));
            Layout::Refresh(*Root);
            Loop::Frame();

            const Rect inside = card->Self().WorldRect();
            std::vector<std::pair<std::string, Rect>> marks;
            for (const Handle<Kit::Plate>& plate : card->Self().GetAllInChildren<Kit::Plate>()) {
                const Node& node = plate->Self();
                if (node.ActiveInHierarchy()) marks.emplace_back(node.Name, node.WorldRect());
            }
            const Handle<Node> crown = panel->Self().Find("Crown");
            if (crown && crown->ActiveInHierarchy()) marks.emplace_back("Crown", crown->WorldRect());
            EXPECT_GE(marks.size(), 4u) << "the difficulty, the news, the time and the price";
            for (size_t i = 0; i < marks.size(); ++i) {
                const Rect& mark = marks[i].second;
                EXPECT_TRUE(inside.Contains(mark.Min) && inside.Contains(mark.Max())) << marks[i].first;
                for (size_t j = i + 1; j < marks.size(); ++j) {
                    EXPECT_FALSE(mark.Overlaps(marks[j].second)) << marks[i].first << " | " << marks[j].first;
                }
            }
            card->Self().Destroy();
        }
    }
    Localization::SetLanguage("English");
}

}  // namespace
}  // namespace Code
