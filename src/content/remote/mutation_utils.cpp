/*
 * Parses patches out of configuration text, merges and compares sets of them, and writes them over
 * records. Each patch is all or nothing, apart from values with an unknown type tag: the record is
 * saved as JSON first, and written back if the patch turns out to be faulty.
 */
#include "content/remote/mutation_utils.h"

namespace Code {
namespace {

// Recognises the error by its wording, so this text has to change along with the reader's message;
// otherwise one unknown tag would undo the whole patch.
bool IsUnknownTag(std::string_view error) {
    return Contains(error, "\" is no kind of ");
}

/// Writes what it can, and throws for the first value that it could not.
void WriteOver(const std::string& json, const RecordFields& target) {
    List<std::string> errors;
    // Errors are collected through the callback rather than thrown, so that the unknown tags can
    // be sorted out before deciding whether the patch failed.
    const JsonDocument patch(json, {.OnError = [&errors](const std::string& error) { errors.Add(error); }});
    target.ReadFrom(patch.Root());
    errors.RemoveAll(IsUnknownTag);
    if (!errors.IsEmpty()) throw JsonError(errors.First());
}

}  // namespace

void MutationData::ReadJson(const JsonReader& reader) {
    *this = {};
    if (reader.IsNull()) return;
    if (reader.Has("ConfigKey")) ConfigKey = reader.Member("ConfigKey").String();

    // An object and a string holding one both end up as text that is parsed again, so `Json` has
    // the same form either way. Any other JSON, such as a number, leaves it empty but keeps
    // `ConfigKey`.
    const JsonReader member = reader.Member("Json");
    try {
        const JsonDocument patch(member.IsString() ? member.String() : member.Text());
        if (patch.Root().IsObject()) Json = patch.Root().Text();
    } catch (const JsonError& error) {
        // A string that holds no JSON at all: the record is dropped rather than failing the whole document.
        Log::Exception(error);
        *this = {};
    }
}

namespace MutationUtils {

void ParseMutationArray(std::string_view configJson, PatchSet& result) {
    const JsonDocument patches(configJson);
    patches.Root().ForEachElement([&](const JsonReader& patch) {
        // Elements of the wrong shape are passed over without an error. Patches that share a key
        // pile up in order: two for "GameConfig" give one key with two texts.
        if (!patch.IsObject() || !patch.Member("ConfigKey").IsString() || !patch.Has("Json")) return;
        result[patch.Member("ConfigKey").String()].Add(patch.Member("Json").Text());
    });
}

void AppendDictToDict(PatchSet& target, const PatchSet& source) {
    for (const auto& [key, patches] : source) target[key].AddRange(patches);
}

bool CheckNeedMutate(const PatchSet& oldMutations, const PatchSet& newMutations) {
    // With equal counts, a key that is only in the new set implies one that is only in the old
    // set, so checking the old keys is enough.
    if (oldMutations.Count() != newMutations.Count()) return true;
    return oldMutations.Keys().Any([&](const std::string& key) {
        return !newMutations.ContainsKey(key) || newMutations.At(key) != oldMutations.At(key);
    });
}

std::string Snapshot(const RecordFields& target) {
    JsonWriter writer;
    target.WriteTo(writer);
    return writer.Take();
}

void Populate(const std::string& mutation, const RecordFields& target) {
    // Needed because `WriteOver` may already have changed some members by the time it throws.
    const std::string before = Snapshot(target);
    try {
        WriteOver(mutation, target);
    } catch (const JsonError& error) {
        Log::Error(Format("[Mutator] Skipped a malformed patch: {0}", error.what()));
        WriteOver(before, target);
    }
}

void PopulateList(const List<std::string>& mutations, const RecordFields& target) {
    // Patches go on in list order, so where two set the same member, the later one wins.
    for (const std::string& mutation : mutations) {
        if (!mutation.empty()) Guarded([&] { Populate(mutation, target); });
    }
}

}  // namespace MutationUtils

}  // namespace Code
