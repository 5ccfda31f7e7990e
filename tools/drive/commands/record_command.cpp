#include "drive/command.h"
#include "foundation/injection/container.h"
#include "playerdata/player_data_controller.h"
#include "playerdata/saves/serialization_utils.h"

// Null until the save has loaded: before the first frame of a launch the game has not even made its services.
DRIVER_COMMAND(record) {
    const Code::Handle<Code::Container> services = Code::Container::Current();
    const auto playerData = services ? services->Resolve<Code::PlayerDataController>() : nullptr;
    answer["record"] = playerData && playerData->HasModel()
                           ? Drive::Json::parse(Code::SerializationUtils::Serialize(playerData->Model()))
                           : Drive::Json();
}
