#pragma once

#include "foundation/prelude.h"

namespace Code {

/// "1.10.2": two to four numbers. A missing number is less than any, so 1.2 comes before 1.2.0.
struct Version {
    int Major = 0;
    int Minor = 0;
    int Build = -1;
    int Revision = -1;

    static std::optional<Version> Parse(std::string_view text);
    auto operator<=>(const Version&) const = default;
};

namespace VersionUtils {

/// False when either text is no version.
bool IsNewVersion(std::string_view version, std::string_view versionToCompare);

}  // namespace VersionUtils
}  // namespace Code
