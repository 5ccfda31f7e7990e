#include "states/level/win/level_win_animation_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/loop.h"
#include "levels/data/level_data.h"
#include "meta/calendar/day_cell_view.h"
#include "meta/collections/collections_gallery_item_view.h"
#include "meta/gallery/gallery_item_view.h"
#include "meta/gallery/row_data.h"
#include "views/level/win/level_image_win_view.h"

namespace Code {
namespace {

/// The time that the screen of finished works takes to get out of the way.
constexpr float DelayFromWorks = 0.5f;

/// A card's covered picture is gone by the time this share of it lies under a won picture flying onto it, ...
constexpr float GoneWhenCovered = 1 / 3.f;
/// ... or this long after that picture first reaches it, and fades no faster than over this long, unless a long frame
/// carries the flight on faster: the fade keeps pace with the flight, and is over as the picture lands.
constexpr float GivingWaySeconds = 0.08f;

Handle<GalleryItemView> FindItem(const List<RowData>& rows, const std::string& levelId) {
    for (const RowData& row : rows) {
        for (const Handle<GalleryItemView>& item : row.Views) {
            if (item && item->LevelData && item->LevelData->id == levelId) return item;
        }
    }
    return nullptr;
}

/// How much of `picture` `cover` hides, from 0 to 1.
float CoveredShare(const Rect& picture, const Rect& cover) {
    const Vector2 overlap = glm::max(glm::min(picture.Max(), cover.Max()) - glm::max(picture.Min, cover.Min), 0.f);
    const float area = picture.Width() * picture.Height();
    return area > 0 ? std::min(1.f, overlap.x * overlap.y / area) : 1.f;
}

}  // namespace

REGISTER_SERVICE(LevelWinAnimationController);

void LevelWinAnimationController::SetCompletedLevel(const std::string& levelId, Handle<LevelImageWinView> view,
                                                    LevelType type, bool isEnteredFromWorks) {
    _completedLevelId = levelId;
    _levelImageWinView = view;
    _completedLevelType = type;
    _isEnteredFromWorks = isEnteredFromWorks;
}

std::string LevelWinAnimationController::TakeCompletedLevel(LevelType type) {
    return _completedLevelType == type && _levelImageWinView ? std::exchange(_completedLevelId, {}) : "";
}

Promise<> LevelWinAnimationController::ShowGalleryAnimation(const List<RowData>& rows) {
    const std::string levelId = TakeCompletedLevel(LevelType::Main);
    return levelId.empty() ? Promise<>::Resolved() : FlyToGalleryItem(FindItem(rows, levelId), levelId);
}

// The card's covered picture shrinks in sight and gives way as the won one comes over it, so that the two are never
// seen side by side; the won one lands at the card's picture's own size, and the card's, as large under it, uncovers
// and springs as the won one fades into it.
Promise<> LevelWinAnimationController::FlyToGalleryItem(Handle<GalleryItemView> item, std::string levelId) {
    if (!item) co_return _levelImageWinView->SetActive(false);
    // A card that scrolls away is given to another level, or none, and the picture flies to it no longer; nor to the
    // same card that has meanwhile been let go and given this level afresh, which shows the level won already.
    const int generation = item->Generation;
    const auto isOnCard = [item, levelId, generation] {
        return item && item->Generation == generation && item->LevelData && item->LevelData->id == levelId;
    };

    if (_isEnteredFromWorks) co_await Tweens::DelayedCall(this, DelayFromWorks);
    if (!isOnCard()) co_return _levelImageWinView->SetActive(false);
    item->ShowCompletionAnimFirst();
    item->KeepTagsClearOfLanding(_levelImageWinView->RectTransform());
    const Handle<Node> flier = _levelImageWinView->RectTransform();
    // The covered picture stays whole, and is seen to shrink, until the won picture's box first reaches it, which for
    // a card close under it may be before it sets off; from then on it fades, never faster than over a few frames, so
    // that it is seen to go rather than blink out, and is gone within those frames, so that a picture that fills
    // little of its box, or comes in from the side, never shows beside the grey one.
    float sinceContact = -1;
    float flownAtContact = 0;
    float gone = 0;
    const auto giveWay = [item, flier, isOnCard, sinceContact, flownAtContact, gone](float share) mutable {
        if (!item || !flier || !isOnCard()) return;
        const float covered = CoveredShare(item->LevelIconRect->WorldRect(), flier->WorldRect());
        if (sinceContact < 0 && covered <= 0) return;
        // A long frame, as the menu's cards load, counts as an ordinary one, so that it never blinks the picture out;
        // but the flight goes on at its own pace across it, and the fade keeps up with it, so that the picture has
        // gone by the time the won one lands.
        const float step = std::min(Time::DeltaTime(), Loop::FrameSeconds);
        if (sinceContact < 0) flownAtContact = share;
        sinceContact = sinceContact < 0 ? 0 : sinceContact + step;
        const float target = std::max(covered / GoneWhenCovered, sinceContact / GivingWaySeconds);
        // The share of the rest of its way that the won picture has come since it first reached the card.
        const float flown = flownAtContact < 1 ? (share - flownAtContact) / (1 - flownAtContact) : 1;
        gone = std::clamp(std::max(flown, std::min(target, gone + step / GivingWaySeconds)), 0.f, 1.f);
        const float left = 1 - gone;
        item->SetPictureAlpha(left * left);
    };
    co_await Land(item->LevelIconRect, 0.6f, 0.5f, isOnCard, giveWay);
    float last = 0;
    if (isOnCard()) {
        item->TakeLandedPicture();
        last = item->ShowCompletionAnimLast().Duration();
        co_await FadeInto(item->LevelIconRect, GalleryItemView::UncoverSeconds, isOnCard);
    }
    _levelImageWinView->SetActive(false);
    if (isOnCard()) item->KeepTagsClearOfLanding(nullptr);
    // Waited out by the clock, since a card that scrolls away stops its animation.
    co_await Tweens::DelayedCall(this, std::max(0.0f, last - GalleryItemView::UncoverSeconds));
}

Promise<> LevelWinAnimationController::ShowCalendarAnimation() {
    if (TakeCompletedLevel(LevelType::Calendar).empty()) co_return;
    const Handle<DayCellView> day = _dayCellAnimateView;
    if (!day) co_return _levelImageWinView->SetActive(false);

    co_await FlyTo(day->IconRect, 0.5f + (_isEnteredFromWorks ? DelayFromWorks : 0), 0.4f);
    if (day) day->ShowCompletionLastPart();
}

Promise<> LevelWinAnimationController::ShowCollectionAnimation() {
    if (TakeCompletedLevel(LevelType::Collections).empty()) co_return;
    const Handle<CollectionsGalleryItemView> card = _collectionsGalleryItemView;
    if (!card) co_return _levelImageWinView->SetActive(false);

    _levelImageWinView->SetMaskState(true);
    co_await FlyTo(card->LevelIconRect, 0.5f, 0.6f);
    if (card) card->ShowCompletionLast();
}

Promise<> LevelWinAnimationController::FlyTo(Handle<Node> icon, float delay, float duration) {
    co_await Land(icon, delay, duration);
    _levelImageWinView->SetActive(false);
}

Promise<> LevelWinAnimationController::Land(Handle<Node> icon, float delay, float duration, Function<bool()> isOn,
                                            Action<float> step) {
    // The step also runs while the picture waits to set off, since a card close under it may lie beneath it already.
    if (step) {
        co_await Tweens::Value(this, 0.f, 0.f, delay, [step](float) { step(0); });
    } else {
        co_await Tweens::DelayedCall(this, delay);
    }
    if (!icon) co_return;
    const Handle<LevelImageWinView> view = _levelImageWinView;
    const Handle<Node> picture = view->RectTransform();
    const Vector2 from = picture->Position();
    const Vector2 fromSize = picture->SizeDelta();
    // Aimed afresh on every frame, so that it meets the icon where the list under it has meanwhile put it.
    co_await Tweens::Value(this, 0.f, 1.f, duration, [=](float share) {
        if (!picture) return;
        // A card that is lost on the way, or whose picture is, is no place to stop over.
        if (!icon || (isOn && !isOn())) return view->SetActive(false);
        // In the units of the picture's place, which the menu's and the win screen's canvases may scale apart.
        const Vector2 across = icon->Parent()->WorldScale() / picture->Parent()->WorldScale();
        picture->SetSizeDelta(Lerp(fromSize, icon->Size() * across, share));
        picture->SetPosition(Lerp(from, icon->WorldRect().Center(), share));
        if (step) step(share);
    });
}

Promise<> LevelWinAnimationController::FadeInto(Handle<Node> icon, float seconds, Function<bool()> isOn) {
    const Handle<LevelImageWinView> view = _levelImageWinView;
    const Handle<Node> picture = view->RectTransform();
    // It stays nearly whole until the icon under it has nearly all its colours back.
    co_await Tweens::Value(this, 1.f, 0.f, seconds, [view, picture, icon, isOn](float alpha) {
        if (!picture) return;
        if (!icon || !isOn()) return view->SetActive(false);
        picture->SetSizeDelta(icon->Size() * icon->WorldScale() / picture->Parent()->WorldScale());
        picture->SetPosition(icon->WorldRect().Center());
        view->SetPictureAlpha(alpha);
    }).SetEase(Ease::InCubic);
}

}  // namespace Code
