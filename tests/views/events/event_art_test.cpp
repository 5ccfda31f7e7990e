#include "views/events/event_art.h"

#include <gtest/gtest.h>

#include "events/event_theme.h"

using namespace Code;

namespace {

TEST(EventArtTest, ArtCoversItsMaskAtTheLeastScaleThatDoesFromWhereItStands) {
    struct Case {
        Vector2 Art;
        float Scale;
        Vector2 Position;
        float Expected;
    };
    const Vector2 mask{200, 100};
    for (const Case& c : {
             Case{{200, 100}, 1, {0, 0}, 1},          // fits exactly
             Case{{200, 100}, 1.5f, {0, 0}, 1.5f},    // larger than it needs: kept
             Case{{200, 100}, 0.5f, {0, 0}, 1},       // too small: grown to cover
             Case{{200, 100}, 1, {20, 0}, 1.2f},      // moved aside: grown so that the far edge stays covered
             Case{{100, 100}, 1, {0, -25}, 2},        // the wider of the two needs wins
             Case{{200, 100}, 1.5f, {40, 10}, 1.5f},  // moved, but still covering at its own scale
         }) {
        SCOPED_TRACE(testing::Message() << c.Art.x << "x" << c.Art.y << " at " << c.Position.x << "," << c.Position.y);
        EXPECT_FLOAT_EQ(EventArt::CoverScale(c.Art, mask, {.ScaleFactor = c.Scale, .Position = c.Position}),
                        c.Expected);
    }
}

}  // namespace
