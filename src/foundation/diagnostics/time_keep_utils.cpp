/*
 * Records named laps as raw ticks of a steady clock and turns them into seconds for the report.
 * BeginTrace() drops earlier laps and sets the start that the total is measured from; Start() and
 * Stop() then fill the list that Print() reads.
 */
#include "foundation/diagnostics/time_keep_utils.h"

#include <chrono>

#include "foundation/prelude.h"

namespace Code::TimeKeepUtils {
namespace {

using Stopwatch = std::chrono::steady_clock;
// Ticks per second: a clock that counts nanoseconds gives 1000000000.
constexpr int64_t Frequency = Stopwatch::period::den / Stopwatch::period::num;

struct TimeData {
    std::string ID;
    int64_t Start = 0;
    // 0 while the lap is still running.
    int64_t End = 0;
};

Static<List<TimeData>> Laps;
Static<int64_t> TraceStart(0);

int64_t Now() {
    return Stopwatch::now().time_since_epoch().count();
}

double Seconds(int64_t ticks) {
    return static_cast<double>(ticks) / Frequency;
}

std::string Durations() {
    // The total runs from BeginTrace() to this moment, so it also covers time outside the laps.
    std::string text = Format("[TIMINGS] Load timings:\nTotal Time Elapsed: {0:F2}\n", Seconds(Now() - *TraceStart));
    List<TimeData> finished = Laps->Where([](const TimeData& lap) { return lap.End != 0; });
    // The key is the negated length, which puts the longest lap first: lengths 5 and 2 sort as -5
    // and -2.
    finished.SortBy([](const TimeData& lap) { return lap.Start - lap.End; });
    for (const TimeData& lap : finished) text += Format("{0} -> {1:F2}\n", lap.ID, Seconds(lap.End - lap.Start));
    return text;
}

std::string RawTicks() {
    std::string text = Format("[TIMINGS] debug\nFreq:{0}\n", Frequency);
    for (const TimeData& lap : *Laps) {
        if (lap.End == 0) {
            // A lap without an end goes to the log as an error and is left out of both lists.
            Log::Error("[TIMINGS] No end for " + lap.ID);
        } else {
            text += Format("{0}: {1}-{2}\n", lap.ID, lap.Start, lap.End);
        }
    }
    return text;
}

}  // namespace

void Clear() {
    Laps->Clear();
}

void BeginTrace() {
    Clear();
    *TraceStart = Now();
}

void Start(const std::string& id) {
    Laps->Add({id, Now()});
}

void Stop(const std::string& id) {
    // An id that was not started is ignored.
    if (TimeData* lap = Laps->Find([&](const TimeData& candidate) { return candidate.ID == id; })) lap->End = Now();
}

std::string Print() {
    return Durations() + RawTicks();
}

}  // namespace Code::TimeKeepUtils
