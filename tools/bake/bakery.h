/*
 * Bundles the paths, cache, picture library and output that bake steps share, and reads source
 * files from folders inside the project.
 */
#pragma once

#include "output.h"
#include "pictures/picture_library.h"
#include "support/cache.h"

namespace Bake {

/// What every step of a bake works with.
struct Bakery {
    Path Project;
    Path Packages;
    Bake::Cache Cache;
    PictureLibrary Pictures;
    Bake::Output Output;

    // The SVG sources under assets/art are read here, during construction.
    Bakery(const Path& project, const Path& packages, const Path& cache)
        : Project(project),
          Packages(packages),
          Cache(cache),
          Pictures(packages, ReadFolder(project / "assets/art", {".svg"})) {}

    std::vector<SourceFile> Read(std::string_view folder, std::initializer_list<std::string_view> extensions) const {
        return ReadFolder(Project / folder, extensions);
    }
};

}  // namespace Bake
