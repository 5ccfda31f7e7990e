/*
 * Provides the overlay's carriers for flying cards and a caption that pops in, waits and leaves.
 * The caption has two nodes: an outer fader, which holds the alpha and is switched on and off, and
 * the badge inside it, which is placed, scaled and moved. Build must run first, since the other
 * caption methods use both.
 */
#include "meta/gallery/gallery_row_animation_view.h"

#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

/// How far the caption rises as it leaves.
constexpr float CaptionRise = 40;
constexpr float CaptionHeight = 88;
constexpr float CaptionWidest = 900;

}  // namespace

REGISTER_TEMPLATE(GalleryRowItem);
REGISTER_TEMPLATE(GalleryRowAnimationView);

void GalleryRowAnimationView::Build() {
    const auto layer = Kit::Layer(this, Layers::Bubbles).Fill();
    const auto caption = Kit::Fader(layer, "Caption");
    _caption = caption;
    // The pivot puts the given point 0.7 of the way up the badge, so most of it hangs below that
    // point.
    const auto badge =
        Kit::Badge(caption, "gallery_rows.caption", Theme::Blue, CaptionHeight).At(0, 0).Pivot(0.5f, 0.7f);
    Kit::KeepBadgeWithin(*badge, CaptionWidest);
    _badge = badge;
    _caption->Alpha = 0;
    _caption->Self().SetActive(false);
}

Handle<GalleryRowItem> GalleryRowAnimationView::GetFlyItem() {
    return ObjectPool::CreatePoolAndSpawn<GalleryRowItem>(Self());
}

void GalleryRowAnimationView::ShowCaption(Vector2 rowTop, float leaveAt) {
    Node& badge = _badge->Self();
    // A fade-out left from an earlier call would otherwise switch off the new caption.
    Tweens::Kill(_caption->Self());
    Tweens::Kill(badge);
    // Over the cards that fly, whose carriers came after it.
    _caption->Self().SetAsLastSibling();
    _caption->Self().SetActive(true);
    _caption->Alpha = 0;
    badge.SetPosition(rowTop);
    badge.SetLocalScale(0.6f);
    // Read after the world position is set, so that the rise starts from the row.
    const Vector2 place = badge.AnchoredPosition();
    Tweens::Fade(_caption, 1, CaptionIn);
    Tweens::Scale(badge, 1, CaptionIn).SetEase(Ease::OutBack);
    Tweens::AnchorMove(badge, place + Vector2(0, CaptionRise), CaptionOut).SetDelay(leaveAt).SetEase(Ease::InQuad);
    // `leaveAt` should be no less than CaptionIn, or both fades drive the alpha at once.
    Tweens::Fade(_caption, 0, CaptionOut).SetDelay(leaveAt).OnComplete(_caption, [caption = _caption] {
        caption->Self().SetActive(false);
    });
}

bool GalleryRowAnimationView::ShowsCaption() const {
    return _caption->Self().ActiveInHierarchy() && _caption->Alpha > 0;
}

Handle<Node> GalleryRowAnimationView::Caption() const {
    return _badge->Self();
}

// A pooled overlay comes back with no caption left over from its last removal.
void GalleryRowAnimationView::OnDisable() {
    Tweens::Kill(_caption->Self());
    Tweens::Kill(_badge->Self());
    // Set by hand, as the fade-out that would hide the caption may have been cut off.
    _caption->Alpha = 0;
    _caption->Self().SetActive(false);
}

}  // namespace Code
