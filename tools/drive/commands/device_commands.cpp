/*
 * Sets the focus and the network for the game, reports its errors and requests to the desktop, and
 * ends the run.
 */
#include "drive/command.h"
#include "engine/scene/loop.h"
#include "platform/desktop.h"
#include "platform/stand_in.h"

DRIVER_COMMAND(focus) {
    driver.SetFocus(arguments.OnOrOff());
}

DRIVER_COMMAND(network) {
    Platform::StandIn::SetFailing(!arguments.OnOrOff());
}

// What the game has asked of the world around it.
DRIVER_COMMAND(desktop) {
    answer["clipboard"] = Platform::Desktop::ClipboardText();
    answer["link"] = Platform::Desktop::LastOpenedUrl();
    answer["quitRequested"] = Engine::Loop::IsQuitRequested();
}

DRIVER_COMMAND(errors) {
    answer["errors"] = driver.TakeErrors();
}

DRIVER_COMMAND(quit) {
    driver.Finished = true;
}
