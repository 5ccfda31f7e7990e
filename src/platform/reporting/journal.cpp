#include "platform/reporting/journal.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/stand_in.h"

namespace Platform {
namespace {

std::string Quoted(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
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
    const Path file = File();
    const std::string text = line.ToString();
    if (Files::Size(file) + text.size() > MaxBytes)
        Files::Move(file, StandIn::File(fmt::format("{}.old.jsonl", _name)));
    Files::Append(file, text);
}

void Journal::WriteEvent(std::string_view eventName, std::string_view parametersJson) const {
    Write(JournalLine("event").Text("name", eventName).Json("params", parametersJson));
}

}  // namespace Platform
