#pragma once

#include "events/pass/pass_event_screens.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class MetaStateMachine;
class SceneObjectContainer;

/// Puts the pass event on screen as the event asks: its window, its card's and popups' figures, and its button on
/// the win screen.
class PassEventPresenter : public Service, public IPassEventScreens {
public:
    void OpenWindow(Ref<PassEvent> event, Ref<PassEventProgress> progress, std::string enterType) override;
    void FillCard(EventCardView& card, const PassCardFace& face) override;
    void FillPopup(EventPopupView& popup, const PassEventData& data, int gifts) override;
    void ShowCardCompleted(EventCardView& card, const std::string& buttonTerm) override;

    Promise<> LoadWinButton() override;
    void ShowWinButton(Ref<PassEvent> event, const Sprite& icon, const std::string& term, bool hasClaims) override;
    void RemoveWinButton(const PassEvent& event) override;

private:
    MetaStateMachine& _menu = Inject();
    SceneObjectContainer& _scene = Inject();
    AssetProvider& _assets = Inject();
};

}  // namespace Code
