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
/// The least gap, in units, between what stands on a pill and its rim.
constexpr float RimClearance = 5;

/// The time to the next heart, as the hearts write it into the pill.
void ShowWait(EnergyPanelView& panel, int secondsLeft, int period) {
    panel.SetWait(secondsLeft, period);
    panel.SetTimer(NumberExtensions::ToTimer(secondsLeft));
}

/// How far `point` stands inside the round-ended face of `pill`, whose lip is `PillLip` of `unit`s; negative outside.
float InsideTheFace(Vector2 point, const Rect& pill, float unit) {
    const float lip = PillLip * unit;
    const float radius = (pill.Height() - lip) / 2;
    const float x = std::clamp(point.x, pill.Min.x + radius, pill.Max().x - radius);
    return radius - Length(point - Vector2(x, pill.Min.y + lip + radius));
}

/// The least of that for the corners of a box; or, for a picture, whose round shapes leave its box's corners empty, of
/// the box with its corners cut off.
float Clearance(const Rect& box, const Rect& pill, float unit, bool isPicture) {
    const float cut = isPicture ? 0.3f : 0;
    float least = pill.Height();
    for (const auto [x, y] : {std::pair{0.f, cut},
                              {cut, 0.f},
                              {1 - cut, 0.f},
                              {1.f, cut},
                              {1.f, 1 - cut},
                              {1 - cut, 1.f},
                              {cut, 1.f},
                              {0.f, 1 - cut}}) {
        least = std::min(least, InsideTheFace(box.Min + Vector2(x, y) * box.Size, pill, unit));
    }
    return least;
}

/// Where a label's letters stand: as wide as its text, at its alignment, and as tall as its digits.
Rect Ink(const Label& label) {
    constexpr float DigitHeight = 0.72f;
    const Rect rect = label.Self().WorldRect();
    const float unit = rect.Height() / label.Self().Height();
    const float scale = label.FittedFontSize() / label.FontSize;
    const Vector2 size(label.PreferredWidthOf(label.Text()) * scale * unit,
                       label.FittedFontSize() * DigitHeight * unit);
    const float free = rect.Width() - size.x;
    const float left = label.Alignment == TextAlign::Left ? 0 : label.Alignment == TextAlign::Right ? free : free / 2;
    return {{rect.Min.x + left, rect.Center().y - size.y / 2}, size};
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float Slack = 0.5f;
    return inner.Min.x >= outer.Min.x - Slack && inner.Min.y >= outer.Min.y - Slack &&
           inner.Max().x <= outer.Max().x + Slack && inner.Max().y <= outer.Max().y + Slack;
}

// The pill reads as a heart and a number: the count, the timer and the plus all lie inside it, at the size they were
// set in, which is no smaller than the look's smallest text, clear of its lip and of one another, and the timer and the
// plus show only while hearts are missing. Given room, they stand on one line, left to right; in a bar too narrow for
// that, the pill keeps its width and the time, written whole in every language, has a line of its own below the count.
TEST_F(EnergyPanelViewTest, ShowsEverythingInsideThePillAtItsOwnSize) {
    const auto panel = Kit::View<EnergyPanelView>(Root);
    for (const bool roomy : {false, true}) {
        panel->SetWidest(roomy ? 2000 : EnergyPanelView::Width);
        struct Case {
            int Energy;
            const char* Count;
            bool ShowsTimer;
        };
        // The longest the time to one heart gets within an hour, in each language's units: "59 min 59 s" in French.
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            const std::string whole = NumberExtensions::ToTimer(3599);
            // Full, the count says so where the room holds the word as well, and the word alone where it does not.
            const std::string full = roomy ? EnergyPanelView::FullText(5) : Localization::Translate("hearts.full");
            for (const Case& shown : {Case{5, full.c_str(), false}, Case{3, "3/5", true}, Case{0, "0/5", true}}) {
                SCOPED_TRACE(language + " " + shown.Count + (roomy ? " on one line" : " on two"));
                panel->SetProgress(shown.Energy, 5, shown.Energy > 0);
                ShowWait(*panel, 3599, 3600);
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
                // Nothing inside is cut square by a clip: the fill is cut to the pill's round ends.
                EXPECT_TRUE(panel->Self().GetAllInChildren<RectMask>().IsEmpty());
                // Nor does the plus stand over the timer, however long the time is written.
                for (const Inspector::CrampedLabel& label : Inspector::CrampedLabels(Theme::LeastTextSize))
                    EXPECT_EQ(label.Covered, "") << label.Text;
                const std::string count = shown.Count;
                const std::string& timer = whole;
                const std::vector<std::string> expected =
                    shown.ShowsTimer ? std::vector<std::string>{count, timer} : std::vector<std::string>{count};
                EXPECT_EQ(texts, expected);
                if (!shown.ShowsTimer) {
                    if (!roomy) EXPECT_EQ(pill.Width(), EnergyPanelView::Width);
                    continue;
                }

                Rect counted, time;
                for (const Handle<Label>& label : panel->Self().GetAllInChildren<Label>()) {
                    (label->Text() == timer ? time : counted) = label->Self().WorldRect();
                }
                const Rect plus = panel->Self().Find("Plus")->WorldRect();
                for (const auto& [one, other] : {std::pair{counted, time}, {counted, plus}, {time, plus}})
                    EXPECT_FALSE(one.Overlaps(other));
                if (roomy) {
                    EXPECT_LT(counted.Max().x, time.Min.x);
                    EXPECT_LT(time.Max().x, plus.Min.x);
                    EXPECT_NEAR(time.Center().y, counted.Center().y, 1);
                } else {
                    EXPECT_EQ(pill.Width(), EnergyPanelView::Width);
                    EXPECT_LE(time.Max().y, counted.Min.y);
                }
            }
        }
    }
    Localization::SetLanguage("English");
}

