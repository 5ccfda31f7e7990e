/*
 * Encodes the window's current picture as PNG and writes it to the file the arguments name.
 */
#include "drive/command.h"
#include "drive/png.h"

DRIVER_COMMAND(shot) {
    const std::string file = arguments.Text();
    if (!Platform::Files::WriteAtomically(file, Drive::EncodePng(*driver.Photograph())))
        throw Drive::CommandError("cannot write " + file);
}
