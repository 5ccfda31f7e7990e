#include "engine/core/enum.h"

#include "engine/core/strings.h"

namespace Engine::Detail {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& member : Split(declaration, ",")) {
        const List<std::string> sides = Split(member, "=");
        if (Trim(sides[0]).empty()) continue;
        if (sides.Count() > 1) next = ParseInt(sides[1]).value();
        Names.Add(Trim(sides[0]));
        Values.Add(next++);
    }
}

std::string EnumTable::NameOf(int value) const {
    return Names.GetOr(Values.IndexOf(value), std::to_string(value));
}

std::optional<int> EnumTable::Parse(std::string_view name) const {
    const int index = Names.FindIndex([&](const std::string& known) { return EqualsIgnoreCase(known, name); });
    return index >= 0 ? Values[index] : ParseInt(name);
}

}  // namespace Engine::Detail
