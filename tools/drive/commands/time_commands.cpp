/*
 * Moves game time: `wait` plays the seconds frame by frame, `skip` jumps the clocks over them.
 */
#include "drive/command.h"

DRIVER_COMMAND(wait) {
    driver.Wait(arguments.Seconds());
}

DRIVER_COMMAND(skip) {
    driver.Skip(arguments.Seconds());
}
