/*
 * Declares the service that binds the card of today's level to the calendar for as long as a
 * gallery visit lasts.
 */
#pragma once

#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class CalendarLevelsProvider;
class GalleryView;
class GameStateMachine;
class PlayerDataController;
class PopupShower;
class PopupStateMachine;
class TimeProvider;

/// Keeps the gallery's card of today's calendar level up to date, and answers its button.
class GalleryDailyCard : public Service {
public:
    void Enter(Handle<GalleryView> view);
    void Exit() { _visit.End(); }

private:
    // Takes the id by value because the coroutine reads it again after the load, when the caller's
    // string is gone.
    Promise<> ShowWhenLoaded(std::string levelId);
    void OnCalendarUpdate();
    void Show(const std::string& monthTerm, const std::string& day);
    void RefreshTimer();
    void OnDailyLevelPlayClick();

    PlayerDataController& _playerData = Inject();
    AssetProvider& _assets = Inject();
    TimeProvider& _timeProvider = Inject();
    CalendarLevelsProvider& _calendar = Inject();
    GameStateMachine& _game = Inject();
    PopupShower& _popups = Inject();
    PopupStateMachine& _popupMachine = Inject();

    Handle<GalleryView> _view;
    // Renewed by Enter and ended by Exit.
    Lifetime _visit;
};

}  // namespace Code