// The share of hearts held fills a slim gauge from the left in proportion: 17 of 25 that share of the way, none leaves
// it empty, full reaches the end. It is cut to its own round shape inside the pill, under the heart and the words, and
// stands clear of the letters' ink on one line and on two, so that its end never runs through the digits of the count
// or the time as the hearts run down.
TEST_F(EnergyPanelViewTest, AGaugeUnderTheWordsFillsWithTheShareOfHeartsHeld) {
    const auto panel = Kit::View<EnergyPanelView>(Root);
    Node& pill = panel->Self();
    for (const bool roomy : {false, true}) {
        panel->SetWidest(roomy ? 2000 : 280);
        for (const auto& [energy, share] : {std::pair{3, 0.12f}, {1, 0.04f}, {0, 0.0f}, {17, 0.68f}, {25, 1.0f}}) {
            SCOPED_TRACE(Format("{0}/25 {1}", energy, roomy ? "on one line" : "on two"));
            panel->SetProgress(energy, 25, energy > 0);
            ShowWait(*panel, 448, 600);
            Layout::Refresh(*Root);
            const Handle<Node> track = pill.Find("Track");
            const Rect gauge = track->WorldRect();
            const Handle<Node> fill = pill.Find("Fill");
            EXPECT_EQ(fill->ActiveInHierarchy(), energy > 0);
            EXPECT_TRUE(track->Get<Mask>());
            EXPECT_TRUE(Inside(gauge, pill.WorldRect()));
            EXPECT_LT(track->SiblingIndex(), panel->Icon()->SiblingIndex());
            EXPECT_GE(gauge.Min.x, panel->Icon()->WorldRect().Max().x - 0.5f);
            EXPECT_LE(gauge.Height(), 10) << "a gauge, not a background";
            for (const Handle<Label>& label : pill.GetAllInChildren<Label>()) {
                if (!label->Self().ActiveInHierarchy() || label->Text().empty()) continue;
                const Rect text = label->Self().WorldRect();
                // Clear of the letters' ink, which stands within the font's size about the label's middle.
                if (text.Center().y > gauge.Center().y) {
                    EXPECT_GE(text.Center().y - label->FontSize / 2, gauge.Max().y) << label->Text();
                } else {
                    EXPECT_LE(text.Center().y + label->FontSize / 2, gauge.Min.y) << label->Text();
                }
            }
            if (energy == 0) continue;
            const Rect filled = fill->WorldRect();
            EXPECT_NEAR(filled.Min.x, gauge.Min.x, 0.5f);
            EXPECT_NEAR(filled.Max().x, gauge.Min.x + share * gauge.Width(), 0.5f);
            EXPECT_NE(fill->Get<Image>()->Color, Theme::Red.Face) << "a stock of hearts is no danger";
        }
    }
}

