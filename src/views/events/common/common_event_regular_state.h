#pragma once

#include "views/events/common/common_event_state_machine.h"

namespace Code {

class AssetProvider;
class CommonEventGalleryItemView;
class CommonEventRegularView;
class EventLevelItems;
class EventWindowSession;
class LevelRestartController;
class LevelStartController;
class PopupShower;

/// The grid of a regular event's levels, played in any order. Only the cells in view have cards.
class CommonEventRegularState : public Service,
                                public ICommonEventState,
                                public IPayloadedState<CommonEventStatePayload> {
public:
    void Enter(CommonEventStatePayload payload) override;
    void Exit() override;

private:
    /// One cell. `YMin` is its top, measured down the content.
    struct EventViewScrollData {
        float YMin = 0;
        float XPos = 0;
        std::string LevelId;
        Handle<CommonEventGalleryItemView> View{};
    };

    Promise<> LoadView();
    void LayOutCells();
    float OpeningPosition() const;
    void RefreshVisibleCells();
    void Attach(EventViewScrollData& cell);
    void StartLevel(const CommonEventGalleryItemView& item);
    /// The rules of the grid, over the window.
    void ShowInfo();

    EventWindowSession& _session = Inject();
    AssetProvider& _assets = Inject();
    EventLevelItems& _items = Inject();
    PopupShower& _popupShower = Inject();
    LevelStartController& _levelStart = Inject();
    LevelRestartController& _levelRestart = Inject();

    CommonEventStatePayload _payload;
    Handle<CommonEventRegularView> _view;
    List<EventViewScrollData> _scrollData;
    /// Where the grid stood when a level was last started from it.
    float _lastAnchoredPos = 0;
};

}  // namespace Code
