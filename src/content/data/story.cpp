/*
 * Supplies the start offsets of appearing layers and the authoring checks on a story's appearance
 * timing and layer order.
 */
#include "content/data/story.h"

namespace Code {

// The entries keep the order of `AppearDirection`: `FromLeft` has the value 1 and so picks {-1,
// 0}.
const List<Vector2> StoryAppear::Deltas{{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};

List<StoryAppearData> Story::DefaultAppearData() {
    return {{AppearDirection::FromLeft, Ease::OutBack, 0, 0.5f},
            {AppearDirection::FromLeft, Ease::OutBack, 0.3f, 0.5f}};
}

void Story::ValidateAppearData() {
    if (AppearData.Count() != LayerCount - 1) AppearData = DefaultAppearData();
}

bool Story::SetOrder(std::string& message) const {
    // The set drops duplicates: Top, Top, Bottom leaves 2 values out of 3, so the check fails.
    HashSet<LevelSortOrder> orders;
    orders.AddRange(LevelsOrder.Values());
    const bool distinct = orders.Count() == LevelsOrder.Count();
    message = distinct ? "" : "Same level orders";
    return distinct;
}

}  // namespace Code
