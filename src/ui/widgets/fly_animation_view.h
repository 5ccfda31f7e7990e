#pragma once

#include "engine/render/sprite.h"
#include "ui/view.h"

namespace Code {

/// The small picture of a reward on its way to a counter.
class FlyAnimationView : public Behaviour {
public:
    Handle<Node> RectTransform;

    void Build(const Sprite& sprite = {}, float size = 96);
    void SetImage(const Sprite& sprite);

private:
    Handle<Image> _image;
};

}  // namespace Code
