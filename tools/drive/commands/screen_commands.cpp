/*
 * Reports what can be read and pressed on the current screen, and acts on it. `press` looks its
 * button up afresh and taps its position, so it needs no earlier `screen`. Handlers elsewhere that
 * share a name add to the same answer.
 */
#include "drive/buttons.h"
#include "drive/command.h"

using Engine::Inspector::ButtonInfo;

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
    const std::optional<ButtonInfo> button = Drive::FindButton(wanted);
    if (!button) throw Drive::CommandError("no button \"" + wanted + "\" is in reach");
    driver.Tap(button->Position);
}

DRIVER_COMMAND(shot) {
    driver.Shoot(arguments.Text());
}
