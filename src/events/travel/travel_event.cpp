/*
 * Moves a player through stages of levels, pays for the finished stages and runs the event's own
 * energy, on state held in the saved progress record. A win advances the stage and level indexes;
 * the gap between CurrentStage and RewardsClaimed is what is still owed, and once the last stage
 * is paid the event is recorded as completed. Energy is worked out from timestamps rather than
 * counted down, so time spent out of the game counts too. The _restore lifetime is alive while
 * energy is coming back, and the per-second tick hangs on it.
 */
#include "events/travel/travel_event.h"

#include "content/configs/configs_provider.h"
#include "content/configs/travel_energy_config.h"
#include "engine/core/serialize.h"
#include "events/event_kinds.h"
#include "events/travel/travel_event_screens.h"
#include "foundation/time/time_provider.h"
#include "foundation/utils/number_extensions.h"
#include "playerdata/goods/currency.h"

namespace Code {

REGISTER_SUBTYPE(EventDataModel, TravelEventData);
REGISTER_EVENT_KIND(TravelEvent);

constexpr int SecondsPerHour = 3600;

void TravelEvent::Initialize() {
    // An event that is already over by the time it is made leaves no trace.
    if (NeedToCleanup) return;
    // Asked before the base initializes: from then on a progress record is taken as given, and a
    // first run could no longer be told from a later one.
    const bool isNew = !_playerData.Model().TravelEventsProgress.ContainsKey(RemoteID);
    EventKind::Initialize();
    const Ref<TravelEventProgress> progress = Progress();
    if (isNew && IsEventEnergyEnabled()) {
        progress->Energy = EnergyConfig().MaxEnergy;
        progress->FreeEnergyAvailable = false;
        // Dated back by one full wait, so the first free unit counts as ready at once; with a
        // FreeRestoreDuration of 4 the stamp lies 14400 seconds in the past.
        progress->FreeEnergyClaimedTimestamp = Now() - EnergyConfig().FreeRestoreDuration * SecondsPerHour;
        progress->InfiniteEnergyEndTimestamp = 0;
        _playerData.Save();
    }
    // The first pass runs inside this call and pays out the units that came due while the game was
    // closed.
    if (IsEventEnergyEnabled() && progress->Energy < EnergyConfig().MaxEnergy) StartRestore();
    // A save from before the journey's end was recorded with its last payment may hold one paid and not recorded:
    // it is recorded now, before the journey can run out unrecorded, and its card shows it done.
    RecordIfDone();
    RefreshCard();
}

void TravelEvent::Dispose(bool removeProgress) {
    // The tick is cut before the base may remove the progress it works on.
    StopRestore();
    EventKind::Dispose(removeProgress);
}

List<std::string> TravelEvent::LevelIds() const {
    List<std::string> levels;
    for (const TravelStage& stage : Data->Stages) levels.AddRange(stage.Levels);
    return levels;
}

int TravelEvent::CompletedLevelCount() const {
    return HasProgress() ? Progress()->CompletedLevels.Count() : 0;
}

std::string TravelEvent::CurrentLevelId() const {
    if (!HasProgress()) return {};
    const TravelEventProgress& progress = *Progress();
    if (!Data->Stages.HasIndex(progress.CurrentStage)) return {};
    const List<std::string>& levels = Data->Stages[progress.CurrentStage].Levels;
    if (levels.IsEmpty()) return {};
    // A saved index outside the stage's list is pulled back into it: index 5 in a stage of 3
    // levels gives the last one, levels[2].
    return levels[std::clamp(progress.CurrentStageLevel, 0, levels.Count() - 1)];
}

// Past the last stage there is nothing to advance, and the call does nothing. After the win of the
// final level CurrentStage equals the number of stages, which RecordIfDone() reads as the
// journey's end.
void TravelEvent::CompleteLevel() {
    const Ref<TravelEventProgress> progress = Progress();
    if (!progress || !Data->Stages.HasIndex(progress->CurrentStage)) return;
    progress->ShowLevelCompletion = true;
    // In a stage of 3 levels, a win at index 2 makes it 3, so the journey goes to index 0 of the
    // next stage and announces the stage instead of the level.
    if (++progress->CurrentStageLevel >= Data->Stages[progress->CurrentStage].Levels.Count()) {
        ++progress->CurrentStage;
        progress->CurrentStageLevel = 0;
        progress->ShowLevelCompletion = false;
        progress->ShowStageCompletion = true;
    }
    _playerData.Save();
}

// CurrentStage doubles as the number of finished stages and RewardsClaimed is the number paid, so
// the stages from RewardsClaimed up to but not including CurrentStage are owed. With 1 paid and
// CurrentStage at 3, those are the stages at index 1 and 2. The list is replaced when something is
// owed and left as it came when the answer is false.
bool TravelEvent::HasUnclaimedRewards(List<Ref<ICurrency>>& rewards) const {
    const Ref<TravelEventProgress> progress = Progress();
    if (!progress || progress->CurrentStage == 0 || progress->RewardsClaimed >= progress->CurrentStage) return false;
    // Once the last finished stage is known to exist, the lower indexes that the loop visits exist
    // too.
    if (!Data->Stages.HasIndex(progress->CurrentStage - 1)) return false;
    rewards.Clear();
    for (int stage = std::max(0, progress->RewardsClaimed); stage < progress->CurrentStage; ++stage) {
        rewards.AddRange(Data->Stages[stage].Rewards);
    }
    return true;
}

bool TravelEvent::HasUnclaimedRewards() const {
    List<Ref<ICurrency>> rewards;
    return HasUnclaimedRewards(rewards);
}

// Does not mark the stages paid; ClaimFinishedStages() does that after the grant.
void TravelEvent::ClaimRewards(const List<Ref<ICurrency>>& rewards) {
    Grant(rewards, "travel_event_" + RemoteID);
}

bool TravelEvent::ClaimFinishedStages(List<Ref<ICurrency>>& rewards) {
    if (!HasUnclaimedRewards(rewards)) return false;
    ClaimRewards(rewards);
    // Has to come before RecordIfDone(), which does nothing while rewards are still owed.
    Progress()->RewardsClaimed = Progress()->CurrentStage;
    RecordIfDone();
    return true;
}

void TravelEvent::RecordIfDone() {
    const Ref<TravelEventProgress> progress = Progress();
    // Finished means that CurrentStage has gone past the last index. An event without stages does
    // not count as finished here.
    if (!progress || Data->Stages.IsEmpty() || progress->CurrentStage < Data->Stages.Count()) return;
    if (HasUnclaimedRewards()) return;
    if (!IsMarkedCompleted()) RecordCompletion();
}

void TravelEvent::CompleteEvent() {
    if (!HasProgress()) return;
    List<Ref<ICurrency>> rewards;
    ClaimFinishedStages(rewards);
    // Claiming above may already have recorded a journey paid to its end, so the mark is checked
    // again. An event completed before its last stage is recorded here.
    if (!IsMarkedCompleted()) RecordCompletion();
    // A journey finished before its time is up stays, its card showing it done, until the scheduler winds it down.
    if (NeedToCleanup) CleanupComplete = true;
    RefreshCard();
}

void TravelEvent::OpenWindow(const std::string& enterType) {
    _screens.OpenWindow(RefTo(this), Progress(), enterType);
}

void TravelEvent::FillCard(EventCardView& card) {
    _screens.FillCard(card, GetEnergy().first, IsEventEnergyEnabled());
}

// There is no end popup: rewards of completed stages are paid in the window, and once they are the event may go.
void TravelEvent::OnPopupPosition(WindowShowPosition position) {
    if (position != WindowShowPosition::GalleryEntered || !HasProgress()) return;
    // Past its time the event no longer offers its start popup. While rewards are owed it stays,
    // and the next entry to the gallery asks again.
    if (NeedToCleanup) {
        if (!HasUnclaimedRewards()) EndOnceClaimed();
        return;
    }
    if (IsStartDue()) {
        Enqueue({.Position = position,
                 .Function = [this](WindowShowPosition) { return ShowEventStart(); },
                 .Type = PopupViewType::GameEventStart});
    }
}

const TravelEnergyConfig& TravelEvent::EnergyConfig() const {
    return *_configs.TravelEnergyConfig;
}

int TravelEvent::Now() const {
    return _timeProvider.GetTimeStamp();
}

std::pair<int, int> TravelEvent::GetEnergy() const {
    if (!HasProgress()) return {0, 0};
    return {Progress()->Energy, EnergyConfig().MaxEnergy};
}

bool TravelEvent::HasInfiniteEnergy() const {
    return IsEventEnergyEnabled() && HasProgress() && Now() < Progress()->InfiniteEnergyEndTimestamp;
}

// Costs nothing during infinite energy, and the energy does not go below 0.
void TravelEvent::LoseEnergy() {
    if (!HasProgress() || HasInfiniteEnergy()) return;
    TravelEventProgress& progress = *Progress();
    progress.Energy = std::max(0, progress.Energy - 1);
    // A new wait starts only if none is running; otherwise each loss would push the next unit
    // back. With a period of 30 minutes and losses at minutes 0 and 10, the units return at
    // minutes 30 and 60.
    if (!_restore.IsAlive()) {
        progress.EnergyTimestamp = Now();
        StartRestore();
    }
}

void TravelEvent::StartRestore() {
    if (!IsEventEnergyEnabled()) return;
    _restore.Renew();
    _timeProvider.OnEverySecond.Connect(_restore, [this] { EnergyRestore(); });
    // Runs once right away instead of waiting for the next second, and ends the restore again if
    // the energy is already full.
    EnergyRestore();
}

void TravelEvent::StopRestore() {
    _restore.End();
}

// One pass of the restore: turns the whole periods since EnergyTimestamp into units, and ends the
// tick when the energy is full or the progress is gone. A clock set back gives a negative elapsed
// time, which adds nothing.
void TravelEvent::EnergyRestore() {
    const Ref<TravelEventProgress> progress = Progress();
    if (!progress) return StopRestore();
    const int max = EnergyConfig().MaxEnergy;
    if (progress->Energy >= max) return StopRestore();

    // RestoreDuration is in minutes, while the timestamps are in seconds.
    const int period = EnergyConfig().RestoreDuration * 60;
    const int elapsed = Now() - progress->EnergyTimestamp;
    if (period > 0 && elapsed >= period) {
        const int units = elapsed / period;
        progress->Energy += units;
        // Moves on by whole periods rather than to the present, so the started part of the next
        // unit is kept. With a period of 1800 and 4000 seconds elapsed, 2 units are added, the
        // stamp moves by 3600 and 400 seconds still count.
        progress->EnergyTimestamp += units * period;
        if (progress->Energy >= max) {
            progress->Energy = max;
            StopRestore();
        }
        _playerData.Save();
    }
    // Raised on passes that add no unit as well, so that a countdown can follow each second.
    OnEnergyRestore.Raise();
    RefreshCard();
}

// Leaves EnergyTimestamp alone, so a wait already running goes on if the energy is still below its
// maximum.
void TravelEvent::RestoreEnergy(int amount, const std::string&) {
    const Ref<TravelEventProgress> progress = Progress();
    if (!progress) return;
    const int max = EnergyConfig().MaxEnergy;
    progress->Energy = std::min(progress->Energy + amount, max);
    if (progress->Energy >= max) StopRestore();
    _playerData.Save();
    RefreshCard();
}

void TravelEvent::ActivateInfiniteEnergy(int hours) {
    if (!IsEventEnergyEnabled() || !HasProgress()) return;
    // The end is counted from now and replaces an earlier one.
    Progress()->InfiniteEnergyEndTimestamp = Now() + hours * SecondsPerHour;
    _playerData.Save();
    OnInfinitePurchase.Raise();
}

// A restore period of 0 would have no remainder to take.
int TravelEvent::GetEnergyRestoreTimeRemaining() const {
    if (!IsEventEnergyEnabled() || !HasProgress() || Progress()->Energy >= EnergyConfig().MaxEnergy) return 0;
    const int period = EnergyConfig().RestoreDuration * 60;
    if (period <= 0) return 0;
    const int elapsed = Now() - Progress()->EnergyTimestamp;
    // The doubled remainder keeps the result in range when the stamp lies ahead of the clock. With
    // a period of 1800, an elapsed time of 4000 leaves 1800 - 400 = 1400, and one of -100 leaves
    // 1800 - 1700 = 100. At an exact multiple the full 1800 is given, so 0 is kept for when
    // nothing is coming back.
    return std::max(0, period - ((elapsed % period) + period) % period);
}

int TravelEvent::GetInfiniteEnergyTimeRemaining() const {
    if (!IsEventEnergyEnabled() || !HasProgress()) return 0;
    return std::max(0, Progress()->InfiniteEnergyEndTimestamp - Now());
}

std::string TravelEvent::GetEnergyTimer() const {
    if (HasInfiniteEnergy()) return NumberExtensions::ToTimerHoursMinutes(GetInfiniteEnergyTimeRemaining());
    return NumberExtensions::ToTimerMinutes(GetEnergyRestoreTimeRemaining());
}

int TravelEvent::GetFreeEnergyTimeRemaining() const {
    if (!IsEventEnergyEnabled() || !HasProgress()) return 0;
    // Reaches 0 in the same second that IsFreeEnergyReady() turns true, if the wait has been
    // started.
    return std::max(
        0, EnergyConfig().FreeRestoreDuration * SecondsPerHour + Progress()->FreeEnergyClaimedTimestamp - Now());
}

bool TravelEvent::IsFreeEnergyReady() const {
    if (!IsEventEnergyEnabled() || !HasProgress()) return false;
    const int claimed = Progress()->FreeEnergyClaimedTimestamp;
    // A stamp of 0 means that the wait has not started, so it must not pass for a claim made long
    // ago.
    return claimed != 0 && Now() - claimed >= EnergyConfig().FreeRestoreDuration * SecondsPerHour;
}

bool TravelEvent::CanClaimFreeEnergy() const {
    // Full energy holds the claim back without losing it: the stamp stays, and the unit can be
    // taken after the next loss.
    return IsFreeEnergyReady() && Progress()->Energy < EnergyConfig().MaxEnergy;
}

void TravelEvent::ClaimFreeEnergy() {
    if (!CanClaimFreeEnergy()) return;
    TravelEventProgress& progress = *Progress();
    // The restore tick is not ended here; if this unit fills the energy, its next pass sees the
    // maximum and stops.
    progress.Energy = std::min(progress.Energy + 1, EnergyConfig().MaxEnergy);
    progress.FreeEnergyClaimedTimestamp = Now();
    _playerData.Save();
    RefreshCard();
}

void TravelEvent::InitFreeEnergyTimer() {
    if (!HasProgress() || Progress()->FreeEnergyClaimedTimestamp != 0) return;
    Progress()->FreeEnergyClaimedTimestamp = Now();
    _playerData.Save();
}

}  // namespace Code
