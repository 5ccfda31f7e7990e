/*
 * Decides whether an event runs at a given moment, and between which stamps. EvaluateActivation
 * picks the rule's class by its type, and the matching Evaluate works out a span that Once,
 * Recurring or Weekly packs into the answer. Nothing is remembered here: a run with a duration
 * starts at the moment asked about, and stays put only when a saved record is passed in on later
 * calls.
 */
#include "events/schedule/activation.h"

#include "events/event_info.h"
#include "events/schedule/activation_rules.h"
#include "foundation/utils/datetime_extensions.h"

namespace Code {
namespace {

using DatetimeExtensions::ToUnixTime;

/// Both ends are included.
struct Span {
    int Start = 0;
    int End = 0;

    bool Contains(DateTime now) const { return Start <= ToUnixTime(now) && ToUnixTime(now) <= End; }
};

Span SpanOf(const ITimePicker& picker, DateTime now) {
    return {picker.StartTimeStamp(now), picker.EndTimeStamp(now)};
}

Span RunOf(const EventInfo& saved) {
    return {saved.StartUnixSeconds, saved.EndUnixSeconds};
}

Span IntervalOf(const EventInfo& saved) {
    return {saved.IntervalStart, saved.IntervalEnd};
}

// Widened before multiplying: 40,000,000 minutes are 2.4 billion seconds, more than an int holds.
int64_t Seconds(int minutes) {
    return int64_t{minutes} * SecondsPerMinute;
}

// The end is cut to latestEnd and the start to the end, so a span never runs backwards. At 900
// with 5 minutes and a latest end of 1000, the run is 900 to 1000, not 1200.
Span NewRun(DateTime now, int minutes, int latestEnd = INT32_MAX) {
    const int end = std::min(ToUnixTime(now.AddSeconds(Seconds(minutes))), latestEnd);
    return {std::min(ToUnixTime(now), end), end};
}

EventActivationData Once(Span run, bool isActive) {
    return {.Valid = true, .IsActive = isActive, .EndSeconds = run.End, .StartSeconds = run.Start};
}

EventActivationData Recurring(Span run, bool isActive, int cooldown = 0) {
    EventActivationData data = Once(run, isActive);
    data.CanBeRepeated = true;
    data.Cooldown = cooldown;
    return data;
}

EventActivationData Weekly(Span run, bool isActive) {
    EventActivationData data = Recurring(run, isActive);
    data.IntervalStart = run.Start;
    data.IntervalEnd = run.End;
    return data;
}

/// A weekly run that is going on, or that was ended inside its interval, leaves no room for another.
std::optional<EventActivationData> HeldBy(const EventInfo* saved, DateTime now) {
    if (!saved) return std::nullopt;
    const Span interval = IntervalOf(*saved);
    if (saved->Status == EventStatus::Active) return Weekly(interval, interval.Contains(now));
    return interval.Contains(now) ? std::optional(Weekly(interval, false)) : std::nullopt;
}

EventActivationData Evaluate(const DateActivationData& rule, const EventInfo*, DateTime now) {
    return Once(SpanOf(rule.DateTimePicker, now), rule.DateTimePicker.IsInInterval(now));
}

EventActivationData Evaluate(const DateDurationActivationData& rule, const EventInfo* saved, DateTime now) {
    const Span dates = SpanOf(rule.DateTimePicker, now);
    if (!rule.DateTimePicker.IsInInterval(now)) return Once(dates, false);
    // Any saved record fixes the run for good, so once it is over the event does not start again
    // within these dates.
    const Span run = saved ? RunOf(*saved) : NewRun(now, rule.MinutesDuration, dates.End);
    return Once(run, run.Contains(now));
}

EventActivationData Evaluate(const DaysActivationData& rule, const EventInfo* saved, DateTime now) {
    // The dates come first, so even a run held by its record stops being active when they end.
    if (!rule.DateTimePicker.IsInInterval(now)) return Recurring(SpanOf(rule.DateTimePicker, now), false);
    const Span week = SpanOf(rule.DaysPicker, now);
    return HeldBy(saved, now).value_or(Weekly(week, week.Contains(now)));
}

EventActivationData Evaluate(const DaysDurationActivationData& rule, const EventInfo* saved, DateTime now) {
    if (const auto held = HeldBy(saved, now)) return *held;
    const Span week = SpanOf(rule.DaysPicker, now);
    // The interval handed out is the short run, not the whole weekly window. A run from 10:00 to
    // 11:00 stopped at 10:20 therefore blocks the next one only until 11:00, if the record keeps
    // that interval.
    if (week.Contains(now)) return Weekly(NewRun(now, rule.MinutesDuration, week.End), true);
    return Weekly(saved ? IntervalOf(*saved) : week, false);
}

EventActivationData Repeat(int minutes, int minutesCooldown, const EventInfo* saved, DateTime now) {
    const int cooldown = MathExtensions::SaturateToInt(Seconds(minutesCooldown));
    if (saved && saved->Status == EventStatus::Active) {
        return Recurring(RunOf(*saved), RunOf(*saved).Contains(now), cooldown);
    }
    // The pause counts from the saved end and includes its last second: with 600 seconds after an
    // end at 1000, 1600 still waits and 1601 starts a run. A record whose end lies ahead gives a
    // negative gap and waits too.
    if (saved && now.Unix() - saved->EndUnixSeconds <= cooldown) return Recurring(RunOf(*saved), false, cooldown);
    return Recurring(NewRun(now, minutes), true, cooldown);
}

EventActivationData Evaluate(const RepeatableActivationData& rule, const EventInfo* saved, DateTime now) {
    return Repeat(rule.MinutesDuration, rule.MinutesCooldown, saved, now);
}

EventActivationData Evaluate(const RepeatableDurationActivationData& rule, const EventInfo* saved, DateTime now) {
    const EventActivationData data = Repeat(rule.MinutesDuration, rule.MinutesCooldown, saved, now);
    // The total is counted from the first start and overrules a run still going on: with 60
    // minutes, nothing is active from second 3600. Without a record there is no first start, so
    // the limit cannot apply.
    const bool isOver = saved && now.Unix() - saved->FirstStartUnixSeconds >= Seconds(rule.TotalMinutesDuration);
    return isOver ? Recurring(RunOf(*saved), false, data.Cooldown) : data;
}

// A rule whose Type does not match its class yields the default answer, with Valid false, instead
// of a bad cast.
template <class Rule>
EventActivationData EvaluateAs(const IEventActivationData& rule, const EventInfo* saved, DateTime now) {
    const Rule* typed = dynamic_cast<const Rule*>(&rule);
    return typed ? Evaluate(*typed, saved, now) : EventActivationData{};
}

}  // namespace

EventActivationData EvaluateActivation(const IEventActivationData& rule, const EventInfo* saved, DateTime now) {
    using enum EventActivationType;
    switch (rule.Type()) {
        case Date: return EvaluateAs<DateActivationData>(rule, saved, now);
        case DateDuration: return EvaluateAs<DateDurationActivationData>(rule, saved, now);
        case Days: return EvaluateAs<DaysActivationData>(rule, saved, now);
        case DaysDuration: return EvaluateAs<DaysDurationActivationData>(rule, saved, now);
        case Repeatable: return EvaluateAs<RepeatableActivationData>(rule, saved, now);
        case RepeatableDuration: return EvaluateAs<RepeatableDurationActivationData>(rule, saved, now);
    }
    throw std::out_of_range("Type");
}

}  // namespace Code
