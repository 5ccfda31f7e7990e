/*
 * Defines the model's constructor and destructor, both defaulted, in one place.
 */
#include "playerdata/model/player_model.h"

namespace Code {

PlayerModel::PlayerModel() = default;
PlayerModel::~PlayerModel() = default;

}  // namespace Code
