#include <algorithm>

#include "drive/command.h"
#include "engine/ui/inspector.h"

namespace {

using Engine::Inspector::ButtonInfo;

/// The foremost button with this full name, else with this text, else with this name after the slash.
std::optional<ButtonInfo> FindButton(const std::string& wanted) {
    const std::vector<ButtonInfo> buttons = Engine::Inspector::ReachableButtons();
    const std::function<bool(const ButtonInfo&)> tests[] = {
        [&](const ButtonInfo& button) { return button.Name == wanted; },
        [&](const ButtonInfo& button) { return button.Text == wanted; },
        [&](const ButtonInfo& button) { return button.Name.ends_with("/" + wanted); },
    };
    for (const auto& matches : tests) {
        if (const auto found = std::find_if(buttons.rbegin(), buttons.rend(), matches); found != buttons.rend())
            return *found;
    }
    return std::nullopt;
}

}  // namespace

DRIVER_COMMAND(screen) {
    answer["texts"] = Engine::Inspector::VisibleTexts();
    answer["buttons"] = Drive::Json::array();
    for (const ButtonInfo& button : Engine::Inspector::ReachableButtons()) {
        Drive::Json entry{{"name", button.Name}, {"text", button.Text}};
        Drive::WritePosition(entry, button.Position);
        answer["buttons"].push_back(std::move(entry));
    }
}

DRIVER_COMMAND(press) {
    const std::string wanted = arguments.Text();
    const std::optional<ButtonInfo> button = FindButton(wanted);
    if (!button) throw Drive::CommandError("no button \"" + wanted + "\" is in reach");
    driver.Tap(button->Position);
}

DRIVER_COMMAND(shot) {
    driver.Shoot(arguments.Text());
}
