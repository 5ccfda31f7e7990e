/*
 * Combines the player's row setting with the config's flag: both must be on, and the flag is read
 * only if the setting is.
 */
#include "meta/gallery/gallery_rows_utils.h"

#include "content/configs/configs_provider.h"
#include "content/configs/gallery_rows_config.h"
#include "playerdata/player_data_controller.h"

namespace Code::GalleryRowsUtils {

bool RowsEnabled(const PlayerDataController& playerData, const ConfigsProvider& configs) {
    return playerData.IsRowRemoveEnabled() && configs.GalleryRowsConfig->HelpScreenEnabled;
}

}  // namespace Code::GalleryRowsUtils
