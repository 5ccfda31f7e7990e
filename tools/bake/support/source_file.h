#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/errors.h"

namespace Bake {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);
/// Other bakes and running games never see half a file.
void WriteFile(const Path& file, std::string_view bytes);

std::vector<std::string> Split(std::string_view text, std::string_view separators);
/// Throws unless the whole text is a number within the limits.
float ParseNumber(std::string_view text, const Place& place, float min, float max);

/// A line of a list or a score, without its comment.
struct WordLine {
    Bake::Place Place;
    std::vector<std::string> Words;
};

/// An authored file, read whole.
struct SourceFile {
    Bake::Path Path;
    std::string Name;  // from the folder that was searched, without the extension
    std::string Text;

    Place Start() const { return PlaceAt(0); }
    Place PlaceAt(std::size_t offset) const;
    /// The first line that holds this text in double quotes.
    Place PlaceOf(std::string_view quoted) const;
    std::vector<WordLine> Lines() const;
};

/// Every file below a folder that has one of the extensions, in order of name. A missing folder has none.
std::vector<SourceFile> ReadFolder(const Path& folder, std::initializer_list<std::string_view> extensions);

}  // namespace Bake
