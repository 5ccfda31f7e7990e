#include "meta/gallery/gallery_row_tutor_state.h"

#include "content/assets/asset_provider.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/pools/object_pool.h"
#include "meta/calendar/calendar_levels_provider.h"
#include "meta/gallery/gallery_row_tutor_view.h"
#include "meta/gallery/gallery_rows_utils.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "ui/windows/containers.h"

namespace Code {

REGISTER_SERVICE(GalleryRowTutorState);

void GalleryRowTutorState::Enter(Promise<> closed) {
    _visit.Renew();
    _promise = std::move(closed);
    ShowWindow().Catch(_visit, [this](const Error& error) {
        Log::Exception(error);
        _machine.Dispose();
    });
}

Promise<> GalleryRowTutorState::ShowWindow() {
    const auto window = co_await _assets.LoadTemplate<GalleryRowTutorView>().While(_visit);
    // Shown once in a player's life: the window is destroyed as it closes, rather than kept in a pool.
    _tutorView = ObjectPool::Spawn(window, _scene.TryGetObject<SpawnOverlaysContainer>()->RectTransform);
    _tutorView->OnOkClick.Connect(_visit, "ok click", [this] { _machine.Dispose(); });
    // The gallery leaves the back key to an open popup, and here it closes the window as its only button does.
    _backKey.OnBack.Connect(_visit, "back", [this] {
        if (!ExitViewMediator::IsPopupActive()) _machine.Dispose();
    });
    _tutorView->Present(_assets, _configs, _calendar, GalleryRowsUtils::RowsEnabled(_playerData, _configs));

    _playerData.Model().HasSeenGalleryRowWindow = true;
    _playerData.Save();
}

void GalleryRowTutorState::Exit() {
    _visit.End();
    const Handle<GalleryRowTutorView> window = std::exchange(_tutorView, nullptr);
    std::exchange(_promise, nullptr).Resolve();
    if (window) window->Dismiss();
}

}  // namespace Code
