#pragma once

#include "foundation/injection/service.h"

namespace Code {

class TimeProvider;

/// Chooses between the two hosts of downloadable content, the settings "contentServerUrl" and "ruContentServerUrl".
/// With neither set, content comes from the game's own folder.
class PreferredCDNChecker : public Service, public ITickable {
public:
    /// The chosen base address, without a trailing slash; empty while there is none.
    static const std::string& PickedCDN();
    static bool HasPreferredCDN() { return !PickedCDN().empty(); }
    /// The host that suits the device's language, or the other one.
    static std::string GetCDNURL(bool main);

    /// Never rejects. Offline it resolves at once, and the host is chosen when the connection is back.
    Promise<> PickPreferredCDN();
    /// Tries the main host and then the other, with nobody waiting.
    void CheckCDN();
    /// Moves to the other host if the failure came from the chosen one and the other answers.
    void OnDownloadFailed(const std::string& failedUrl);
    bool IsChecking() const { return _probes > 0; }

    void Tick() override;

private:
    Promise<> Pick();
    Promise<bool> PickIfReachable(std::string baseUrl);
    void PickWhenOnline();

    TimeProvider& _timeProvider = Inject();
    Promise<> _promise;
    int _probes = 0;
    bool _needResolve = false;
    bool _waitingForInternet = false;
};

}  // namespace Code
