/*
 * Reads a count and has a patient player advance by it.
 */
#include "drive/command.h"
#include "drive/patient_player.h"

DRIVER_COMMAND(advance) {
    Drive::PatientPlayer(driver).Advance(arguments.Count());
}
