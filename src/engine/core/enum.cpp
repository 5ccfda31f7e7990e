/*
 * Builds an enumeration's name table from the text of its declaration. Values are looked up
 * through the parallel lists `Names` and `Values`, and names through a map that ignores case.
 */
#include "engine/core/enum.h"

#include "engine/core/strings.h"

namespace Engine::Detail {
namespace {

/// As `EqualsIgnoreCase` compares names: only the letters A to Z have a case.
std::string Folded(std::string_view name) {
    std::string folded(name);
    for (char& letter : folded)
        letter = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    return folded;
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& member : Split(declaration, ",")) {
        const List<std::string> sides = Split(member, "=");
        // A trailing comma in the declaration can leave a blank piece, which is no member.
        if (Trim(sides[0]).empty()) continue;
        // Counts as C++ does: "Up, Down, None = 5, Last" gives 0, 1, 5 and 6.
        if (sides.Count() > 1) next = ParseInt(sides[1]).value();
        Names.Add(Trim(sides[0]));
        Values.Add(next++);
        _byFoldedName.try_emplace(Folded(Names.Last()), Values.Last());
    }
}

std::string EnumTable::NameOf(int value) const {
    return Names.GetOr(Values.IndexOf(value), std::to_string(value));
}

std::optional<int> EnumTable::Parse(std::string_view name) const {
    const auto found = _byFoldedName.find(Folded(name));
    // Text that names no member is read as a number, which need not be the value of a member.
    return found != _byFoldedName.end() ? std::optional(found->second) : ParseInt(name);
}

}  // namespace Engine::Detail
