#pragma once

#include "content/remote/patch_set.h"

namespace Code {

/// One patch as a record. Its "Json" member may be an object, or a string that holds one.
struct MutationData {
    std::string ConfigKey;
    /// The compact text of the object; empty when there is none.
    std::string Json;

    void ReadJson(const JsonReader& reader);
};

/// Patches: JSON objects whose members are written over those of a config.
namespace MutationUtils {

/// The preference that carries the last remote set into the next run.
inline constexpr const char* StoredSetKey = "zelvo_last_mutation";

/// Appends the patches of `[{"ConfigKey": "GameConfig", "Json": {...}}, ...]`. Throws when that is no array.
void ParseMutationArray(std::string_view configJson, PatchSet& result);
void AppendDictToDict(PatchSet& target, const PatchSet& source);
/// True when the sets differ.
bool CheckNeedMutate(const PatchSet& oldMutations, const PatchSet& newMutations);

std::string Snapshot(const RecordFields& target);
/// A value with an unknown type tag is skipped. A patch with any other fault is logged and changes nothing.
void Populate(const std::string& mutation, const RecordFields& target);
void PopulateList(const List<std::string>& mutations, const RecordFields& target);

}  // namespace MutationUtils
}  // namespace Code
