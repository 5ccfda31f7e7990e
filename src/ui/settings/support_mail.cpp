/*
 * Builds the support link in steps: Body joins the translated prompt with the player and device
 * facts as plain text, Escape percent-encodes that and the subject, and Link joins both to the
 * address from the build settings.
 */
#include "ui/settings/support_mail.h"

#include "engine/text/localization.h"
#include "foundation/utils/build_info.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "playerdata/player_data_controller.h"
#include "ui/settings/settings_view.h"

namespace Code::SupportMail {
namespace {

// Works on bytes, not characters: a space becomes %20, and a two-byte letter such as C3 A9 becomes
// %C3%A9. Encoding & and = keeps translated text from starting another field of the link.
std::string Escape(std::string_view text) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char byte : text) {
        // The range test comes first, so that std::isalnum judges ASCII bytes only, whatever the
        // locale.
        if (byte < 0x80 && (std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.')) {
            escaped += static_cast<char>(byte);
        } else {
            escaped += {'%', Digits[byte >> 4], Digits[byte & 15]};
        }
    }
    return escaped;
}

std::string Body() {
    const std::initializer_list<std::string> lines{
        "\n\n\n\n\n\n\n\n________\n",
        Localization::Translate(SettingsView::FeedbackEmailNotificationTerm),
        "",
        Format("User Id: {0} {1}{2}", PlayerDataController::GetPlayerID(), 0, 0),
        Format("Version: {0}({1})", Platform::BuildSettings::Get("version"),
               BuildInfoProvider::TryGetBuildNumber().value_or(0)),
        "",
        "Model: " + Platform::Device::Model(),
        "",
        "OS: " + Platform::Device::OperatingSystem(),
        "",
    };
    std::string body;
    // Each entry gets a line break here, so an empty one leaves a blank line.
    for (const std::string& line : lines) body += line + "\n";
    return body;
}

}  // namespace

std::string Link() {
    const std::string subject = "Plimsor. " + Localization::Translate(SettingsView::FeedbackTerm) + ".";
    return "mailto:" + Platform::BuildSettings::Get("supportEmail") + "?subject=" + Escape(subject) +
           "&body=" + Escape(Body());
}

}  // namespace Code::SupportMail
