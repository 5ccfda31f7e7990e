#pragma once

#include "events/schedule/time_pickers.h"
#include "foundation/prelude.h"

namespace Code {

NAMED_ENUM(EventActivationType, Date, DateDuration, Days, DaysDuration, Repeatable, RepeatableDuration);

/// The rule that says when a scheduled event runs.
struct IEventActivationData {
    virtual ~IEventActivationData() = default;
    virtual EventActivationType Type() const = 0;
};

/// Between two dates.
struct DateActivationData : IEventActivationData {
    EventDateTimePicker DateTimePicker;

    RECORD(DateTimePicker);

    EventActivationType Type() const override { return EventActivationType::Date; }
};

/// Once, for some minutes, between two dates.
struct DateDurationActivationData : IEventActivationData {
    EventDateTimePicker DateTimePicker;
    int MinutesDuration = 0;

    RECORD(DateTimePicker, MinutesDuration);

    EventActivationType Type() const override { return EventActivationType::DateDuration; }
};

/// In a weekly window, between two dates.
struct DaysActivationData : IEventActivationData {
    EventDateTimePicker DateTimePicker;
    EventWeekDaysPicker DaysPicker;

    RECORD(DateTimePicker, DaysPicker);

    EventActivationType Type() const override { return EventActivationType::Days; }
};

/// For some minutes at a time, in a weekly window.
struct DaysDurationActivationData : IEventActivationData {
    EventWeekDaysPicker DaysPicker;
    int MinutesDuration = 0;

    RECORD(DaysPicker, MinutesDuration);

    EventActivationType Type() const override { return EventActivationType::DaysDuration; }
};

/// Again and again, with a pause between runs.
struct RepeatableActivationData : IEventActivationData {
    int MinutesDuration = 0;
    int MinutesCooldown = 0;

    RECORD(MinutesDuration, MinutesCooldown);

    EventActivationType Type() const override { return EventActivationType::Repeatable; }
};

/// Again and again, until a total time since the first run has passed.
struct RepeatableDurationActivationData : IEventActivationData {
    int MinutesDuration = 0;
    int MinutesCooldown = 0;
    int TotalMinutesDuration = 0;

    RECORD(MinutesDuration, MinutesCooldown, TotalMinutesDuration);

    EventActivationType Type() const override { return EventActivationType::RepeatableDuration; }
};

}  // namespace Code
