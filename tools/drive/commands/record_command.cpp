#include "drive/command.h"
#include "foundation/injection/container.h"
#include "playerdata/player_data_controller.h"
#include "playerdata/saves/serialization_utils.h"

// Null until the save has loaded.
DRIVER_COMMAND(record) {
    const auto playerData = Code::Container::Current()->Resolve<Code::PlayerDataController>();
    answer["record"] = playerData->HasModel()
                           ? Drive::Json::parse(Code::SerializationUtils::Serialize(playerData->Model()))
                           : Drive::Json();
}
