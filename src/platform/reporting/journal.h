#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace Platform {

/// One line of a journal: a JSON object that starts with its "type".
class JournalLine {
public:
    explicit JournalLine(std::string_view type);

    JournalLine& Text(std::string_view key, std::string_view text);
    JournalLine& Number(std::string_view key, double number);
    JournalLine& Flag(std::string_view key, bool flag);
    /// `json` is written as it stands.
    JournalLine& Json(std::string_view key, std::string_view json);

    std::string ToString() const { return _members + "}\n"; }

private:
    std::string _members;
};

/// The JSON-lines file of one reporting stand-in, `services/<name>.jsonl`, written behind the frame in the order of its
/// lines. When it is full it becomes `<name>.old.jsonl`, replacing the one before.
class Journal {
public:
    static constexpr std::uintmax_t MaxBytes = 2 << 20;

    constexpr explicit Journal(std::string_view name) : _name(name) {}

    Path File() const;
    void Write(const JournalLine& line) const;
    void WriteEvent(std::string_view eventName, std::string_view parametersJson) const;

private:
    std::string_view _name;
};

}  // namespace Platform
