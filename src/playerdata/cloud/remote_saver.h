#pragma once

#include "foundation/injection/service.h"
#include "foundation/prelude.h"

namespace Code {

class FirebaseInitializer;
class PlayerDataController;

/// Saves at once and sends the record to the saved game and to the backup storage.
class RemoteSaver : public Service, public ITickable {
public:
    /// Asks for `ForceSaveAndSendRemoteSave` two seconds after the last such request.
    static void SetNeedSave();
    void ForceSaveAndSendRemoteSave();

    void Tick() override;

private:
    Promise<> UploadBackups();

    PlayerDataController& _playerData = Inject();
    FirebaseInitializer& _backups = Inject();
};

}  // namespace Code
