/*
 * Turns arguments into touches, wheel turns and back presses, and reports taps.
 */
#include "drive/command.h"

DRIVER_COMMAND(tap) {
    driver.Tap(arguments.Position());
}

DRIVER_COMMAND(drag) {
    // Read in its own statement, since C++ does not fix the order in which a call's arguments are
    // evaluated.
    const Engine::Vector2 from = arguments.Position();
    driver.Drag(from, arguments.Position());
}

DRIVER_COMMAND(wheel) {
    const Engine::Vector2 position = arguments.Position();
    driver.Wheel(position, arguments.Number());
}

DRIVER_COMMAND(back) {
    driver.Back();
}

DRIVER_COMMAND(taps) {
    answer["taps"] = Drive::Json::array();
    for (const auto& [seconds, position] : driver.TakeTaps()) {
        Drive::Json tap{{"seconds", seconds}};
        Drive::WritePosition(tap, position);
        answer["taps"].push_back(std::move(tap));
    }
}
