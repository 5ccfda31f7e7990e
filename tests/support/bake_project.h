#pragma once

#include <fmt/format.h>

#include <cstdlib>

#include "platform/data_folder.h"

/// A small project of its own, for the real baker to work on.
class BakeProject {
public:
    BakeProject() {
        Write("assets/art/test/disc.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">
            <circle cx="72" cy="48" r="40" fill="#FF8000"/></svg>)");
    }

    void Write(const std::string& name, std::string_view text) const {
        if (!Platform::Files::WriteAtomically(_folder.Root() / name, text))
            throw std::runtime_error("Cannot write " + name);
    }

    Platform::Path Baked() const { return _folder.Root() / "out"; }

    /// Gives the baker's complaints; none when it succeeds. `options` are more of the baker's own.
    std::string Bake(std::string_view options = {}) const {
        const std::string command = fmt::format(
            "cd '{0}' && ASAN_OPTIONS=detect_leaks=0 '{1}/plimsor-bake' --config '{1}/bake.ini' "
            "--project . --cache cache --out out {2} 2>errors",
            _folder.Root().string(), Platform::Files::ProgramFolder().string(), options);
        if (std::system(command.c_str()) == 0) return "";
        return "Failed: " + Platform::Files::Read(_folder.Root() / "errors").value_or("");
    }

private:
    Platform::TemporaryFolder _folder;
};
