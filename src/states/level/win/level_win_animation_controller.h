#pragma once

#include "engine/scene/node.h"
#include "foundation/injection/service.h"
#include "levels/level_type.h"

namespace Code {

class CollectionsGalleryItemView;
class DayCellView;
class GalleryItemView;
class LevelImageWinView;
struct RowData;

/// Flies a newly finished picture to its place in the menu, once. A screen asks as it is entered; its promise resolves
/// at once unless the waiting picture is one of its own.
class LevelWinAnimationController : public Service {
public:
    /// Empty when no picture waits.
    const std::string& CompletedLevelId() const { return _completedLevelId; }
    LevelType CompletedLevelType() const { return _completedLevelType; }
    void SetCompletedLevel(const std::string& levelId, Handle<LevelImageWinView> view, LevelType type,
                           bool isEnteredFromWorks);
    void SetCalendarView(Handle<DayCellView> view) { _dayCellAnimateView = view; }
    void SetCollectionView(Handle<CollectionsGalleryItemView> view) { _collectionsGalleryItemView = view; }

    Promise<> ShowGalleryAnimation(const List<RowData>& rows);
    Promise<> ShowCalendarAnimation();
    Promise<> ShowCollectionAnimation();

private:
    /// The id of the waiting picture if it is of that type, after which it waits no longer.
    std::string TakeCompletedLevel(LevelType type);
    Promise<> FlyToGalleryItem(Handle<GalleryItemView> item, std::string levelId);
    /// Hides the picture when it has landed, or at once when the icon is gone.
    Promise<> FlyTo(Handle<Node> icon, float delay, float duration);
    /// Moves the picture onto the icon, as big as the icon stands at its own scale, following it as it moves;
    /// `step` hears how much of the way is behind, from 0 to 1. It hides once `isOn` says no.
    Promise<> Land(Handle<Node> icon, float delay, float duration, Function<bool()> isOn = {}, Action<float> step = {});
    /// The picture follows the icon as that changes size, fading out over it.
    Promise<> FadeInto(Handle<Node> icon, float seconds, Function<bool()> isOn);

    std::string _completedLevelId;
    LevelType _completedLevelType = LevelType::Main;
    bool _isEnteredFromWorks = false;
    Handle<LevelImageWinView> _levelImageWinView;
    Handle<DayCellView> _dayCellAnimateView;
    Handle<CollectionsGalleryItemView> _collectionsGalleryItemView;
};

}  // namespace Code
