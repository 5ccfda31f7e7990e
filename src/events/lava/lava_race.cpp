/*
 * Runs a timed elimination race over a saved record that callers pass in; the object itself keeps
 * only the course, the drawn crowd and a flag for a stage animation. Tick turns the day and clears
 * runs that are over, Start opens the play time, and PassStage or Fail then moves a running race
 * on by one level. Both do nothing without a preset. The crowd's size is drawn anew on a win or a
 * loss, while the rivals' looks come from a seed in the record, which Reset clears.
 */
#include "events/lava/lava_race.h"

#include <limits>

#include "content/configs/lava_config.h"
#include "content/data/lava_event_preset.h"
#include "engine/core/date_time.h"
#include "events/lava/lava_event_progress.h"
#include "foundation/utils/random_extensions.h"

namespace Code {

int LavaRace::LevelsToComplete() const {
    return _preset ? _preset->LevelsToComplete() : 0;
}

int LavaRace::GetMaxPlayers() const {
    return _preset ? StageAt(0).MaxPlayers : 0;
}

// Reads the preset without checking it, so callers make sure there is one first. With 4 stages, an
// index of 9 gives the stage at 3.
const LavaStage& LavaRace::StageAt(int index) const {
    const List<LavaStage>& stages = _preset->Stages;
    return stages[std::clamp(index, 0, stages.Count() - 1)];
}

bool LavaRace::IsLastStage(int stage) const {
    return _preset && stage >= _preset->Stages.Count() - 1;
}

bool LavaRace::IsRunning(const LavaEventProgress& progress) {
    return progress.IsStarted && !progress.IsFailed && !progress.IsCompleted;
}

bool LavaRace::IsNeedFailAnim(const LavaEventProgress& progress) {
    return progress.IsFailed && !progress.IsFailedViewed;
}

int LavaRace::LevelsWon(const LavaEventProgress& progress) {
    const bool raised = progress.IsFailed && progress.IsFailedViewed;
    return std::max(progress.LevelsCompleted - (raised ? 1 : 0), 0);
}

bool LavaRace::IsNeedWinAnim(const LavaEventProgress& progress) {
    return progress.IsStarted && !progress.IsFailed && (!progress.IsCompleted || progress.Reward > 0);
}

int LavaRace::NextRestore(int startHour, int now) {
    const DateTime time = DateTime::FromUnix(now);
    // With a start hour of 10, 09:59 gives today at 10:00, while 10:00 itself gives tomorrow.
    const DateTime day = time.Hour() < startHour ? time.Date() : time.Date().AddDays(1);
    return static_cast<int>(day.AddSeconds(int64_t{startHour} * SecondsPerHour).Unix());
}

int LavaRace::RemainingSeconds(const LavaEventProgress& progress, int now) {
    // A lost run ends with its cool-down or its play time, whichever runs out first, and the next can start then.
    if (progress.IsStarted && progress.IsFailed) {
        // Zero means that no stamp ahead has been found yet. With 600 seconds of cool-down and 300
        // of play time left, the answer is 300.
        int end = 0;
        for (const int stamp : {progress.RestartTimeStamp, progress.ActiveEndTimeStamp}) {
            if (stamp > now && (end == 0 || stamp < end)) end = stamp;
        }
        if (end > 0) return end - now;
    }
    for (const int end : {progress.RestartTimeStamp, progress.ActiveEndTimeStamp, progress.RestoreTimeStamp}) {
        if (end > now) return end - now;
    }
    return 0;
}

int LavaRace::Share(int totalCoins, int winners) {
    return winners > 0 ? totalCoins / winners : 0;
}

LavaRaceTick LavaRace::Tick(LavaEventProgress& progress, const LavaConfig& config, int now) {
    LavaRaceTick tick;
    if (progress.RestoreTimeStamp == 0 || progress.RestoreTimeStamp < now) {
        progress.RestoreTimeStamp = NextRestore(config.StartHour, now);
        progress.WasRestore = true;
        // A started run is kept over the change of day, unless it was won and its prize is gone.
        // Only a kept run can leave WasRestore set, as Reset clears it again.
        if (!progress.IsStarted || (progress.IsCompleted && progress.Reward == 0)) {
            Reset(progress);
            tick.Renewed = true;
        }
    }
    // A run's end also ends a cool-down that is still running, and a won run.
    if (progress.IsStarted &&
        ((progress.IsFailed && progress.RestartTimeStamp < now) || progress.ActiveEndTimeStamp < now)) {
        Reset(progress);
        tick.Ended = true;
    }
    return tick;
}

bool LavaRace::Start(LavaEventProgress& progress, const LavaConfig& config, int now) {
    if (progress.IsStarted) return false;
    progress.WasRestore = false;
    progress.IsStarted = true;
    progress.ActiveEndTimeStamp = now + config.Duration * SecondsPerHour;
    return true;
}

void LavaRace::Reset(LavaEventProgress& progress) {
    progress.LevelsCompleted = 0;
    progress.IsStarted = false;
    progress.IsCompleted = false;
    progress.IsFailed = false;
    progress.IsFailedViewed = false;
    progress.WasRestore = false;
    progress.NeedToShowPopUp = true;
    progress.PlayersRemain = GetMaxPlayers();
    progress.ActiveEndTimeStamp = 0;
    progress.RestartTimeStamp = 0;
    progress.RivalsSeed = 0;
    progress.IsLevelLost = false;
    // A stage of the run that is gone has nothing left to show.
    _needShowStageAnim = false;
}

bool LavaRace::PassStage(LavaEventProgress& progress, const LavaConfig& config) {
    if (!_preset || !IsRunning(progress)) return false;
    _needShowStageAnim = true;
    // Stage 0 is the start, so the count of wins is also the index of the stage reached.
    const int stage = ++progress.LevelsCompleted;
    progress.PrevPlayersRemain = progress.PlayersRemain;
    const LavaStage& reached = StageAt(stage);
    if (IsLastStage(stage)) {
        // The weights stand for MinPlayers, MinPlayers + 1 and so on: a minimum of 5 and a drawn
        // index of 2 leave 7.
        progress.PlayersRemain = reached.MinPlayers + WeightedIndex(_preset->FinalStageWeights);
    } else {
        progress.PlayersRemain = _random->Range(reached.MinPlayers, reached.MaxPlayers + 1);
    }
    if (stage >= LevelsToComplete()) {
        progress.IsCompleted = true;
        // Whole division drops the rest: 1000 coins for 7 winners give 142 each.
        progress.Reward = Share(config.TotalCoins, progress.PlayersRemain);
        progress.PlayersRewarded = progress.PlayersRemain;
    }
    return true;
}

bool LavaRace::Fail(LavaEventProgress& progress, const LavaConfig& config, int now) {
    if (!_preset || !IsRunning(progress)) return false;
    progress.IsLevelLost = false;
    progress.PrevPlayersRemain = progress.PlayersRemain;
    // Those who went on without the player.
    const LavaStage& next = StageAt(progress.LevelsCompleted + 1);
    // Range leaves out its upper end, hence the + 1. The draw counts the player, who is then taken
    // off: a stage of 20 to 30 leaves 19 to 29.
    progress.PlayersRemain = _random->Range(next.MinPlayers, next.MaxPlayers + 1) - 1;
    progress.RestartTimeStamp = now + config.RestartCooldown * SecondsPerMinute;
    progress.IsFailed = true;
    return true;
}

bool LavaRace::SetIconDatas(LavaEventProgress& progress, int amount, const LavaConfig& config, int first,
                            const List<std::string>& letters) {
    const bool drawn = progress.RivalsSeed == 0;
    // Zero stands for no seed, so the draw starts at 1.
    if (drawn) progress.RivalsSeed = _random->Range(1, std::numeric_limits<int>::max());
    _icons.Clear();
    _icons.Add({.Color = config.PlayerColor, .Char = {}, .IsBot = false});
    const int rivals = std::max(amount - 1, 0);
    first = std::max(first, 0);
    // Rival i is the i-th of a shuffled cast, its letter at that place in the list, and its colour the i-th of a
    // shuffled round of the colours.
    RandomStream stream(static_cast<uint32_t>(progress.RivalsSeed));
    const int castSize = config.BotChars.IsEmpty() ? first + rivals : config.BotChars.Count();
    List<int> cast;
    for (int i = 0; i < castSize; ++i) cast.Add(i);
    // The stream starts from the seed on each call, so the same lists give the same shuffles. The
    // order is part of that: shuffling the colours first would change the rivals of runs already
    // saved.
    RandomExtensions::Shuffle(cast, stream);
    List<Color> colors = config.BotColors;
    RandomExtensions::Shuffle(colors, stream);
    const List<std::string>& script = letters.IsEmpty() ? config.BotChars : letters;
    for (int i = first; i < first + rivals; ++i) {
        // Past the end of the cast the faces repeat: with 10 in it, rival 12 takes the entry at 2.
        const int face = castSize > 0 ? cast[i % castSize] : 0;
        _icons.Add({.Color = colors.IsEmpty() ? config.PlayerColor : colors[i % colors.Count()],
                    .Char = script.IsEmpty() ? std::string() : script[face % script.Count()],
                    .IsBot = true,
                    .Face = face});
    }
    return drawn;
}

int LavaRace::WeightedIndex(const List<int>& weights) {
    int sum = 0;
    for (const int weight : weights) sum += std::max(weight, 0);
    if (sum <= 0) return 0;
    // Weights of 2, 0 and 3 sum to 5: draws 1 and 2 give index 0, draws 3 to 5 give index 2, and
    // the index without weight is never drawn.
    const int draw = _random->Range(1, sum + 1);
    int reached = 0;
    for (int i = 0; i < weights.Count(); ++i) {
        reached += std::max(weights[i], 0);
        if (reached >= draw) return i;
    }
    return 0;
}

}  // namespace Code
