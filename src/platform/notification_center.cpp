/*
 * Keeps local notifications as lines of a journal file instead of showing them, and accepts one
 * only for a channel registered earlier in the same run.
 */
#include "platform/notification_center.h"

#include "engine/core/dictionary.h"
#include "engine/core/log.h"
#include "engine/core/static.h"
#include "platform/reporting/journal.h"

namespace Platform::NotificationCenter {
namespace {

constexpr Journal Schedule("notifications");

Engine::Static<Engine::HashSet<std::string>> channelIds;

}  // namespace

bool Initialize() {
    // Appending nothing adds no line, but tells whether the file can be written.
    return Files::Append(Schedule.File(), "");
}

bool HasChannel(const std::string& id) {
    return channelIds->Contains(id);
}

void RegisterChannel(const Channel& channel) {
    // Only the id is kept, and only in memory, so channels have to be registered again at each
    // start.
    channelIds->Add(channel.Id);
}

void Send(const Notification& notification, const std::string& channelId) {
    if (!HasChannel(channelId)) return;
    Schedule.Write(JournalLine("notification")
                       .Text("channel", channelId)
                       .Text("fireTime", notification.FireTime.ToString())
                       .Text("title", notification.Title)
                       .Text("text", notification.Text));
}

void OpenSettings() {
    Engine::Log::Info("[Notifications] This system has no notification settings to open");
}

void CancelAll() {
    Files::Remove(Schedule.File());
}

}  // namespace Platform::NotificationCenter
