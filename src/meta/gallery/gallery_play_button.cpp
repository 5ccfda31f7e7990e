#include "meta/gallery/gallery_play_button.h"

#include "content/configs/configs_provider.h"
#include "content/configs/game_config.h"
#include "events/common/common_event.h"
#include "events/events_observer.h"
#include "events/keys/common_keys_event.h"
#include "events/travel/travel_event.h"
#include "foundation/injection/scene_object_container.h"
#include "foundation/time/time_provider.h"
#include "levels/level_start_data.h"
#include "meta/collections/collections_controller.h"
#include "meta/gallery/gallery_view.h"
#include "meta/popup_state_machine.h"
#include "playerdata/hearts/energy_controller.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "states/level/continue_level_controller.h"
#include "states/level/level_start_controller.h"
#include "ui/popups/popup_shower.h"
#include "views/events/event_cards_container.h"

namespace Code {

REGISTER_SERVICE(GalleryPlayButton);

void GalleryPlayButton::SetupPlayButton(Handle<GalleryView> view) {
    _view = view;
    _setup.Renew();
    _galleryButtonContinueLevel = nullptr;
    _galleryButtonPlayLevel = {};
    _view->SetActivePlayButton(false);
    if (!PlayButtonConditionsValid()) return CheckIfNeedChangeTerms(false);

    _click.Renew();
    _view->OnPlayClick.Connect(_click, [this] { OnGalleryPlayButtonClick(); });
    FindLevel();
}

bool GalleryPlayButton::PlayButtonConditionsValid() const {
    const GameConfig& config = *_configs.GameConfig;
    return config.GalleryPlayButtonEnabled &&
           _playerData.Model().TotalCompleteCount >= config.GalleryPlayButtonLevelsCompleted;
}

Promise<> GalleryPlayButton::FindLevel() {
    _cost = 0;
    _timeProvider.OnEverySecond.Connect(_setup, [this] { RefreshCost(); });
    _energy.OnShownChange.Connect(_setup, [this] { RefreshCost(); });
    _galleryButtonContinueLevel = co_await _continueLevel.FindContinueLevel().While(_setup);
    if (_galleryButtonContinueLevel) {
        Offer(_configs.GameConfig->PlayButtonContinueTerm, true);
        co_return ShowCost(_levelStart.EnergyToStart(*_galleryButtonContinueLevel));
    }

    _timeProvider.OnEverySecond.Connect(_setup, [this] { CheckNeedUpdatePlayButton(); });
    _cachedEventsCount = GetActiveEventsCount();
    _cachedCollectionsCount = _collections.Resolve<CollectionsController>()->ActiveCollections.Count();
    _galleryButtonPlayLevel = _levels.GetGalleryPlayButtonLevel();
    Offer(_configs.GameConfig->PlayButtonPlayTerm, HasSomethingToPlay());
    ShowCost(PlayLevelCost());
}

/// A gallery level starts at once, and its start may take hearts; any other opens its own screen first.
int GalleryPlayButton::PlayLevelCost() const {
    return _levelStart.EnergyToOpen(_galleryButtonPlayLevel);
}

void GalleryPlayButton::ShowCost(int hearts) {
    _cost = hearts;
    RefreshCost();
}

/// Without the hearts for it, a press opens the refill window instead, and the tag says so until a heart comes back:
/// until it has landed in the pill over the gallery, so that the tag and the pill never disagree.
void GalleryPlayButton::RefreshCost() {
    _view->SetPlayButtonCost(_cost, _cost > 0 && !_energy.IsEnoughShownEnergy());
}

void GalleryPlayButton::Offer(const std::string& term, bool isShown) {
    _view->SetPlayButtonTerm(term);
    _view->SetActivePlayButton(isShown);
    CheckIfNeedChangeTerms(isShown);
}

bool GalleryPlayButton::HasSomethingToPlay() const {
    return _galleryButtonPlayLevel.Valid || _levelStart.HasNonAcquiredCollections();
}

int GalleryPlayButton::GetActiveEventsCount() const {
    return _eventsObserver.Events().CountIf([](const auto& entry) { return static_cast<bool>(entry->Event); });
}

// An event may end as another begins, between two looks, and leave the count as it was.
void GalleryPlayButton::CheckNeedUpdatePlayButton() {
    if (GetActiveEventsCount() != _cachedEventsCount ||
        _collections.Resolve<CollectionsController>()->ActiveCollections.Count() != _cachedCollectionsCount ||
        HasPlayLevelsEventEnded()) {
        SetupPlayButton(_view);
    }
}

/// The window of an event that has ended no longer opens.
bool GalleryPlayButton::HasPlayLevelsEventEnded() const {
    const auto ended = [](const auto& event) { return event && !event->IsRunning(); };
    return ended(_galleryButtonPlayLevel.CommonEvent) || ended(_galleryButtonPlayLevel.TravelEvent) ||
           ended(_galleryButtonPlayLevel.CommonKeysEvent);
}

/// Like the grid's cards, the button takes no tap while the menu is held, as while the visit's popups have their turn:
/// a level started then would load under a popup that opens meanwhile.
void GalleryPlayButton::OnGalleryPlayButtonClick() {
    if (_popups.HoldsMenu() || _popupMachine.IsOpen()) return;
    if (_galleryButtonContinueLevel) {
        _galleryButtonContinueLevel->StartSource = "gallery_play_button";
        _levelStart.TryPlayLevel(_galleryButtonContinueLevel);
    } else if (HasSomethingToPlay()) {
        _levelStart.PlayLevelFromGalleryPlayButton(_galleryButtonPlayLevel);
    } else {
        Log::Error("Gallery play button shown but there is no level to start");
        _view->SetActivePlayButton(false);
    }
}

/// While the button shows, the event cards do not say "Play" as well.
void GalleryPlayButton::CheckIfNeedChangeTerms(bool newButtonState) {
    const auto cards = _scene.TryGetObject<EventCardsContainer>();
    if (!cards || newButtonState == _playButtonWasActive) return;
    _playButtonWasActive = newButtonState;
    cards->SetCustomPlayButtonTerm(newButtonState ? _configs.GameConfig->EventCardsShowTerm : "");
}

}  // namespace Code
