#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace Platform::NotificationCenter {

// The device's local notifications. Nothing pops up here: the schedule is kept in `services/notifications.jsonl`.

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

struct Channel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationCenter::Importance Importance = NotificationCenter::Importance::Default;
};

struct Notification {
    std::string Title;
    std::string Text;
    Engine::DateTime FireTime;
};

/// False when the schedule cannot be kept.
bool Initialize();
bool HasChannel(const std::string& id);
void RegisterChannel(const Channel& channel);
/// One for an unknown channel is dropped.
void Send(const Notification& notification, const std::string& channelId);
void CancelAll();
/// The system has no such page here, and the log says so.
void OpenSettings();

}  // namespace Platform::NotificationCenter
