#include "states/level/win/level_win_animation_controller.h"

#include <algorithm>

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

Handle<GalleryItemView> FindItem(const List<RowData>& rows, const std::string& levelId) {
    for (const RowData& row : rows) {
        for (const Handle<GalleryItemView>& item : row.Views) {
            if (item && item->LevelData && item->LevelData->id == levelId) return item;
        }
    }
    return nullptr;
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
    return levelId.empty() ? Promise<>::Resolved() : FlyToGalleryItem(FindItem(rows, levelId));
}

Promise<> LevelWinAnimationController::FlyToGalleryItem(Handle<GalleryItemView> item) {
    if (!item) co_return _levelImageWinView->SetActive(false);

    if (_isEnteredFromWorks) co_await Tweens::DelayedCall(this, DelayFromWorks);
    item->ShowCompletionAnimFirst();
    // It lands as the card's picture stands once that has shrunk, and fades into it as that uncovers and grows.
    co_await Land(item->LevelIconRect, 0.6f, 0.5f, GalleryItemView::ShrunkPictureScale);
    const float last = item ? item->ShowCompletionAnimLast().Duration() : 0;
    co_await FadeInto(item ? item->LevelIconRect : nullptr, GalleryItemView::UncoverSeconds);
    _levelImageWinView->SetActive(false);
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
    co_await Land(icon, delay, duration, 1);
    _levelImageWinView->SetActive(false);
}

Promise<> LevelWinAnimationController::Land(Handle<Node> icon, float delay, float duration, float landingScale) {
    co_await Tweens::DelayedCall(this, delay);
    if (icon) {
        const Handle<Node> picture = _levelImageWinView->RectTransform();
        // The icon's own size as drawn at the scale it lands at, in the units of the picture's place, which the
        // menu's and the win screen's canvases may scale apart.
        const Vector2 across = icon->Parent()->WorldScale() / picture->Parent()->WorldScale();
        Tweens::Resize(picture, icon->Size() * across * landingScale, duration);
        co_await Tweens::Move(picture, icon->WorldRect().Center(), duration);
    }
}

Promise<> LevelWinAnimationController::FadeInto(Handle<Node> icon, float seconds) {
    if (!icon) co_return;
    const Handle<LevelImageWinView> view = _levelImageWinView;
    const Handle<Node> picture = view->RectTransform();
    co_await Tweens::Value(this, 1.f, 0.f, seconds, [view, picture, icon](float alpha) {
        if (!icon || !picture) return;
        picture->SetSizeDelta(icon->Size() * icon->WorldScale() / picture->Parent()->WorldScale());
        picture->SetPosition(icon->WorldRect().Center());
        view->SetPictureAlpha(alpha);
    }).SetEase(Ease::Linear);
}

}  // namespace Code
