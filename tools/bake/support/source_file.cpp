/*
 * Reads, writes and parses the baker's text files. ReadFolder loads the matching files as
 * SourceFile values, and Lines cuts their text into words with Split, noting the line number of
 * each. Those places, like the ones PlaceAt and PlaceOf work out from an offset or a quoted text,
 * let errors such as ParseNumber's point to the source.
 */
#include "support/source_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <random>
#include <sstream>

namespace Bake {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::string bytes(fs::file_size(file), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    // A random name in the same folder: bakes that write the same file do not collide, and the
    // rename stays within one file system, where it replaces the target in one step.
    const Path temporary = fmt::format("{}.{:x}.part", file.string(), std::random_device()());
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closed before the check, so that a failed flush counts too.
    stream.close();
    if (!stream) {
        fs::remove(temporary);
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(temporary, file);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        // When the last word reaches the end of the text, `end` is npos, and so is this, which
        // ends the loop.
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

float ParseNumber(std::string_view text, const Place& place, float min, float max) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The range test is negated so that NaN, for which both comparisons are false, is refused too.
    if (error != std::errc() || end != text.end() || !(value >= min && value <= max))
        throw ContentError(place, "'{}' is not a number from {} to {}", text, min, max);
    return value;
}

Place SourceFile::PlaceAt(std::size_t offset) const {
    const auto before = std::string_view(Text).substr(0, offset);
    return {Path.string(), 1 + static_cast<int>(std::ranges::count(before, '\n'))};
}

Place SourceFile::PlaceOf(std::string_view quoted) const {
    const auto offset = Text.find(fmt::format("\"{}\"", quoted));
    // A text that is not found gives the first line of the file.
    return offset == std::string::npos ? Start() : PlaceAt(offset);
}

std::vector<WordLine> SourceFile::Lines() const {
    std::vector<WordLine> lines;
    std::istringstream stream(Text);
    int number = 1;
    for (std::string line; std::getline(stream, line); ++number) {
        auto words = Split(line, " \t\r");
        // Only a word that begins with '#' starts a comment; the sharp in F#5 does not.
        words.erase(std::ranges::find_if(words, [](const auto& word) { return word.starts_with('#'); }), words.end());
        if (!words.empty()) lines.push_back({{Path.string(), number}, std::move(words)});
    }
    return lines;
}

std::vector<SourceFile> ReadFolder(const Path& folder, std::initializer_list<std::string_view> extensions) {
    std::vector<SourceFile> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const Path& path = entry.path();
        if (entry.is_regular_file() && std::ranges::count(extensions, path.extension().string()))
            files.push_back({path, path.lexically_relative(folder).replace_extension().string(), ReadFile(path)});
    }
    // Directories are listed in no set order, so sorting keeps the result the same from run to
    // run.
    std::ranges::sort(files, {}, &SourceFile::Path);
    return files;
}

}  // namespace Bake
