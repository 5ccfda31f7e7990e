#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Platform {

/// A file read through the memory: its pages are read from the disk as they are first looked at, and the system may
/// take them back, since the file holds them. For large files that are read here and there, such as baked tables.
class MappedFile {
public:
    /// Null when the file is missing, empty or cannot be read.
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& file);

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view Bytes() const { return {static_cast<const char*>(_start), _size}; }
    /// Hands the pages read so far back to the system. The bytes stay as they are: a page is read again from the
    /// file where it is next looked at.
    void LetPagesGo() const;
    /// A copy of some of the bytes, read from the file rather than through the memory, which would bring the pages
    /// around them in as well.
    std::vector<std::uint8_t> Copy(std::string_view part) const;

private:
    MappedFile(int descriptor, const void* start, std::size_t size)
        : _descriptor(descriptor), _start(start), _size(size) {}

    int _descriptor;
    const void* _start;
    std::size_t _size;
};

}  // namespace Platform
