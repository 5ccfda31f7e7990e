/*
 * Lays out a node of the given size, filled by one picture whose sprite can be swapped later.
 */
#include "ui/widgets/fly_animation_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(FlyAnimationView);

void FlyAnimationView::Build(const Sprite& sprite, float size) {
    RectTransform = Kit::Place(this).Size(size);
    _image = Kit::Icon(this, sprite).Fill();
}

void FlyAnimationView::SetImage(const Sprite& sprite) {
    _image->Sprite = sprite;
}

}  // namespace Code
