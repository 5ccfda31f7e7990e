#pragma once

#include "platform/files.h"

namespace Platform {

/// The folder of the player's saves, preferences and caches. While this object lives it is the current one, and no
/// other copy of the game can open it.
class DataFolder {
public:
    /// Throws `StartupError` when the folder cannot be written or is in use.
    explicit DataFolder(const Path& root);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// `$XDG_DATA_HOME/plimsor`.
    static Path DefaultRoot();
    /// With no folder open, as in a unit test, this is a scratch folder that goes with the next reset of static state.
    /// It stands as long as the folder does.
    static const Path& Root();

private:
    Path _root;
    int _lock = -1;
};

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& Root() const { return _root; }

private:
    Path _root;
};

}  // namespace Platform
