/*
 * Shows a paint bucket button face with a tag below it. Two independent states drive it:
 * SetIconState colours the bucket and shows the cancel mark, while SetDescriptionState switches
 * the tag between lock and text. SetPosition also makes the view visible again after Hide or
 * FadeOut.
 */
#include "views/level/palette/bucket_view.h"

#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(BucketView);

void BucketView::Build() {
    const auto bucket = Kit::Place(this).Size(160);
    _canvasGroup = bucket.With<CanvasGroup>();
    _card = Kit::Card(bucket, Theme::Blue).Fill();
    _icon = Kit::Icon(bucket, "glyph/paint-bucket-fill").AtY(12);
    _cancelMark = Kit::Icon(bucket, "glyph/x-circle-fill", 56, Theme::Red).Right(-12).Top(-12).Hidden();
    const auto tag = Kit::Badge(bucket, {}, Theme::Paper, 56).Bottom(-24);
    _caption = tag->Caption;
    _lockIcon = Kit::Icon(tag, "glyph/lock-fill", 36, Theme::Quiet).At(0, 0).Hidden();
}

void BucketView::SetText(std::string_view text) {
    _caption->SetText(text);
}

void BucketView::SetPosition(Vector2 position) {
    // Moves the node half its size left and up from the point. At a world size of 2 by 2, the
    // point (5, 3) puts the node at (4, 4).
    Self().SetPosition(position + Self().WorldRect().Size * Vector2(-0.5f, 0.5f));
    // A fade that is still running would pull the alpha back to 0 after the next line.
    _canvasTween.Kill();
    _canvasGroup->Alpha = 1;
}

void BucketView::Hide() {
    _canvasGroup->Alpha = 0;
}

void BucketView::FadeOut(float duration) {
    _canvasTween = Tweens::Fade(_canvasGroup, 0, duration);
}

void BucketView::SetIconState(BucketViewState viewState) {
    const bool isLocked = viewState == BucketViewState::Locked;
    _card->SetTone(isLocked ? Theme::Muted : Theme::Blue);
    _icon->Color = isLocked ? Theme::Line : Theme::White;
    _cancelMark->SetActive(viewState == BucketViewState::Selected);
}

void BucketView::SetDescriptionState(BucketLockState bucketLockState) {
    // Lock and caption share the tag, so just one of them is active at a time.
    _lockIcon->SetActive(bucketLockState == BucketLockState::Locked);
    _caption->SetActive(bucketLockState != BucketLockState::Locked);
}

}  // namespace Code
