#pragma once

#include "events/digging/digging_event_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class MetaStateMachine;
class SceneObjectContainer;

/// Puts the digging event on screen as the event asks: its window, its card's pickaxes and pumping, and its button
/// on the win screen.
class DiggingEventPresenter : public Service, public IDiggingEventScreens {
public:
    void OpenWindow(Ref<DiggingEvent> event, Ref<DiggingEventProgress> progress, std::string source,
                    bool isLastTimeShow) override;

    void SetCardPickaxes(EventCardView& card, int pickaxes) override;
    void SetCardReady(EventCardView& card, bool ready) override;

    Promise<> LoadWinButton() override;
    Handle<DiggingEventWinButtonView> ShowWinButton(Handle<DiggingEventWinButtonView> button, Ref<DiggingEvent> event,
                                                    const Sprite& icon, const std::string& term) override;
    void RemoveWinButton(Handle<DiggingEventWinButtonView> button) override;

private:
    MetaStateMachine& _menu = Inject();
    SceneObjectContainer& _scene = Inject();
    AssetProvider& _assets = Inject();
};

}  // namespace Code
