#pragma once

#include "engine/tween/tween.h"
#include "ui/view.h"

namespace Code {

enum class BucketViewState { Locked, Available, Selected };
enum class BucketLockState { Locked, HasBuckets, ResourcePrice, AdPrice };

/// A paint bucket, above a tag with its lock, count or price.
class BucketView : public Behaviour {
public:
    void Build();
    void SetText(std::string_view text);
    /// Puts its bottom right corner at a point of the world.
    void SetPosition(Vector2 position);
    void Hide();
    void FadeOut(float duration);
    void SetIconState(BucketViewState viewState);
    void SetDescriptionState(BucketLockState bucketLockState);

private:
    Handle<Kit::Plate> _card;
    Handle<Image> _icon;
    Handle<Node> _cancelMark;
    Handle<Label> _caption;
    Handle<Node> _lockIcon;
    Handle<CanvasGroup> _canvasGroup;
    Tween _canvasTween;
};

}  // namespace Code
