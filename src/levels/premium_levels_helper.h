#pragma once

#include "foundation/injection/service.h"

namespace Code {

class ConfigsProvider;
class PlayerDataController;

/// Knows which levels are premium: every n-th of the gallery and of each daily reveal, and those that events name.
class PremiumLevelsHelper : public Service {
public:
    PremiumLevelsHelper();

    /// From now on it also follows remote patches.
    void Init();
    void Refresh();

    /// An event's levels stay premium even while the feature is switched off.
    bool IsPremiumLevel(const std::string& levelId) const;
    void AddPremiumEventLevel(const std::string& levelId) { _currentEventLevels.Add(levelId); }
    void RemovePremiumEventLevel(const std::string& levelId) { _currentEventLevels.Remove(levelId); }

private:
    void RefreshMutate();
    void MarkNewLevels();
    void MarkEvery(int step, const List<std::string>& levels, int64_t first, int count);

    ConfigsProvider& _configs = Inject();
    PlayerDataController& _playerData = Inject();

    HashSet<std::string> _currentLevels;
    HashSet<std::string> _currentEventLevels;
    bool _canMutate = false;
};

}  // namespace Code
