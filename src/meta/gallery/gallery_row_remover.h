#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class ConfigsProvider;
class GalleryGrid;
class GalleryRowAnimationView;
class GalleryRowItem;
class PlayerDataController;
class PopupStateMachine;
class SceneObjectContainer;
struct RowData;

struct RemoveRowResult {
    /// The index of the first full row; -1 when there is none.
    int FirstRow = -1;
    int RemovedRows = 0;
};

/// Sends the rows whose levels are all completed into the works tab, and closes the gap.
class GalleryRowRemover : public Service {
public:
    /// Explains itself the first time. Afterwards the caller rebuilds the list, which drops the rows.
    Promise<> ProcessRemoveRows();
    /// Marks the full rows, and records their levels as removed.
    RemoveRowResult RemoveRow();
    /// Scrolls to where the removal will be seen, if there is to be one.
    void SetScrollToRemoveRow();
    /// A removal that is cut short never resolves.
    void KillRowRemoveAnimations();
    /// Each of the row's places holds a completed level.
    bool IsFull(int rowIndex) const;

private:
    enum class GapMove { FewRows, Bottom, Default };

    RemoveRowResult FindFullRows() const;
    GapMove ChooseMove(const RemoveRowResult& full) const;
    float ScrollOffsetFor(const RemoveRowResult& full) const;
    /// The furthest scroll offset of the list without the full rows.
    float EndWithout(const RemoveRowResult& full) const;
    /// Puts the list where the removal will be seen, with the rows in sight attached; returns its offset.
    float ScrollToRemoval(const RemoveRowResult& full);

    Promise<> FullRowRemove();
    /// A slide takes the list back up to the given offset, the foot of the list without the rows, as the gap closes.
    Tween Animate(const RemoveRowResult& removed, GapMove move, std::optional<float> slideTo);
    void DropRow(const RowData& row);
    void CaptionRow(const RowData& row);
    void FlyRow(const RowData& row);
    Tween CloseGap(const RemoveRowResult& removed, GapMove move, std::optional<float> slideTo);

    GalleryGrid& _grid = Inject();
    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    AssetProvider& _assets = Inject();
    SceneObjectContainer& _scene = Inject();
    PopupStateMachine& _popupMachine = Inject();

    /// Owns the running removal and its tweens.
    Lifetime _removal;
    Handle<GalleryRowAnimationView> _activeRowAnimationView;
    List<Handle<GalleryRowItem>> _rowRemoveFlyItems;
};

}  // namespace Code
