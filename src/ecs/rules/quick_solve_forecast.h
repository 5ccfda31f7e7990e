#pragma once

namespace Code {

/// Tells ahead whether the quick solve's button comes up, for a view framed before it does; the level's quick solve
/// implements it.
class IQuickSolveForecast {
public:
    virtual ~IQuickSolveForecast() = default;

    /// Whether its button comes up once that many more of the board's arrows have flown, as those of a pull under way,
    /// and the level may be finished again.
    virtual bool ComesUpAfter(int flown) const = 0;
};

}  // namespace Code
