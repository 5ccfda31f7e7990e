/*
 * Once Init has connected it, stamps the cached current time into the player record in memory at
 * each one-second signal.
 */
#include "playerdata/timestamp_writer.h"

#include "foundation/time/time_provider.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"

namespace Code {

REGISTER_SERVICE(TimestampWriter);

void TimestampWriter::Init() {
    _timeProvider.OnEverySecond.Connect(this, &TimestampWriter::Write);
}

void TimestampWriter::Write() {
    _playerData.Model().LastSavedTimestamp = TimeProvider::GetCachedTimestamp();
}

}  // namespace Code
