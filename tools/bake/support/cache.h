#pragma once

#include <functional>
#include <mutex>

#include "support/source_file.h"

namespace Bake {

/// Hashes of the baker's own sources, made by the build, so that a change to a recipe redoes what it made.
namespace Fingerprint {
extern const std::string_view Pictures;
extern const std::string_view Levels;
extern const std::string_view Sounds;
extern const std::string_view Glyphs;
}  // namespace Fingerprint

/// Finished files, each named by a hash of all that went into it. Every checkout on the machine shares one cache,
/// and it may be deleted at any time between bakes.
class Cache {
public:
    using Inputs = std::initializer_list<std::string_view>;

    explicit Cache(Path folder);
    ~Cache();

    /// The file that these inputs give. `make` is only called if no bake has made it before.
    Path Get(Inputs inputs, std::string_view extension, const std::function<std::string()>& make);
    /// A file with these very bytes.
    Path Store(std::string_view bytes, std::string_view extension);

private:
    Path FileFor(Inputs inputs, std::string_view extension) const;
    void WaitForOtherBakes();

    Path _folder;
    std::once_flag _locked;
    int _lock = -1;
};

}  // namespace Bake
