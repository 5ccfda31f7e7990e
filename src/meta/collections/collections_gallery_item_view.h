#pragma once

#include "ui/view.h"

namespace Code {

/// One level's card in a collection.
// UNFINISHED: the view itself; LevelWinAnimationController flies a won picture to it
class CollectionsGalleryItemView : public Behaviour {
public:
    Handle<Node> LevelIconRect;

    void ShowCompletionLast() {}
};

}  // namespace Code
