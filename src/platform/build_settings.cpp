/*
 * Holds the settings as one map of texts, filled from the compiled-in JSON, which Get and IsOn
 * read and Set overwrites in memory.
 */
#include "platform/build_settings.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/static.h"

namespace Platform::BuildSettings {

namespace {

constexpr const char* CompiledIn =
#include "generated/settings.inc"
    ;

struct Settings {
    Settings() {
        const nlohmann::json json = nlohmann::json::parse(CompiledIn);
        // Values that are not strings keep their JSON text, so true and "true" both count as on.
        for (const auto& [key, value] : json.items())
            Values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }

    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> Values;
};

Engine::Static<Settings> settings;

}  // namespace

std::string Get(std::string_view key, std::string_view fallback) {
    const auto found = settings->Values.find(key);
    return found == settings->Values.end() ? std::string(fallback) : found->second;
}

bool IsOn(std::string_view key) {
    const std::string value = Get(key);
    return value == "true" || value == "1";
}

void Set(std::string_view key, std::string_view value) {
    settings->Values[std::string(key)] = value;
}

}  // namespace Platform::BuildSettings
