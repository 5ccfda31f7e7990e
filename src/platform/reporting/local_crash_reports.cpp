/*
 * Writes log lines and error reports to a journal, holding them in memory until collection is
 * enabled. Log and Report each build a line and give it to Record, which writes or queues it by
 * the shared state; EnableCollection then writes the queue out in order.
 */
#include <map>
#include <utility>
#include <vector>

#include "engine/core/static.h"
#include "platform/reporting/crash_reports.h"
#include "platform/reporting/journal.h"

namespace Platform::CrashReports {
namespace {

constexpr Journal Reports("crash_reports");
constexpr size_t MaxWaitingLines = 64;

struct State {
    bool Collecting = false;
    std::string UserId;
    std::map<std::string, std::string> Keys;
    std::vector<JournalLine> Waiting;
};

Engine::Static<State> state;

void Record(const JournalLine& line) {
    if (state->Collecting) {
        Reports.Write(line);
    } else if (state->Waiting.size() < MaxWaitingLines) {
        // Once 64 lines wait, later ones are dropped, so the earliest survive.
        state->Waiting.push_back(line);
    }
}

}  // namespace

void EnableCollection() {
    state->Collecting = true;
    for (const JournalLine& line : std::exchange(state->Waiting, {})) Reports.Write(line);
}

void SetUserId(std::string_view userId) {
    state->UserId = userId;
}

void SetCustomKey(std::string_view key, std::string_view value) {
    state->Keys[std::string(key)] = value;
}

void Log(std::string_view line) {
    Record(JournalLine("log").Text("message", line));
}

void Report(std::string_view error) {
    JournalLine line("error");
    line.Text("message", error).Text("user", state->UserId);
    // User and keys are copied in now, so a queued report keeps the values it was made with.
    for (const auto& [key, value] : state->Keys) line.Text(key, value);
    Record(line);
}

}  // namespace Platform::CrashReports
