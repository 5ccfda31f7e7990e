#pragma once

#include "foundation/injection/service.h"
#include "levels/level_utils_provider.h"

namespace Code {

class CollectionsController;
class EnergyController;
class ContinueLevelController;
class EventsObserver;
class GalleryView;
class LevelStartController;
class PopupShower;
class PopupStateMachine;
class SceneObjectContainer;
struct LevelStartData;

/// The button over the foot of the gallery. It continues the unfinished level, or else starts the next one.
class GalleryPlayButton : public Service {
public:
    void SetupPlayButton(Handle<GalleryView> view);
    void Exit() {
        _setup.End();
        _click.End();
    }

private:
    int PlayLevelCost() const;
    void ShowCost(int hearts);
    void RefreshCost();
    bool PlayButtonConditionsValid() const;
    Promise<> FindLevel();
    void Offer(const std::string& term, bool isShown);
    bool HasSomethingToPlay() const;
    int GetActiveEventsCount() const;
    void CheckNeedUpdatePlayButton();
    bool HasPlayLevelsEventEnded() const;
    void OnGalleryPlayButtonClick();
    void CheckIfNeedChangeTerms(bool newButtonState);

    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();
    TimeProvider& _timeProvider = Inject();
    SceneObjectContainer& _scene = Inject();
    LevelUtilsProvider& _levels = Inject();
    EventsObserver& _eventsObserver = Inject();
    ContinueLevelController& _continueLevel = Inject();
    LevelStartController& _levelStart = Inject();
    EnergyController& _energy = Inject();
    IFactory<CollectionsController>& _collections = Inject();
    PopupShower& _popups = Inject();
    PopupStateMachine& _popupMachine = Inject();

    Handle<GalleryView> _view;
    /// Owns the latest set-up's search and its re-check each second.
    Lifetime _setup;
    /// The button's click stays answered until the gallery is left, also through a set-up that hides the button.
    Lifetime _click;
    Ref<LevelStartData> _galleryButtonContinueLevel;
    GetFirstLevelResult _galleryButtonPlayLevel;
    /// The hearts a press takes, shown on the button's tag.
    int _cost = 0;
    int _cachedEventsCount = 0;
    int _cachedCollectionsCount = 0;
    bool _playButtonWasActive = false;
};

}  // namespace Code
