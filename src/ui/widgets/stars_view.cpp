/*
 * Shows a star count in a pill, whose caption `Build` keeps for `SetStars` to rewrite.
 */
#include "ui/widgets/stars_view.h"

#include "ui/kit/kit.h"

namespace Code {

void StarsView::Build() {
    _starsText = Kit::Pill(Kit::Place(this).Size(250, 100), "emoji/star", "0").Fill()->Caption;
}

void StarsView::SetStars(int stars) {
    _starsText->SetText(ToString(stars));
}

}  // namespace Code
