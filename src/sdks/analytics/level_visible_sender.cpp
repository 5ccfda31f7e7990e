/*
 * Limits how often a visible card is reported by keeping a timestamp per card key. Both Send
 * overloads go through Remember, which accepts a key just once until Tick has dropped it. Levels
 * and stories share the one map, and a story that is accepted also sends its event with the
 * progress worked out here.
 */
#include "sdks/analytics/level_visible_sender.h"

#include "content/data/story.h"
#include "engine/core/time.h"
#include "foundation/time/time_provider.h"
#include "levels/level_progress_payload.h"
#include "levels/level_utils_provider.h"
#include "playerdata/model/level_progress.h"
#include "playerdata/model/player_model.h"
#include "playerdata/player_data_controller.h"
#include "sdks/analytics/shell_events.h"

namespace Code {

REGISTER_SERVICE(LevelVisibleSender);

namespace {

constexpr int RememberedSeconds = 5;

}  // namespace

bool LevelVisibleSender::Send(const std::string& levelId, const std::string& screenName) {
    // The screen is part of the key, so the same level seen on two screens is remembered
    // separately.
    return Remember(levelId + screenName);
}

bool LevelVisibleSender::Send(const Ref<Story>& story, int rowNum, int posNum) {
    // The key is stored before the event is built, so repeated calls for a visible story stop here
    // and skip the progress lookups.
    if (!Remember(story->id)) return false;
    const LevelProgressPayload payload{.LevelType = LevelType::Story, .Story = story};
    ShellEvents::SendShowStory({.RowNum = rowNum,
                                .PosNum = posNum,
                                .StoryName = story->id,
                                .Progress = StoryPercentage(*story),
                                .Started = static_cast<bool>(_levelUtils.GetLevelProgress(payload)),
                                .Completed = _levelUtils.IsLevelCompleted(payload)});
    return true;
}

bool LevelVisibleSender::Remember(const std::string& key) {
    return _sendTimestamps.TryAdd(key, TimeProvider::GetCachedTimestamp());
}

int LevelVisibleSender::StoryPercentage(const Story& story) const {
    const PlayerModel& model = _playerData.Model();
    // Completion is settled first, so a finished story is 100 whatever its stored progress says.
    if (model.CompletedStories.Contains(story.id)) return 100;
    const Ref<StoryProgress> progress = model.StoriesProgress.GetOr(story.id);
    // Also guards the division below against a story without levels.
    if (!progress || story.Levels.IsEmpty()) return 0;

    const float fill = progress->LevelProgress ? LevelUtilsProvider::GetFillFromProgress(*progress->LevelProgress) : 0;
    // Finished levels plus the filled share of the current one, rounded down. With index 1, a fill
    // of 0.5 and 4 levels, 150 / 4 gives 37.
    return static_cast<int>(100 * (static_cast<float>(progress->LevelIndex) + fill)) / story.Levels.Count();
}

void LevelVisibleSender::Tick() {
    if (_sendTimestamps.IsEmpty()) return;
    // Sweeps about once a second instead of on every frame. The time does not advance while the
    // map is empty, because of the early return.
    if (_timePassed > 1) {
        _timePassed = 0;
        for (const std::string& key : _sendTimestamps.Keys()) {
            // The comparison is strict: a card seen at second 100 is still kept at 105 and dropped
            // at 106.
            if (_sendTimestamps.At(key) + RememberedSeconds < TimeProvider::GetCachedTimestamp())
                _sendTimestamps.Remove(key);
        }
    }
    _timePassed += Time::DeltaTime();
}

}  // namespace Code
