#pragma once

namespace Code {

class ConfigsProvider;
class PlayerDataController;

namespace GalleryRowsUtils {

/// Whether completed rows leave the gallery: the feature exists, and the player has not switched it off.
bool RowsEnabled(const PlayerDataController& playerData, const ConfigsProvider& configs);

}  // namespace GalleryRowsUtils
}  // namespace Code
