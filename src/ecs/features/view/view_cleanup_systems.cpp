/*
 * Gives board views back when their cell, their tween or the level ends. Execute handles what has
 * finished during play and TearDown takes what is left. Arrow views can go in two steps: they are
 * recycled once the animation is over, while the cell keeps its handle, and disposed when the cell
 * is removed or the level ends.
 */
#include "ecs/features/view/view_cleanup_systems.h"

#include "ecs/level_context.h"
#include "foundation/pools/object_pool.h"
#include "views/level/board/level_arrow_view.h"
#include "views/level/board/level_bg_image.h"
#include "views/level/board/level_pixel_view.h"
#include "views/level/win/end_animation_view.h"

namespace Code {
namespace {

void DisposeArrowViews(const Group<LevelImageEntity>& cells) {
    for (const auto cell : cells) {
        // A cell can have the component and still hold an empty handle.
        if (const auto view = cell->LevelArrowView()) view->Dispose();
    }
}

void DisposePixelViews(const Group<LevelImageEntity>& cells) {
    for (const auto cell : cells) {
        if (const auto view = cell->LevelPixelView()) view->Dispose();
    }
}

}  // namespace

REGISTER_SERVICE(CleanupArrowViewsAfterAnimationSystem);
REGISTER_SERVICE(CleanupLevelArrowViewSystem);
REGISTER_SERVICE(CleanupLevelPixelViewSystem);
REGISTER_SERVICE(RecycleItemViewOnTweenEndSystem);
REGISTER_SERVICE(CleanupLevelBgViewSystem);

void CleanupArrowViewsAfterAnimationSystem::Execute() {
    for (const auto cell : _gone) {
        // The handle stays in the cell, so this flag is what takes the cell out of the group and
        // stops its view from being recycled again on the next run.
        cell->isViewCleanedUp(true);
        cell->LevelArrowView()->KillTrail();
        ObjectPool::Recycle(cell->LevelArrowView()->Self());
    }
}

void CleanupLevelArrowViewSystem::Execute() {
    DisposeArrowViews(_removed);
}

void CleanupLevelArrowViewSystem::TearDown() {
    DisposeArrowViews(_all);
}

void CleanupLevelPixelViewSystem::Execute() {
    DisposePixelViews(_removed);
}

void CleanupLevelPixelViewSystem::TearDown() {
    DisposePixelViews(_all);
}

void RecycleItemViewOnTweenEndSystem::Execute() {
    for (const auto carrier : _carriers) {
        // The group holds carriers whose tween is still running too; their views must stay until
        // the carrier is marked for cleanup.
        if (carrier->isCleanup()) carrier->ItemViewCleanup()->RecycleView();
    }
}

void RecycleItemViewOnTweenEndSystem::TearDown() {
    // Takes back views in mid-flight as well, as no later run would return them.
    for (const auto carrier : _carriers) carrier->ItemViewCleanup()->RecycleView();
}

void CleanupLevelBgViewSystem::TearDown() {
    // The component may be set and yet hold no view, so both are tested. The picture is reset
    // before it enters the pool, and its component is removed last because the lines before still
    // read it.
    if (_level.hasLevelBgImage() && _level.LevelBgImage()) {
        _level.LevelBgImage()->Reset();
        ObjectPool::Recycle(_level.LevelBgImage()->Self());
        _level.RemoveLevelBgImage();
    }
    if (_level.hasEndAnimationView() && _level.EndAnimationView()) {
        _level.EndAnimationView()->StopAnimating();
        ObjectPool::Recycle(_level.EndAnimationView()->Self());
    }
}

}  // namespace Code
