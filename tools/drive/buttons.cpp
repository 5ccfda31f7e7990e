#include "drive/buttons.h"

#include <algorithm>
#include <functional>

namespace Drive {

using Engine::Inspector::ButtonInfo;

namespace {

std::optional<ButtonInfo> Find(const std::string& wanted, bool byText) {
    const std::vector<ButtonInfo> buttons = Engine::Inspector::ReachableButtons();
    const std::function<bool(const ButtonInfo&)> tests[] = {
        [&](const ButtonInfo& button) { return button.Name == wanted; },
        [&](const ButtonInfo& button) { return byText && button.Text == wanted; },
        [&](const ButtonInfo& button) { return button.Name.ends_with("/" + wanted); },
    };
    for (const auto& matches : tests) {
        if (const auto found = std::find_if(buttons.rbegin(), buttons.rend(), matches); found != buttons.rend())
            return *found;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ButtonInfo> FindButton(const std::string& wanted) {
    return Find(wanted, true);
}

std::optional<ButtonInfo> FindButtonNamed(const std::string& wanted) {
    return Find(wanted, false);
}

}  // namespace Drive
