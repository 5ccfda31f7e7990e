/*
 * Builds a popup with two links and an accept button. A link opens its address and then shows its
 * note, without raising any event of this view; only the accept button raises OnAcceptClick, and
 * closing is left to its listener.
 */
#include "ui/splash/terms_view.h"

#include "foundation/scenes/scene_view.h"
#include "platform/build_settings.h"
#include "platform/desktop.h"
#include "ui/kit/kit.h"

namespace Code {

REGISTER_SCENE_VIEW(TermsView, SceneRoot::Splash, Layers::SplashPopups);

void TermsView::Build() {
    const auto popup = BuildPopup();
    Kit::Title(popup, "terms.welcome");
    Kit::Paragraph(popup, "terms.text");

    const auto links = Kit::Row(popup);
    const auto link = [&](std::string_view name, std::string_view term, const char* setting) {
        const Handle<Kit::PushButton> button = Kit::LinkButton(links, name, term);
        // A line under the link says where it opened, in room kept from the start.
        Kit::ReserveOpenedNote(*button);
        // Captured by value, since the click comes after Build has returned; the setting is a
        // string literal, so its pointer stays valid.
        button->OnClick.Connect(this, [button, setting] {
            const std::string url = Platform::BuildSettings::Get(setting);
            Platform::Desktop::OpenUrl(url);
            Kit::ShowOpenedLink(*button);
        });
    };
    link("Terms", "settings.terms", "termsOfUseUrl");
    link("Privacy", "settings.consent", "privacyPolicyUrl");

    Kit::TextButton(popup, "Accept", "terms.accept")->OnClick.Connect(this, OnAcceptClick);
}

}  // namespace Code
