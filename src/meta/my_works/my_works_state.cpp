#include "meta/my_works/my_works_state.h"

#include "engine/ui/scroll_rect.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "meta/collections/collections_item_view.h"
#include "meta/gallery/gallery_item_view.h"
#include "meta/my_works/my_work_view.h"
#include "meta/my_works/my_work_view_mediator.h"
#include "ui/bars/bottom_buttons_state_provider.h"

namespace Code {

REGISTER_SERVICE(MyWorksState);

void MyWorksState::Enter() {
    // The list is built again from scratch, so a clear still pending is not needed.
    _pendingClear.Cancel();
    EnterTab(BottomState::MyWorks, "my_work");
    const Handle<MyWorkView> view = _scene.TryGetObject<MyWorkView>();
    if (view) {
        view->ScrollRect->SetEnabled(true);
        view->Enable();
    }
    _mediator.SetStateToPrevious();
    _mediator.Subscribe();
}

void MyWorksState::Exit() {
    ExitTab([this] { ClearMyWorksView(); });
    _mediator.Unsubscribe();
}

void MyWorksState::Update() {
    _mediator.Tick();
}

std::string MyWorksState::ShownSegment() const {
    return EnumName(_mediator.CurrentState());
}

void MyWorksState::ClearMyWorksView() {
    _mediator.ClearCurrentState();
    // A card for every picture won: once the tab is left they would only hold memory that other screens could use.
    ObjectPool::Drain(Template<GalleryItemView>::Default());
    ObjectPool::Drain(Template<CollectionsItemView>::Default());
    if (const Handle<MyWorkView> view = _scene.TryGetObject<MyWorkView>()) {
        view->ScrollRect->SetEnabled(false);
        view->Disable();
    }
}

}  // namespace Code
