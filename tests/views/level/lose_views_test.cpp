#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "support/ui_test.h"
#include "ui/kit/text_sprite_ids.h"
#include "views/level/lose/no_event_lives_views.h"
#include "views/level/lose/no_hearts_view.h"

namespace Code {
namespace {

using LoseViewsTest = UiTest;

std::string AdCaption(RestorePanelView& panel, bool priceActive, bool isTicket) {
    panel.SetButtonStates(priceActive, true);
    panel.SetAdIcon(isTicket);
    return panel.ADButton->Caption->Text();
}

// The ad button names what pays for the restore: an ad, or a ticket where the player holds one. The hearts' panel sets
// the ticket right after its caption and gives a lone ad button a caption of its own; the event panels set the ticket a
// space away and keep one caption.
TEST_F(LoseViewsTest, TheAdButtonsCaptionNamesTheAdOrTheTicketThatPays) {
    const std::string ticket = TextSpriteIds::GetSpriteText(TextSpriteID::Ticket) + "1";
    const std::string ad = TextSpriteIds::GetSpriteText(TextSpriteID::Ad) + " ";
    const std::string watch = Localization::Translate("lose.watch");
    const std::string onlyAd = Localization::Translate("lose.watch_only_ad");

    const auto hearts = Kit::View<NoHeartsView>(Root);
    EXPECT_EQ(AdCaption(*hearts, true, true), watch + ticket);
    EXPECT_EQ(AdCaption(*hearts, false, true), onlyAd + ticket);
    EXPECT_EQ(AdCaption(*hearts, true, false), ad + watch);
    EXPECT_EQ(AdCaption(*hearts, false, false), ad + onlyAd);

    for (const Handle<RestorePanelView> panel : {Handle<RestorePanelView>(Kit::View<NoEnergyView>(Root)),
                                                 Handle<RestorePanelView>(Kit::View<NoKeysView>(Root))}) {
        EXPECT_EQ(AdCaption(*panel, true, true), watch + " " + ticket);
        EXPECT_EQ(AdCaption(*panel, true, false), ad + watch);
        EXPECT_EQ(AdCaption(*panel, false, false), ad + watch);
    }
}

}  // namespace
}  // namespace Code
