#pragma once

#include "foundation/injection/service.h"

namespace Code {

class LevelUtilsProvider;
class PlayerDataController;
struct Story;

/// Remembers, for a few seconds, which cards the player has just seen, so that one which stays on screen is reported
/// once. `Send` is false for a card that is still remembered; the caller tries again later.
class LevelVisibleSender : public Service, public ITickable {
public:
    /// Levels are only remembered: no event goes out for them.
    bool Send(const std::string& levelId, const std::string& screenName);
    /// Rows and positions count from 1.
    bool Send(const Ref<Story>& story, int rowNum, int posNum);

    void Tick() override;

private:
    bool Remember(const std::string& key);
    int StoryPercentage(const Story& story) const;

    LevelUtilsProvider& _levelUtils = Inject();
    PlayerDataController& _playerData = Inject();

    Dictionary<std::string, int> _sendTimestamps;
    float _timePassed = 0;
};

}  // namespace Code
