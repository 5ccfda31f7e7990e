#include "platform/reporting/journal.h"

#include <fmt/format.h>
#include <pthread.h>

#include <cmath>
#include <mutex>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "platform/file_queue.h"
#include "platform/stand_in.h"

namespace Platform {
namespace {

std::string Quoted(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// The lines handed over and not yet written, by file. A file's lines wait for one job of the file queue, which
/// writes all that have come by the time it runs: a screen's events, a line or so each, cost their frame no more
/// than their text.
class WaitingLines {
public:
    WaitingLines(const WaitingLines&) = delete;
    WaitingLines& operator=(const WaitingLines&) = delete;

    static WaitingLines& The() {
        // Kept to the end of the process, as the file queue is.
        static WaitingLines* const lines = Make();
        return *lines;
    }

    /// True for the first line since the file's lines were last taken, for which a job is to be posted.
    bool Add(const std::string& file, std::string line) {
        if (isCopy) return true;
        const std::scoped_lock lock(_mutex);
        std::vector<std::string>& lines = _lines[file];
        lines.push_back(std::move(line));
        return lines.size() == 1;
    }

    std::vector<std::string> Take(const std::string& file) {
        if (isCopy) return {};
        const std::scoped_lock lock(_mutex);
        return std::exchange(_lines[file], {});
    }

    /// A copy of the process made by `fork` writes each line at once, and takes no lock, which a worker may have
    /// held as the copy was made.
    static bool IsCopy() { return isCopy; }

private:
    WaitingLines() = default;

    static WaitingLines* Make() {
        ::pthread_atfork(nullptr, nullptr, [] { isCopy = true; });
        return new WaitingLines();  // NOLINT(cppcoreguidelines-owning-memory)
    }

    static inline bool isCopy = false;
    std::mutex _mutex;
    std::unordered_map<std::string, std::vector<std::string>> _lines;
};

/// Appends the lines, and when the journal would grow past its size, sets it aside first.
void WriteLines(const Path& file, std::string_view name, const std::vector<std::string>& lines) {
    const Path old = file.parent_path() / fmt::format("{}.old.jsonl", name);
    std::uintmax_t size = Files::Size(file);
    std::string text;
    for (const std::string& line : lines) {
        if (size + text.size() + line.size() > Journal::MaxBytes) {
            Files::Append(file, std::exchange(text, {}));
            Files::Move(file, old);
            size = 0;
        }
        text += line;
    }
    Files::Append(file, text);
}

}  // namespace

JournalLine::JournalLine(std::string_view type) : _members("{\"type\":" + Quoted(type)) {}

JournalLine& JournalLine::Text(std::string_view key, std::string_view text) {
    return Json(key, Quoted(text));
}

JournalLine& JournalLine::Number(std::string_view key, double number) {
    return Json(key, std::isfinite(number) ? fmt::format("{}", number) : "null");
}

JournalLine& JournalLine::Flag(std::string_view key, bool flag) {
    return Json(key, flag ? "true" : "false");
}

JournalLine& JournalLine::Json(std::string_view key, std::string_view json) {
    _members += fmt::format(",{}:{}", Quoted(key), json);
    return *this;
}

Path Journal::File() const {
    return StandIn::File(fmt::format("{}.jsonl", _name));
}

void Journal::Write(const JournalLine& line) const {
    Path file = File();
    if (WaitingLines::IsCopy()) return WriteLines(file, _name, {line.ToString()});
    if (!WaitingLines::The().Add(file.native(), line.ToString())) return;
    std::string key = file.native();
    FileQueue::Post(std::move(key), [file = std::move(file), name = std::string(_name)] {
        WriteLines(file, name, WaitingLines::The().Take(file.native()));
    });
}

void Journal::WriteEvent(std::string_view eventName, std::string_view parametersJson) const {
    Write(JournalLine("event").Text("name", eventName).Json("params", parametersJson));
}

}  // namespace Platform
