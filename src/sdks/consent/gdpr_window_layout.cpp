#include "engine/scene/template.h"
#include "sdks/consent/gdpr_window_controller.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_TEMPLATE(GDPRWindowController);

void HeaderBlockController::Build() {
    const auto block = Kit::Place(this).FillWidth().AsColumn(Theme::Gap).HugHeight();
    const auto hero = Kit::Hero(block, {}, Theme::Blue);
    _bigLogo = hero;
    _bigLogoBlock = hero.Root;
    _topImage = Kit::Icon(block, {}, 280);
    _smallLogo = Kit::Icon(block, {}, 120);
}

void HindiBlockController::Build() {
    const auto block = Kit::Place(this).FillWidth().AsColumn(Theme::Gap).HugHeight();
    _shortName = Kit::Text(block, {}, Theme::Heading);
    _longName = Kit::Text(block, {}, Theme::Strong);
    _description = Kit::Paragraph(block);
}

void GDPRWindowController::Build() {
    constexpr float LinkWidth = 880;
    Kit::RootCanvas(this, Layers::SplashPopups);
    const auto fader = Kit::Fader(this);
    const Kit::PopupFrame popup = Kit::Popup(fader, 990);
    _canvasGroup = fader;
    _back = popup.Back;
    _panel = popup.Panel;
    // The title heads the window, and the hero stands under it, as in every other popup.
    _header = Kit::Title(popup);
    _headerBlock = AddView<HeaderBlockController>(*popup.Content);
    _closeButton = Kit::CloseButton(popup).Hidden();
    _description = Kit::Paragraph(popup, {}, Theme::Body.Sized(46));
    _hindiBlock = AddView<HindiBlockController>(*popup.Content);
    const auto links = Kit::Column(popup, 0);
    _termsButton = Kit::LinkButton(links, "Terms").Width(LinkWidth);
    _privacyButton = Kit::LinkButton(links, "Privacy").Width(LinkWidth);
    // A line under an opened link says where it opened, in room kept from the start, so that the window does not grow.
    for (const Handle<Kit::PushButton>& link : {_termsButton, _privacyButton}) Kit::ReserveOpenedNote(*link);
    _acceptButton = Kit::TextButton(popup, "Accept");
}

}  // namespace Code
