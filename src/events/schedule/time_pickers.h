#pragma once

#include "engine/core/date_time.h"
#include "foundation/prelude.h"

namespace Code {

/// An instant of a schedule. Authors think in UTC+3; the game reads only `TimeStamp`.
struct EventDate {
    static constexpr int MoscowOffset = 3 * 60 * 60;

    int Hour = 0;
    int Minutes = 0;
    int Day = 1;
    int Month = 1;
    int Year = 2021;
    int TimeStamp = 0;  ///< Unix seconds

    RECORD(Hour, Minutes, Day, Month, Year, TimeStamp);

    DateTime GetLocalDateTime() const;
};

/// A window of time, both ends included. Stamps are game-clock seconds.
class ITimePicker {
public:
    virtual ~ITimePicker() = default;
    virtual int StartTimeStamp(DateTime check) const = 0;
    virtual int EndTimeStamp(DateTime check) const = 0;
    virtual bool IsInInterval(DateTime check) const = 0;
};

/// The window between two dates.
struct EventDateTimePicker : ITimePicker {
    EventDate StartDate;
    EventDate EndDate;

    RECORD(StartDate, EndDate);

    int StartTimeStamp(DateTime check) const override;
    int EndTimeStamp(DateTime check) const override;
    bool IsInInterval(DateTime check) const override;
};

/// A point in a cycle of two weeks.
struct EventWeekDay {
    int Hour = 0;
    int Minutes = 0;
    int WeekDay = 1;  ///< Monday is 1
    int Week = 1;

    RECORD(Hour, Minutes, WeekDay, Week);
};

/// A window that comes back every week. It may end in week 2, but is never open past the first Sunday.
struct EventWeekDaysPicker : ITimePicker {
    EventWeekDay StartDay;
    EventWeekDay EndDay;

    RECORD(StartDay, EndDay);

    int StartTimeStamp(DateTime check) const override;
    int EndTimeStamp(DateTime check) const override;
    bool IsInInterval(DateTime check) const override;
};

}  // namespace Code
