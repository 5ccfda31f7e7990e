#include <cmath>
#include <vector>

#include "drive/command.h"
#include "engine/ui/graphic.h"
#include "engine/ui/inspector.h"
#include "ui/kit/theme.h"

namespace {

/// A screen still coming in is measured where it comes to rest: a popup's parts fly and scale into place for a moment,
/// and a label that they pass over on the way is no fault.
constexpr double SettleSeconds = 3;
constexpr double GlanceSeconds = 0.1;

/// Where every drawn thing stands now, to be told from where it stands a moment later.
std::vector<Engine::Rect> Placement() {
    std::vector<Engine::Rect> placement;
    for (const Engine::Handle<Engine::Graphic>& graphic : Engine::Node::World().GetAllInChildren<Engine::Graphic>()) {
        if (graphic->Self().ActiveInHierarchy()) placement.push_back(graphic->Self().WorldRect());
    }
    return placement;
}

}  // namespace

// The least that a label may shrink to and still be read, in units of the reference canvas: by default the smallest
// size of the look's text. Measured as the screen stands, unless "settled" asks to wait for a screen still coming in:
// a test that watches frame by frame must not have the clock moved under it.
DRIVER_COMMAND(cramped) {
    float readable = Code::Theme::LeastTextSize;
    bool settled = false;
    while (!arguments.AtEnd()) {
        const std::string word = arguments.Word();
        if (word == "settled") {
            settled = true;
        } else {
            readable = Drive::Arguments(word).Number();
        }
    }
    auto cramped = Engine::Inspector::CrampedLabels(readable);
    for (double waited = 0; settled && !cramped.empty() && waited < SettleSeconds; waited += GlanceSeconds) {
        const std::vector<Engine::Rect> before = Placement();
        driver.Wait(GlanceSeconds);
        if (Placement() == before) break;
        cramped = Engine::Inspector::CrampedLabels(readable);
    }
    answer["cramped"] = Drive::Json::array();
    for (const Engine::Inspector::CrampedLabel& label : cramped) {
        answer["cramped"].push_back({{"name", label.Name},
                                     {"language", label.Language},
                                     {"text", label.Text},
                                     {"size", std::round(label.FontSize)},
                                     {"full", std::round(label.FullSize)},
                                     {"cut", label.Cut}});
        if (!label.Covered.empty()) answer["cramped"].back()["covered"] = label.Covered;
    }
}
