#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

/// Brings a save of an earlier version to today's shape. A save's "Version" counts the migrations it has had.
namespace Code::PlayerModelMigrator {

inline constexpr const char* VersionPropertyName = "Version";

int LastVersion();

/// Runs the migrations that the save has not had. One that fails is logged under `errorHeader` and the rest still run,
/// so that no step is ever applied twice.
void MigrateIfNeeded(nlohmann::ordered_json& playerModel, std::string_view errorHeader);

}  // namespace Code::PlayerModelMigrator
