/*
 * Maps a whole file for reading and keeps its descriptor open beside the mapping. Bytes shows the
 * mapping, while Copy reads through the descriptor. Both are released with the last shared
 * pointer, so no view of the bytes may outlive it.
 */
#include "platform/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Platform {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status{};
    void* start = MAP_FAILED;
    // mmap refuses a length of 0, so empty files are turned away here, as are folders and devices;
    // start then stays MAP_FAILED.
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        start = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
    }
    if (start == MAP_FAILED) {
        ::close(descriptor);
        return nullptr;
    }
    // Both keep the file as it was, even once it is replaced.
    return std::shared_ptr<const MappedFile>(
        new MappedFile(descriptor, start, static_cast<std::size_t>(status.st_size)));
}

MappedFile::~MappedFile() {
    ::munmap(const_cast<void*>(_start), _size);  // NOLINT(cppcoreguidelines-pro-type-const-cast): mapped here
    ::close(_descriptor);
}

std::vector<std::uint8_t> MappedFile::Copy(std::string_view part) const {
    const auto* begin = reinterpret_cast<const std::uint8_t*>(part.data());
    std::vector<std::uint8_t> copy(part.size());
    // The part must be a view into Bytes: its distance from the start of the mapping is its place
    // in the file.
    const auto offset = static_cast<off_t>(part.data() - static_cast<const char*>(_start));
    for (std::size_t done = 0; done < copy.size();) {
        const ssize_t count = ::pread(_descriptor, copy.data() + done, copy.size() - done, offset + done);
        if (count <= 0 && errno == EINTR) continue;
        // The memory holds the same bytes.
        if (count <= 0) return {begin, begin + part.size()};
        // A read may give less than was asked: after 60 of 100 bytes, the next asks for 40 at
        // offset + 60.
        done += static_cast<std::size_t>(count);
    }
    return copy;
}

void MappedFile::LetPagesGo() const {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the pages are only dropped, never written
    ::madvise(const_cast<void*>(_start), _size, MADV_DONTNEED);
}

}  // namespace Platform
