/*
 * Plays the game's servers with local files: an account file whose existence means signed in, a
 * storage folder for uploads, and a rewards file whose packages are handed out once. Upload,
 * Download and CallFunction first await SignedInRoundTrip, so a failed trip or a missing account
 * rejects them before they touch their own files. Errors thrown in these coroutines reach the
 * caller as rejections.
 */
#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/backend/backend.h"
#include "platform/stand_in.h"

namespace Platform::Backend {
namespace {

using Json = nlohmann::ordered_json;

Path AccountFile() {
    return StandIn::File("anonymous_account.json");
}

void Write(const Path& file, std::string_view bytes) {
    if (!Files::WriteAtomically(file, bytes)) throw std::runtime_error("Cannot write " + file.filename().string());
}

Engine::Promise<> SignedInRoundTrip() {
    co_await StandIn::RoundTrip();
    if (!IsSignedIn()) throw std::runtime_error("Not signed in");
}

// A folder is named after a player id, which comes from a save and so could be anything.
bool IsPlainName(std::string_view name) {
    // The parameter is unsigned because std::isalnum is undefined for negative values, which a
    // plain char can hold.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; };
    // Refusing separators and a leading dot keeps a name inside its folder: "player-1" passes,
    // while "..", "a/b" and the empty name do not.
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

Path StoredFile(const std::string& folder, const std::string& fileName) {
    if (!IsPlainName(folder) || !IsPlainName(fileName)) throw std::runtime_error("Invalid storage path");
    return StandIn::File("storage") / folder / fileName;
}

// Goods travel as JSON text inside the answer, but the file may spell them as plain arrays.
std::string TakeRewards() {
    const Path file = StandIn::File("rewards.json");
    Json packages = Json::parse(Files::Read(file).value_or("{}"));
    for (Json& package : packages) {
        for (Json& entry : package) {
            // An array such as [1,2] becomes the string "[1,2]"; an entry that is already a string
            // stays as it is.
            if (entry.is_array()) entry = entry.dump();
        }
    }
    // Emptied before the answer is given: if the write fails, the call rejects and the packages
    // remain for another try.
    if (!packages.empty()) Write(file, "{}\n");
    return packages.dump();
}

}  // namespace

bool IsSignedIn() {
    return Files::Exists(AccountFile());
}

Engine::Promise<> SignInAnonymously() {
    co_await StandIn::RoundTrip();
    Write(AccountFile(), "{\"anonymous\":true}\n");
}

Engine::Promise<> RefreshToken(bool force) {
    // Only a forced refresh needs an account; otherwise this is just a short wait.
    return force ? SignedInRoundTrip() : StandIn::Latency();
}

Engine::Promise<> Upload(std::string folder, std::string fileName, std::string bytes) {
    co_await SignedInRoundTrip();
    Write(StoredFile(folder, fileName), bytes);
}

Engine::Promise<std::string> Download(std::string folder, std::string fileName, size_t maxBytes) {
    co_await SignedInRoundTrip();
    const Path file = StoredFile(folder, fileName);
    // Checked before reading, so an oversized file is not loaded; one of exactly maxBytes passes.
    if (Files::Size(file) > maxBytes) throw std::runtime_error(fileName + " is too large");
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) throw std::runtime_error(fileName + " does not exist");
    co_return *bytes;
}

Engine::Promise<std::string> CallFunction(std::string /*region*/, std::string name, std::string /*payload*/) {
    co_await SignedInRoundTrip();
    if (name != "getReward") throw std::runtime_error("No function is named " + name);
    co_return TakeRewards();
}

}  // namespace Platform::Backend
