#include "ui/notifications/notification_time_provider.h"

#include "engine/core/serialize.h"

namespace Code {
namespace {

struct MinutesDelay : ICILocalNotificationTimeProviderData {
    int Minutes = 0;
    RECORD(Minutes);
};

struct HoursDelay : ICILocalNotificationTimeProviderData {
    int Hours = 0;
    RECORD(Hours);
};

struct FixedHour : ICILocalNotificationTimeProviderData {
    int StartHour = 0;
    int DayDelay = 0;
    RECORD(StartHour, DayDelay);
};

struct DailyNew : ICILocalNotificationTimeProviderData {
    int StartHour = 0;
    RECORD(StartHour);
};

struct DailyComplete : ICILocalNotificationTimeProviderData {
    int StartHour = 0;
    RECORD(StartHour);
};

struct EventDuration : ICILocalNotificationTimeProviderData {
    std::string GameEvent;
    bool OnStart = false;
    int HoursBeforeEnd = 0;
    RECORD(GameEvent, OnStart, HoursBeforeEnd);
};

// UNFINISHED: the providers; each takes the place of its line here with REGISTER_SCRIPTED_KIND
REGISTER_SUBTYPE(ICILocalNotificationTimeProviderData, MinutesDelay);
REGISTER_SUBTYPE(ICILocalNotificationTimeProviderData, HoursDelay);
REGISTER_SUBTYPE(ICILocalNotificationTimeProviderData, FixedHour);
REGISTER_SUBTYPE(ICILocalNotificationTimeProviderData, DailyNew);
REGISTER_SUBTYPE(ICILocalNotificationTimeProviderData, DailyComplete);
REGISTER_SUBTYPE(ICILocalNotificationTimeProviderData, EventDuration);

}  // namespace

}  // namespace Code
