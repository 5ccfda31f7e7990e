/*
 * Reads, writes and moves whole files, reporting failure by result. Calls that look at or replace
 * a file first settle its path with the write queue, so they see what earlier jobs left. On the
 * queue's own thread that wait returns at once, which lets a job call them for its own file. An
 * atomic write goes through a synced temporary file, a rename and a sync of the folder.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/file_queue.h"

namespace Platform::Files {

namespace {

class Descriptor {
public:
    // A failed open leaves -1, with which each later call fails in its turn, so openers need no
    // check.
    Descriptor(const Path& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_number >= 0) ::close(_number);
    }

    /// Read straight into room for as much as the file says it holds, and on if it has grown meanwhile: a large file
    /// read a block at a time would be copied again each time the text outgrew its room.
    std::optional<std::string> ReadAll() const {
        constexpr std::size_t Block = 65536;
        struct stat status{};
        const bool isSized = ::fstat(_number, &status) == 0 && status.st_size > 0;
        // The extra byte lets the end show without growing: 100 bytes get room for 101, and the
        // second read returns 0. A file that states no size, as under /proc, starts with a block.
        std::string bytes(isSized ? static_cast<std::size_t>(status.st_size) + 1 : Block, '\0');
        std::size_t filled = 0;
        while (true) {
            // A read into no room returns 0 and would pass for the end of the file.
            if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
            const ssize_t count = ::read(_number, bytes.data() + filled, bytes.size() - filled);
            if (count == 0) {
                bytes.resize(filled);
                return bytes;
            }
            if (count > 0)
                filled += static_cast<std::size_t>(count);
            else if (errno != EINTR)
                return std::nullopt;
        }
    }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(_number, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return false;
        }
        // Empty input skips the loop, so only the descriptor tells whether the file was opened.
        return _number >= 0;
    }

    bool Sync() const { return ::fsync(_number) == 0; }

private:
    int _number;
};

void MakeFolderFor(const Path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
}

bool WriteAndSync(const Path& file, std::string_view bytes) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    // Synced before the rename, or a power cut could leave the new name on missing bytes.
    return out.WriteAll(bytes) && out.Sync();
}

}  // namespace

Path ProgramFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

bool Exists(const Path& file) {
    FileQueue::Settle(file.native());
    std::error_code error;
    return std::filesystem::exists(file, error);
}

std::optional<std::string> Read(const Path& file) {
    FileQueue::Settle(file.native());
    return Descriptor(file, O_RDONLY).ReadAll();
}

bool WriteAtomically(const Path& file, std::string_view bytes) {
    return WriteAtomically(file, bytes, file.string() + ".tmp");
}

bool WriteAtomically(const Path& file, std::string_view bytes, const Path& temporary) {
    MakeFolderFor(file);
    if (!WriteAndSync(temporary, bytes) || !Move(temporary, file)) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename is an entry in the folder, which needs a sync of its own to outlast a power cut.
    Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
    return true;
}

bool Append(const Path& file, std::string_view bytes) {
    MakeFolderFor(file);
    return Descriptor(file, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

bool Move(const Path& from, const Path& to) {
    FileQueue::Settle(from.native());
    FileQueue::Settle(to.native());
    MakeFolderFor(to);
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
}

bool Remove(const Path& path) {
    FileQueue::Settle(path.native());
    std::error_code error;
    // A missing path is no error here, so removing it succeeds.
    std::filesystem::remove_all(path, error);
    return !error;
}

std::uintmax_t Size(const Path& file) {
    FileQueue::Settle(file.native());
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // On failure file_size returns the largest value, not 0.
    return error ? 0 : size;
}

std::vector<Path> List(const Path& folder) {
    std::vector<Path> files;
    std::error_code error;
    // A folder that cannot be opened gives an empty list.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) files.push_back(entry->path());
    }
    // A directory is walked in no set order.
    std::ranges::sort(files);
    return files;
}

}  // namespace Platform::Files
