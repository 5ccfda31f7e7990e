#pragma once

#include "engine/core/random.h"
#include "foundation/prelude.h"

namespace Code {

struct LavaConfig;
struct LavaEventPreset;
struct LavaEventProgress;
struct LavaStage;

/// One badge of the lava race: the player's own, or a simulated player's.
struct PlayerIconData {
    Color Color;
    std::string Char;
    bool IsBot = false;
    /// Which of the rivals' faces the badge wears: a rival's own, the same whatever the language of its letter.
    int Face = 0;
};

/// What a second of the clock did to a race.
struct LavaRaceTick {
    bool Renewed = false;  ///< a new day opened on a race that was not under way, which starts over
    bool Ended = false;    ///< the run's play time, or its cool-down, ran out
};

/// The rules of the lava race over its saved progress: the daily window, a run's start and end, the players left at
/// each stage, the prize's share and the cool-down after a loss. It knows no window and no service: it is handed the
/// record, the config and the clock's time, and draws its chance from the one stream it is given.
class LavaRace {
public:
    /// The stream must outlive the race.
    explicit LavaRace(RandomStream& random = Random::Stream()) : _random(&random) {}

    /// The course; without one there are no players and no levels.
    void SetPreset(Ref<LavaEventPreset> preset) { _preset = std::move(preset); }
    const Ref<LavaEventPreset>& Preset() const { return _preset; }
    int LevelsToComplete() const;
    int GetMaxPlayers() const;
    /// Always one of the course's stages, whatever number a save holds.
    const LavaStage& StageAt(int index) const;
    /// The goal, where the prize is shared.
    bool IsLastStage(int stage) const;

    /// The crowd as last drawn: the player first.
    const List<PlayerIconData>& PlayerIconDatas() const { return _icons; }
    /// A stage was passed, and its animation is still due.
    bool NeedShowStageAnim() const { return _needShowStageAnim; }
    void ForgetStageAnim() { _needShowStageAnim = false; }

    /// Started, and neither won nor lost.
    static bool IsRunning(const LavaEventProgress& progress);
    static bool IsNeedFailAnim(const LavaEventProgress& progress);
    /// The levels won in the run, as the player reads them: the stage that a shown fall raised by one was not won.
    static int LevelsWon(const LavaEventProgress& progress);
    /// Started and not lost, and either still running or with its prize waiting.
    static bool IsNeedWinAnim(const LavaEventProgress& progress);
    /// Today at the start hour, or tomorrow once that hour has come.
    static int NextRestore(int startHour, int now);
    /// Up to the first of the cool-down's end, the run's end and the next restore that is still ahead; for a lost run,
    /// up to the earlier of its cool-down's end and its own end, when it gives way to the next.
    static int RemainingSeconds(const LavaEventProgress& progress, int now);
    /// The coins each winner gets, in whole coins; none without winners.
    static int Share(int totalCoins, int winners);

    /// Opens a new day once the last one is over, and ends a run whose play time or cool-down is over.
    LavaRaceTick Tick(LavaEventProgress& progress, const LavaConfig& config, int now);
    /// Starts the play time, unless a run is under way already; true when it started one.
    bool Start(LavaEventProgress& progress, const LavaConfig& config, int now);
    /// Back to the start, keeping the prize, the rules window's mark and the next restore; the next run meets new
    /// rivals.
    void Reset(LavaEventProgress& progress);
    /// A won level of a run under way: the stage is passed, the crowd thins, and at the goal the run is won. False
    /// when no run is under way.
    bool PassStage(LavaEventProgress& progress, const LavaConfig& config);
    /// The run under way is lost: the players who went on without the player are drawn, and the cool-down begins.
    /// False when no run is under way.
    bool Fail(LavaEventProgress& progress, const LavaConfig& config, int now);
    /// The crowd: the player, then `amount` - 1 of the run's rivals from its `first` on; those before have dropped out.
    /// A run keeps its rivals from the matchmaking to its end, across restarts of the game too, for it draws them from
    /// a seed in the record, drawn when first needed and forgotten by `Reset`. Each rival has a letter and a face of
    /// its own while there are enough, and the colours take turns. `letters` stand for the config's in the language's
    /// script, a rival keeping its place in the list. True when the seed was drawn, and the record wants saving.
    bool SetIconDatas(LavaEventProgress& progress, int amount, const LavaConfig& config, int first = 0,
                      const List<std::string>& letters = {});

    /// The first index whose running sum of weights reaches a draw from 1 to their sum; 0 when none does.
    int WeightedIndex(const List<int>& weights);

private:
    RandomStream* _random;
    Ref<LavaEventPreset> _preset;
    List<PlayerIconData> _icons;
    bool _needShowStageAnim = false;
};

}  // namespace Code
