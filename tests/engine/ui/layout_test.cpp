/*
 * Checks how rows, columns and the root area size and place their children. Each test builds nodes
 * under Root, runs a frame so that the layout settles, and only then compares the measured sizes
 * and places with sums worked out from the padding, gaps and fixed sizes it gave.
 */
#include "support/ui_test.h"

namespace Code {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, NestedGroupsSettleInOneFrame) {
    const auto panel = Kit::Column(Root, 10).Width(600).Padding(50, 20);
    const auto row = Kit::Row(panel, 20);
    Kit::Group(row).Size(80, 30);
    const auto words = Kit::Paragraph(row, "These words need more than one line of the row");
    Kit::Group(panel).Hidden();
    const auto last = Kit::Group(panel).Size(100, 40);
    Loop::Frame();

    // What the padding, the fixed group and one gap leave of the row: 600 - 100 - 80 - 20 = 400.
    EXPECT_FLOAT_EQ(words.Root->Width(), 600 - 2 * 50 - 80 - 20);
    EXPECT_GT(words->LineCount(), 1);
    EXPECT_EQ(words->FittedFontSize(), words->FontSize);
    // The hidden group adds neither height nor a second gap of 10, so only the row and the last
    // group count between the paddings.
    EXPECT_FLOAT_EQ(panel.Root->Height(), 20 + words->PreferredHeight() + 10 + 40 + 20);
    EXPECT_FLOAT_EQ(last.Root->WorldRect().Min.y, panel.Root->WorldRect().Min.y + 20);
}

TEST_F(LayoutTest, ChildrenKeepAnimatedPlacesUntilSomethingChanges) {
    const auto row = Kit::Row(Root, 0).Aligned(Kit::Align::Left);
    const auto first = Kit::Group(row);
    Loop::Frame();
    // Moved behind the layout's back, the child stays put through a frame in which nothing
    // changed; the sibling added below makes the row place it anew.
    first.Root->SetAnchoredX(333);
    Loop::Frame();
    EXPECT_EQ(first.Root->AnchoredPosition().x, 333);

    Kit::Group(row);
    Loop::Frame();
    EXPECT_EQ(first.Root->AnchoredPosition().x, 50);
}

TEST_F(LayoutTest, TheReferenceAreaFitsEveryScreen) {
    for (const Vector2Int size : {Vector2Int(450, 1100), Vector2Int(450, 974), Vector2Int(750, 1000)}) {
        Screen::SetWindowSize(size.x, size.y);
        Loop::Frame();
        // One side fits exactly and the other has room to spare. At 450 x 1100 the scale is 450 /
        // 1125 = 0.4, so the height is 1100 / 0.4 = 2750, 314 more than needed.
        const Vector2 spare = Root->Size() - Vector2(1125, 2436);
        EXPECT_NEAR(std::min(spare.x, spare.y), 0, 0.01f);
        EXPECT_LT(Distance(Root->WorldRect().Max(), Screen::Size()), 0.01f);
    }
}

TEST_F(LayoutTest, LabelsThatHugTheirTextShareARowTooShortForThemAndShrinkTheirText) {
    const struct {
        float Width;
        bool Hugs;
        bool Shrinks;
    } cases[] = {{1000, false, false}, {300, false, true}, {300, true, false}};
    // At 300 wide, the icon, gaps and padding leave the labels 300 - 60 - 40 - 20 = 180. A hugging
    // row never gets the width, which then only labels the trace.
    for (const auto& [width, hugs, shrinks] : cases) {
        SCOPED_TRACE(testing::Message() << width << (hugs ? ", hugging" : ""));
        const auto row = Kit::Row(Root, 20).Height(100).Padding(10, 10);
        if (hugs)
            row.HugWidth();
        else
            row.Width(width);
        const auto icon = Kit::Group(row).Size(60, 60);
        const auto name = Kit::Text(row, "Rather a long name");
        const auto count = Kit::Text(row, "100/100");
        Loop::Frame();

        const float wanted = name->PreferredWidth() + count->PreferredWidth();
        const float used = icon.Root->Width() + name.Root->Width() + count.Root->Width() + 2 * 20 + 2 * 10;
        if (shrinks) {
            EXPECT_NEAR(used, width, 0.5f) << "the row keeps its length";
            // Both labels give up width in the same proportion, so neither is squeezed for the
            // other's sake.
            EXPECT_NEAR(name.Root->Width() / count.Root->Width(), name->PreferredWidth() / count->PreferredWidth(),
                        0.01f);
            EXPECT_LT(name->FittedFontSize(), name->FontSize);
            EXPECT_LT(count->FittedFontSize(), count->FontSize);
        } else {
            EXPECT_FLOAT_EQ(name.Root->Width() + count.Root->Width(), wanted);
            EXPECT_EQ(name->FittedFontSize(), name->FontSize);
        }
        EXPECT_GE(icon.Root->WorldRect().Min.x, row.Root->WorldRect().Min.x);
        EXPECT_LE(count.Root->WorldRect().Max().x, row.Root->WorldRect().Max().x + 0.5f);
        row.Root->Destroy();
    }
}

}  // namespace
}  // namespace Code
