#include <cmath>

#include "drive/command.h"
#include "engine/ui/inspector.h"

namespace {

// The least that a label may shrink to and still be read, in units of the reference canvas: a little below the
// smallest size of the look's text.
constexpr float ReadableSize = 30;

}  // namespace

DRIVER_COMMAND(cramped) {
    const float readable = arguments.AtEnd() ? ReadableSize : arguments.Number();
    answer["cramped"] = Drive::Json::array();
    for (const Engine::Inspector::CrampedLabel& label : Engine::Inspector::CrampedLabels(readable)) {
        answer["cramped"].push_back({{"name", label.Name},
                                     {"language", label.Language},
                                     {"text", label.Text},
                                     {"size", std::round(label.FontSize)},
                                     {"full", std::round(label.FullSize)},
                                     {"cut", label.Cut}});
    }
}
