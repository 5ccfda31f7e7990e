/*
 * Locks the game's data folder and gives out its path through one shared pointer, set at the end
 * of construction. Pending writes end before the pointer is cleared and the lock dropped. While no
 * folder is open, a temporary one made on demand stands in.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/static.h"
#include "platform/device.h"
#include "platform/file_queue.h"
#include "platform/startup_error.h"

namespace Platform {

namespace {

const DataFolder* openFolder = nullptr;
Engine::Static<std::unique_ptr<TemporaryFolder>> scratch;

Path PathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

DataFolder::DataFolder(const Path& root) : _root(std::filesystem::absolute(root)) {
    std::error_code error;
    std::filesystem::create_directories(_root, error);
    if (!error && ::access(_root.c_str(), W_OK) == 0)
        _lock = ::open((_root / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_lock < 0) {
        throw StartupError(fmt::format("cannot write to the data folder {}: {}", _root.string(),
                                       error ? error.message() : std::strerror(errno)));
    }
    // The lock goes when its descriptor closes, even by a kill, so a lock file left behind stops
    // nobody.
    if (::flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(_lock);
        throw StartupError(fmt::format("another copy of the game is using the data folder {}", _root.string()));
    }
    // Set last, since a constructor that throws runs no destructor to clear it.
    openFolder = this;
}

// What the game writes or logs on a worker is written before its folder closes, and so before the folder may go.
DataFolder::~DataFolder() {
    FileQueue::Finish();
    Device::FlushVibrations();
    // A folder opened later may hold the pointer by now.
    if (openFolder == this) openFolder = nullptr;
    ::close(_lock);
}

Path DataFolder::DefaultRoot() {
    if (const Path dataHome = PathFromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) return dataHome / "plimsor";
    if (const Path home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local/share/plimsor";
    throw StartupError("there is no home folder to save in; name one with --data");
}

const Path& DataFolder::Root() {
    if (openFolder) return openFolder->_root;
    if (!*scratch) *scratch = std::make_unique<TemporaryFolder>();
    return (*scratch)->Root();
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "plimsor-XXXXXX";
    // mkdtemp fills in the X's in place, so the path is taken from the name afterwards.
    if (!::mkdtemp(name.data()))
        throw StartupError(fmt::format("cannot make a temporary folder: {}", std::strerror(errno)));
    _root = name;
}

TemporaryFolder::~TemporaryFolder() {
    // A job run after the removal could make the folder again, and Remove waits only for jobs
    // keyed by this very path.
    FileQueue::Finish();
    Device::FlushVibrations();
    Files::Remove(_root);
}

}  // namespace Platform
