#pragma once

#include "foundation/injection/service.h"

namespace Code {

class PlayerDataController;

/// Holds the selected skin and those the player owns.
class SkinsController : public Service {
public:
    void Init();
    void AddGiftedSkin(const std::string& skinId);

private:
    PlayerDataController& _playerData = Inject();
};

}  // namespace Code
