#include <cmath>

#include "drive/command.h"
#include "engine/ui/inspector.h"
#include "ui/kit/theme.h"

// The least that a label may shrink to and still be read, in units of the reference canvas: by default the smallest
// size of the look's text.
DRIVER_COMMAND(cramped) {
    const float readable = arguments.AtEnd() ? Code::Theme::LeastTextSize : arguments.Number();
    answer["cramped"] = Drive::Json::array();
    for (const Engine::Inspector::CrampedLabel& label : Engine::Inspector::CrampedLabels(readable)) {
        answer["cramped"].push_back({{"name", label.Name},
                                     {"language", label.Language},
                                     {"text", label.Text},
                                     {"size", std::round(label.FontSize)},
                                     {"full", std::round(label.FullSize)},
                                     {"cut", label.Cut}});
        if (!label.Covered.empty()) answer["cramped"].back()["covered"] = label.Covered;
    }
}
