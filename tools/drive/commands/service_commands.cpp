/*
 * Hands over the events and sounds the driver has gathered and chooses how local ads end. Taking a
 * list empties it, so the next call returns only what came later.
 */
#include "drive/command.h"
#include "platform/ads/local_ads.h"

DRIVER_COMMAND(events) {
    answer["events"] = driver.TakeEvents();
}

DRIVER_COMMAND(sounds) {
    answer["sounds"] = driver.TakeSounds();
}

DRIVER_COMMAND(ads) {
    using Platform::LocalAds::Ending;
    const auto ending = Engine::ParseEnum<Ending>(arguments.Word());
    if (!ending) throw Drive::CommandError("Expected reward, skip or fail");
    Platform::LocalAds::SetEnding(*ending);
}
