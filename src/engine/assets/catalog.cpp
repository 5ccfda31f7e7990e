#include "engine/assets/catalog.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/serialize.h"

namespace Engine {
namespace {

// The characters of a plain file name, looked up by byte: every start checks the thousands of names in the catalogue.
constexpr std::array<bool, 256> FileNameCharacters = [] {
    std::array<bool, 256> allowed{};
    for (const char character : std::string_view("0123456789abcdefghijklmnopqrstuvwxyz."))
        allowed[static_cast<unsigned char>(character)] = true;
    return allowed;
}();

void CheckFileName(const std::string& name) {
    const bool plain = std::ranges::all_of(
        name, [](char character) { return FileNameCharacters[static_cast<unsigned char>(character)]; });
    if (name.empty() || name.starts_with('.') || !plain) {
        throw JsonError("The catalogue names the file \"" + name + "\"");
    }
}

}  // namespace

bool CatalogEntry::HasLabel(const std::string& label) const {
    return Labels.Contains(label) || (!Bundle.empty() && (label == Bundle || label == Catalog::RemoteLabel));
}

Catalog Catalog::Parse(std::string_view text) {
    auto catalog = FromJson<Catalog>(text);
    Check(catalog);
    return catalog;
}

void Catalog::Check(const Catalog& catalog) {
    for (const auto& [id, bundle] : catalog.Bundles) CheckFileName(bundle.File);
    for (const auto& [key, entry] : catalog.Assets) {
        CheckFileName(entry.File);
        if (!entry.Bundle.empty() && !catalog.Bundles.ContainsKey(entry.Bundle)) {
            throw JsonError("The catalogue lacks the bundle \"" + entry.Bundle + "\"");
        }
    }
}

std::string Catalog::ToText() const {
    return ToJson(*this);
}

List<std::string> Catalog::AllKeys() const {
    // The assets' own keys are distinct already: only the few labels and bundles that many of them share are sought in
    // a set, so that the thousands of keys are hashed once, by whoever looks them up.
    List<std::string> keys;
    keys.Reserve(Assets.Count());
    HashSet<std::string> shared;
    const auto addShared = [&](const std::string& name) {
        if (shared.Add(name) && !Assets.ContainsKey(name)) keys.Add(name);
    };
    for (const auto& [key, entry] : Assets) {
        keys.Add(key);
        for (const std::string& label : entry.Labels) addShared(label);
        if (!entry.Bundle.empty()) {
            addShared(entry.Bundle);
            addShared(RemoteLabel);
        }
    }
    return keys;
}

List<std::string> Catalog::KeysWithLabel(const std::string& label) const {
    List<std::string> keys;
    for (const auto& [key, entry] : Assets) {
        if (entry.HasLabel(label)) keys.Add(key);
    }
    keys.Sort();
    return keys;
}

void Catalog::Update(const Catalog& newer) {
    for (const auto& [id, bundle] : newer.Bundles) Bundles.Set(id, bundle);
    for (const auto& [key, entry] : newer.Assets) {
        if (!entry.Bundle.empty()) Assets.Set(key, entry);
    }
}

}  // namespace Engine
