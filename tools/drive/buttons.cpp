/*
 * Finds what a tap can reach right now. Both button finders share one search over a list of
 * reachable buttons that is taken anew at each call, and differ only in whether a button's text
 * counts. The OK of a lesson's window is looked up in the node tree instead.
 */
#include "drive/buttons.h"

#include <algorithm>
#include <functional>

#include "engine/ui/event_system.h"
#include "engine/ui/screen_space.h"
#include "meta/gallery/gallery_row_tutor_view.h"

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
    // The order of the tests outranks the order of the buttons: a full name anywhere in the list
    // beats a text, and a text beats an ending, as when "Close" finds "ExitView/Close". Each pass
    // runs from the back, so the last match wins.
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

std::optional<Engine::Vector2> LessonWindowOk() {
    const auto window = Engine::Node::World().GetInChildren<Code::GalleryRowTutorView>();
    if (!window || !window->Self().ActiveInHierarchy()) return std::nullopt;
    const Engine::Handle<Engine::Node> ok = window->Self().Find("Ok");
    if (!ok || !ok->ActiveInHierarchy()) return std::nullopt;
    const Engine::Vector2 point = Engine::ScreenSpace::CenterOf(*ok);
    const Engine::Handle<Engine::Node> reached = Engine::EventSystem::PressTargetAt(point);
    if (!reached || reached->Name != "Blocker") return std::nullopt;
    return point;
}

}  // namespace Drive