// With tickets to show or without, in every language, the top bar keeps its own gap between its pills at every width,
// the hearts show their time whole, and on one line their heart and plus are the size of the tickets' and the coins';
// on two, their pill is no taller than the settings button beside it. The pill keeps its layout while the time counts
// down and the hearts come back: past 10:00 to 9:59 and from 9 hearts to 10, where the count and the time both gain a
// digit for a moment.
TEST_F(EnergyPanelViewTest, TheTopBarsPillsStandApartAndHoldTheirLayout) {
    for (const bool hasTickets : {true, false}) {
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            SCOPED_TRACE(language + (hasTickets ? " with tickets" : " without tickets"));
            OnEveryWindow([hasTickets](Handle<Node> root, Vector2) {
                const auto bar = Kit::View<TopPanelView>(root);
                bar->TicketsView->ToggleCanvas(hasTickets);
                EnergyPanelView& hearts = *bar->EnergyPanelView;
                struct Shape {
                    bool OneLine;
                    float Heart, Plus, Count;
                    bool operator==(const Shape&) const = default;
                };
                std::optional<Shape> first;
                for (const auto& [energy, seconds] : {std::pair{9, 1}, {10, 600}, {10, 599}, {9, 600}, {24, 5}}) {
                    SCOPED_TRACE(Format("{0}/25 with {1} s to go", energy, seconds));
                    hearts.SetProgress(energy, 25, true);
                    ShowWait(hearts, seconds, 600);
                    Loop::Frame();
                    Loop::Frame();
                    Layout::Refresh(*root);
                    // The bar's own gap, as between the tickets and the coins.
                    const float gap =
                        bar->CoinsView->Self().WorldRect().Min.x - bar->TicketsView->Self().WorldRect().Max().x;
                    std::vector<Rect> row{bar->SettingsButton->Self().WorldRect(), hearts.Self().WorldRect()};
                    if (hasTickets) row.push_back(bar->TicketsView->Self().WorldRect());
                    row.push_back(bar->CoinsView->Self().WorldRect());
                    for (std::size_t i = 1; i < row.size(); ++i) {
                        EXPECT_GE(row[i].Min.x - row[i - 1].Max().x, gap - 0.5f) << "after pill " << i - 1;
                    }

                    const Handle<Node> plus = hearts.Self().Find("Plus");
                    std::vector<Rect> labels;
                    for (const Handle<Label>& label : hearts.Self().GetAllInChildren<Label>()) {
                        EXPECT_TRUE(label->FitsItsRect()) << label->Text();
                        labels.push_back(label->Self().WorldRect());
                    }
                    ASSERT_EQ(labels.size(), 2u);
                    const Shape shape{std::abs(labels[0].Center().y - labels[1].Center().y) < 1,
                                      hearts.Icon()->WorldRect().Width(), plus->WorldRect().Width(),
                                      hearts.Self().GetAllInChildren<Label>()[0]->FontSize};
                    if (shape.OneLine) {
                        EXPECT_NEAR(shape.Heart, bar->CoinsView->IconTransform->WorldRect().Width(), 0.5f);
                        EXPECT_NEAR(shape.Plus, bar->CoinsView->Self().Find("Plus")->WorldRect().Width(), 0.5f);
                    } else {
                        EXPECT_LE(hearts.Self().WorldRect().Height(), bar->SettingsButton->Self().WorldRect().Height());
                    }
                    EXPECT_EQ(hearts.Self().GetAllInChildren<Label>()[1]->Text(), NumberExtensions::ToTimer(seconds));
                    // Every figure stands clear of the pill's rim, round ends and all, and of its neighbours.
                    const Rect pill = hearts.Self().WorldRect();
                    const float unit = pill.Height() / hearts.Self().Height();
                    const Rect heart = hearts.Icon()->WorldRect();
                    const Rect plusBox = plus->WorldRect();
                    std::vector<std::pair<std::string, Rect>> figures{{"heart", heart}, {"plus", plusBox}};
                    for (const Handle<Label>& label : hearts.Self().GetAllInChildren<Label>())
                        figures.emplace_back(label->Text(), Ink(*label));
                    for (const auto& [name, box] : figures) {
                        // The plus is round, and keeps its circle clear rather than its box.
                        const float clearance = name == "plus"
                                                    ? InsideTheFace(box.Center(), pill, unit) - box.Width() / 2
                                                    : Clearance(box, pill, unit, name == "heart");
                        EXPECT_GE(clearance, RimClearance * unit)
                            << name << (shape.OneLine ? " on one line" : " on two");
                    }
                    for (std::size_t i = 0; i < figures.size(); ++i) {
                        for (std::size_t j = i + 1; j < figures.size(); ++j)
                            EXPECT_FALSE(figures[i].second.Overlaps(figures[j].second))
                                << figures[i].first << " and " << figures[j].first;
                    }
                    if (!first) first = shape;
                    EXPECT_EQ(shape, *first);
                }
            });
        }
    }
    Localization::SetLanguage("English");
}

}  // namespace
}  // namespace Code
