/*
 * Looks for a font by name in two Noto folders, in order, and returns the first file that can be
 * read.
 */
#include "platform/system_fonts.h"

#include "platform/files.h"

namespace Platform::SystemFonts {

std::optional<std::string> Read(std::string_view name) {
    for (const char* folder : {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/noto"}) {
        if (auto bytes = Files::Read(Path(folder) / (std::string(name) + ".ttf"))) return bytes;
    }
    return std::nullopt;
}

}  // namespace Platform::SystemFonts
