#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

using Path = std::filesystem::path;

/// Whole-file operations. None throws; writing makes the missing folders.
namespace Files {

/// The folder that holds the running program.
Path ProgramFolder();

/// These, and `Size`, `Move` and `Remove`, wait for what `FileQueue` still has to do to their files.
bool Exists(const Path& file);
/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const Path& file);
/// Writes a temporary file, syncs it and renames it: whatever happens, the file is whole, old or new.
[[nodiscard]] bool WriteAtomically(const Path& file, std::string_view bytes);
/// The same through a temporary file of that name, in the same folder.
[[nodiscard]] bool WriteAtomically(const Path& file, std::string_view bytes, const Path& temporary);
bool Append(const Path& file, std::string_view bytes);
/// Replaces `to`.
bool Move(const Path& from, const Path& to);
/// Removes a file or a whole folder.
bool Remove(const Path& path);
/// 0 when the file is missing.
std::uintmax_t Size(const Path& file);
/// The files directly in a folder, by name.
std::vector<Path> List(const Path& folder);

}  // namespace Files

}  // namespace Platform
