/*
 * Holds small values as one JSON object in memory and writes it to disk as a whole. The first
 * access loads the file; later reads and changes touch memory alone, until Save hands the text to
 * the file queue. Changes mark the store, and Save clears the mark, so an unchanged store costs no
 * write unless the last one failed.
 */
#include "platform/preferences.h"

#include <atomic>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "platform/data_folder.h"
#include "platform/file_queue.h"

namespace Platform::Preferences {

namespace {

using Json = nlohmann::ordered_json;

struct Store {
    std::optional<Json> Values;
    bool Changed = false;
};

Engine::Static<Store> store;
/// A write that failed, to be made again at the next save.
std::atomic<bool> unwritten = false;

Path File() {
    return DataFolder::Root() / "preferences.json";
}

Json Load() {
    if (!Files::Exists(File())) return Json::object();
    // With exceptions off, text that does not parse gives a discarded value. That is no object,
    // and neither is a valid array or number, so all of these are set aside.
    Json values = Json::parse(Files::Read(File()).value_or(""), nullptr, false);
    if (values.is_object()) return values;
    Engine::Log::Warning("[Preferences] The file is damaged and has been set aside");
    Files::Move(File(), File().string() + ".damaged");
    return Json::object();
}

Json& Values() {
    if (!store->Values) store->Values.emplace(Load());
    return *store->Values;
}

const Json& Find(std::string_view key) {
    // Null stands for a missing key, so a stored null reads as absent too.
    static const Json absent;
    const auto found = Values().find(std::string(key));
    return found == Values().end() ? absent : *found;
}

void Set(std::string_view key, Json value) {
    Json& stored = Values()[std::string(key)];
    // The JSON library finds 1 and 1.0 equal, yet GetInt takes only the first and GetFloat only
    // the second, so a change of kind counts as a change.
    store->Changed |= stored != value || stored.is_number_float() != value.is_number_float();
    stored = std::move(value);
}

}  // namespace

bool HasKey(std::string_view key) {
    return !Find(key).is_null();
}

int GetInt(std::string_view key, int fallback) {
    const Json& value = Find(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json& value = Find(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json& value = Find(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    store->Changed |= Values().erase(std::string(key)) > 0;
}

void DeleteAll() {
    Values().clear();
    store->Changed = true;
}

void Save() {
    // Taken before the test below, so that the retry mark is cleared even when the store has
    // changed: one write serves both.
    const bool retries = unwritten.exchange(false);
    if (!std::exchange(store->Changed, false) && !retries) return;
    // The text is made here, so later changes wait for the next save. Invalid UTF-8 is replaced,
    // where the default would throw.
    FileQueue::WriteAtomically(File(), Values().dump(1, ' ', false, Json::error_handler_t::replace),
                               [file = File()](bool written) {
                                   if (written) return;
                                   Engine::Log::Error("[Preferences] Cannot write " + file.string());
                                   unwritten = true;
                               });
}

}  // namespace Platform::Preferences
