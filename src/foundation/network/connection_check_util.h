#pragma once

#include "foundation/injection/service.h"

namespace Code {

class TimeProvider;

NAMED_ENUM(ConnectionCheckPlace, EntryPoint, Pause, LocalConfigs, Bundles, RemoteSave, CDN, SelfAutoCheck);

/// Tells whether the device reaches the internet, by asking the sites in the setting "internetCheckUrls" (separated
/// by commas) until one answers. With none set the answer comes at once. The service repeats the check while offline.
class ConnectionCheckUtil : public Service {
public:
    /// Never rejects. Joins a check that is under way.
    static Promise<bool> Check(ConnectionCheckPlace checkPlace);
    /// The last answer, if there has been one.
    static Promise<bool> CheckLazy(ConnectionCheckPlace checkPlace);
    /// False until the first check has finished.
    static bool LastCheckHadInternet();
    static bool CheckedOnce();
    static ConnectionCheckPlace LastCheckPlace();

    void Init();

private:
    void RecheckWhileOffline();

    TimeProvider& _timeProvider = Inject();
    int _secondsPassedTick = 0;
};

}  // namespace Code
