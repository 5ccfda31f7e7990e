/*
 * Checks that a badge draws as a silhouette until it is won, and that hiding its title does not
 * lose the title's text.
 */
#include "meta/badges/badge_view.h"

#include "support/ui_test.h"

namespace Code {
namespace {

using BadgeViewTest = UiTest;

TEST_F(BadgeViewTest, ABadgeIsAShapeUntilWonAndKeepsItsTitleWhenShownAgainWithoutOne) {
    const auto badge = Kit::View<BadgeView>(Root);
    badge->SetSpriteState(false);
    EXPECT_EQ(badge->Picture()->Material.Shader, Shader::Silhouette);
    badge->SetSpriteState(true);
    EXPECT_EQ(badge->Picture()->Material, Material());

    EXPECT_FALSE(badge->Title()->Self().ActiveSelf());
    badge->SetTitle(true, "tabs.gallery");
    badge->SetTitle(false, {});
    EXPECT_FALSE(badge->Title()->Self().ActiveSelf());
    // The empty term leaves "tabs.gallery" in place, so showing the title brings its earlier words
    // back.
    badge->SetTitle(true, {});
    EXPECT_TRUE(badge->Title()->Self().ActiveSelf());
    EXPECT_EQ(badge->Title()->Term(), "tabs.gallery");
}

}  // namespace
}  // namespace Code
