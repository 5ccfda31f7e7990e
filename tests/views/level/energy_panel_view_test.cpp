#include "views/level/lose/energy_panel_view.h"

#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/inspector.h"
#include "engine/ui/masks.h"
#include "foundation/utils/number_extensions.h"
#include "support/ui_test.h"
#include "ui/bars/coins_bar_view.h"
#include "ui/bars/tickets_bar_view.h"
#include "ui/bars/top_panel_view.h"

namespace Code {
namespace {

using EnergyPanelViewTest = UiTest;

/// The thin lip of the kit's pills.
constexpr float PillLip = 6;

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float Slack = 0.5f;
    return inner.Min.x >= outer.Min.x - Slack && inner.Min.y >= outer.Min.y - Slack &&
           inner.Max().x <= outer.Max().x + Slack && inner.Max().y <= outer.Max().y + Slack;
}

// The pill reads as a heart and a number: the count, the timer and the plus all lie inside it, at the size they were
// set in, which is no smaller than the look's smallest text, clear of its lip and of one another, and the timer and the
// plus show only while hearts are missing.
TEST_F(EnergyPanelViewTest, ShowsEverythingInsideThePillAtItsOwnSize) {
    const auto panel = Kit::View<EnergyPanelView>(Root);
    struct Case {
        int Energy;
        const char* Count;
        bool ShowsTimer;
    };
    // The longest the time to one heart gets within an hour, in each language's units: "59 min 59 s" in French.
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        const std::string timer = NumberExtensions::ToTimer(3599);
        for (const Case& shown : {Case{5, "hearts.full", false}, Case{3, "3/5", true}, Case{0, "0/5", true}}) {
            SCOPED_TRACE(language + " " + shown.Count);
            panel->SetProgress(shown.Energy, 5, shown.Energy > 0);
            panel->SetTimer(timer);
            Loop::Frame();
            Layout::Refresh(*Root);

            const Rect pill = panel->Self().WorldRect();
            std::vector<std::string> texts;
            for (const Handle<Graphic>& graphic : panel->Self().GetAllInChildren<Graphic>()) {
                if (!graphic->Self().ActiveInHierarchy()) continue;
                EXPECT_TRUE(Inside(graphic->Self().WorldRect(), pill)) << graphic->Self().Name;
                if (const Handle<Label> label = graphic->Self().Get<Label>(); label && !label->Text().empty()) {
                    EXPECT_TRUE(label->FitsItsRect()) << label->Text();
                    EXPECT_EQ(label->FittedFontSize(), label->FontSize) << label->Text();
                    EXPECT_GE(label->FontSize, Theme::Caption.Size)
                        << label->Text() << " is no smaller than the look's text";
                    texts.push_back(label->Text());
                    // Its letters stand on the pill's face, above its lip.
                    EXPECT_GE(label->Self().WorldRect().Min.y, pill.Min.y + PillLip - 0.5f) << label->Text();
                }
            }
            // Nothing inside is cut square by a clip: the fill ends round, as the pill does.
            EXPECT_TRUE(panel->Self().GetAllInChildren<RectMask>().IsEmpty());
            // Nor does the plus stand over the timer, however long the time is written.
            for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize))
                EXPECT_EQ(label.Covered, "") << label.Text;
            const std::string count = Localization::Translate(shown.Count);
            const std::vector<std::string> expected =
                shown.ShowsTimer ? std::vector<std::string>{count, timer} : std::vector<std::string>{count};
            EXPECT_EQ(texts, expected);
        }
    }
    Localization::SetLanguage("English");
}

// With tickets to show, the top bar still fits its buttons and pills side by side at every width.
TEST_F(EnergyPanelViewTest, TheTopBarsPillsStandApart) {
    OnEveryWindow([](Handle<Node> root, Vector2) {
        const auto bar = Kit::View<TopPanelView>(root);
        bar->EnergyPanelView->SetProgress(3, 5, true);
        bar->EnergyPanelView->SetTimer("29m 59s");
        Loop::Frame();
        Layout::Refresh(*root);
        const std::vector<Rect> row{bar->SettingsButton->Self().WorldRect(), bar->EnergyPanelView->Self().WorldRect(),
                                    bar->TicketsView->Self().WorldRect(), bar->CoinsView->Self().WorldRect()};
        for (std::size_t i = 1; i < row.size(); ++i) EXPECT_LT(row[i - 1].Max().x, row[i].Min.x) << i;
    });
}

}  // namespace
}  // namespace Code
