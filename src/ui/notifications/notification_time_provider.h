#pragma once

#include "engine/core/date_time.h"
#include "scripted/scripted_record.h"

namespace Code {

/// Says whether a local notification is wanted now, and when it is due.
class ILocalNotificationTimeProvider : public Service {
public:
    static constexpr auto Policy = InstantiationPolicy::Single;

    virtual bool NeedNotification() = 0;
    virtual bool CancelAtNight() { return false; }
    virtual DateTime GetNotificationTime() = 0;
};

struct ICILocalNotificationTimeProviderData
    : ScriptedRecord<ICILocalNotificationTimeProviderData, ILocalNotificationTimeProvider> {};

template <class T>
using LocalNotificationTimeProvider = ScriptedKind<T>;

}  // namespace Code
