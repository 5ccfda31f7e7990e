#pragma once

#include "views/events/event_main_state.h"
#include "views/events/lava/lava_event_main_view.h"

namespace Code {

class ConfigsProvider;
class LavaBarrelView;
class LavaEventController;
class LevelStartController;
class PopupShower;
struct LavaEventProgress;

struct LavaEventPayload {
    Ref<LavaEventProgress> Progress{};
    /// With one, the window plays the last stage and resolves it when done.
    Promise<> ProgressPromise{};
};

/// The lava race's window: it plays the stage that a level has decided, or lets the player start the next level.
class LavaEventMainState : public EventWindowState<LavaEventPayload, LavaEventMainView> {
public:
    /// The badges made beyond a stage's own, for those who stay behind.
    static constexpr int DrownBots = 2;
    static constexpr const char* InfoTemplate = "LavaEventInfoView";

    LavaEventMainState() : EventWindowState(MetaGameInputBlockSource::LavaEventEnter) {}

private:
    int PlayCost() const override;
    Promise<> OnWindowLoaded() override;
    void OnWindowClosing() override;
    void OnInfoClick() override { ShowInfo(); }
    void OnBackKey() override;
    int SecondsLeft() const override;
    /// Its clock counts down to the next run as well.
    std::string_view TimeUpTerm() const override { return {}; }

    /// The most badges that any stage stands at rest, or plays a jump with.
    int MostBadges(bool isStage) const;
    Promise<> PlayStage(int shownStage, int shownPlayers);
    Promise<> Interact();
    void StartBarrels();
    void OnBarrelClick(Handle<LavaBarrelView> barrel);
    Promise<> ShowInfo();

    ConfigsProvider& _configs = Inject();
    LavaEventController& _lava = Inject();
    LevelStartController& _levelStart = Inject();
    PopupShower& _popups = Inject();
};

}  // namespace Code
