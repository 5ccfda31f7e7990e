#pragma once

#include "ui/view.h"

namespace Code {

class DayCellView;

/// A month's grid: its name and progress, the names of the week days, and six weeks of day cells.
class BotCalendarView : public Behaviour {
public:
    static constexpr int Columns = 7;
    static constexpr int Rows = 6;
    static constexpr float HeaderHeight = 190;

    /// In reading order, Sunday first.
    List<Handle<DayCellView>> DayCells;

    static float Height();

    void Build();
    void SetDate(std::string_view text);
    void SetMonthProgress(int current, int total);

private:
    Handle<Label> _dateText;
    Handle<Label> _progressText;
};

/// The name of one week day above the grid.
class WeekDayCellView : public Behaviour {
public:
    void Build(std::string_view term);
};

}  // namespace Code
