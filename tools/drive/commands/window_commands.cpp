#include "drive/command.h"
#include "engine/core/errors.h"
#include "shop/offers/offer_view_base.h"
#include "ui/windows/ui_window.h"

DRIVER_COMMAND(screen) {
    answer["windows"] = Drive::Json::array();
    for (const std::string& name : Code::UiWindow::ShownNames()) answer["windows"].push_back(name);
    // An offer's popup is a view of its own rather than a window, though a player meets it as one.
    for (const Code::Handle<Code::OfferViewBase>& offer :
         Engine::Node::World().GetAllInChildren<Code::OfferViewBase>()) {
        const Code::OfferViewBase& view = *offer;
        if (view.ViewType() == Code::OfferViewType::Popup && view.Self().ActiveInHierarchy()) {
            answer["windows"].push_back(Engine::SimpleTypeName(typeid(view)));
        }
    }
}
