/*
 * Ties a quest to its saved record and keeps it subscribed only until the count reaches the
 * target.
 */
#include "events/quests/daily_quest.h"

#include "events/quests/daily_quest_progress.h"

namespace Code {

void DailyQuest::Init(const Ref<DailyQuestProgress>& progress) {
    Progress = progress;
    if (Progress->Current >= Progress->Target) return;
    // Disconnects first, so events are not counted twice.
    Dispose();
    Subscribe();
}

void DailyQuest::UpdateProgress(int amount) {
    Progress->Current += amount;
    if (Progress->Current >= Progress->Target) Dispose();
}

}  // namespace Code
