/*
 * Turns a curve's number into the engine's own easing through a table and lets the engine evaluate
 * it.
 */
#include "foundation/utils/easing.h"

#include <iterator>

#include "engine/tween/ease.h"

namespace Code::Easing {

float GetEasingFunction(Type type, float k) {
    using enum Engine::Ease;
    // The number is the index, so the order has to match Type in the header entry by entry:
    // EaseOutCubic is 4, and OutCubic stands at index 4. A curve added to one needs the same place
    // in the other.
    static constexpr Engine::Ease ByType[] = {InQuad,      OutQuad,
                                              InOutQuad,   InCubic,
                                              OutCubic,    InOutCubic,
                                              InQuart,     OutQuart,
                                              InOutQuart,  InQuint,
                                              OutQuint,    InOutQuint,
                                              InSine,      OutSine,
                                              InOutSine,   InExpo,
                                              OutExpo,     InOutExpo,
                                              InCirc,      OutCirc,
                                              InOutCirc,   Engine::Ease::Linear,
                                              InBounce,    OutBounce,
                                              InOutBounce, InBack,
                                              OutBack,     InOutBack,
                                              InElastic,   OutElastic,
                                              InOutElastic};
    // As an unsigned number, a negative value becomes huge, so the single check against the
    // table's size covers both ends.
    const auto index = static_cast<size_t>(type);
    return index < std::size(ByType) ? Engine::Evaluate(ByType[index], k) : 0;
}

}  // namespace Code::Easing
